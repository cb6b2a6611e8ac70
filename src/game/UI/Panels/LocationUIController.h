#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/RoomEnum.h"
#include "game/Models/LocationModel.h"
#include "game/UI/Models/LocationUIModel.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class DataManager;
class IRoomRequirements;
class PopUpUniversal;
class RoomsManager;

// The locations panel: one tile per room. An open tile switches to its room; a closed tile
// says what the room needs and asks the room tasks to check it; a room still to come (no
// template yet) says so. The current room's tile is marked.
class LocationUIController final : public BaseUIPanel {
public:
    struct Refs {
        DataManager& data;
        RoomsManager& rooms;
        PopUpUniversal& popUps;
        const IRoomRequirements* requirements = nullptr;  // optional: the room tasks
    };

    engine::Action<RoomEnum> RoomUnlockAction;
    engine::Action<RoomEnum> RoomSelectAction;
    engine::Action<RoomEnum> ClosedRoomSelectAction;

    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;
    void OpenPanel() override;

    void SelectRoom(RoomEnum room);
    void UnlockRoom(RoomEnum room);
    void UpdateLocationLevel(RoomEnum room, float level);
    LocationModel* GetLocationModel(RoomEnum room) const;
    void ShowLocationsAccessToaster();
    bool IsComingSoon(RoomEnum room) const;
    RoomEnum CurrentRoomEnum() const { return _currentRoomEnum; }

    engine::ElementRef _closeButton;
    std::string _locationsAccessToasterSprite = "lock";

private:
    void BuildTiles(engine::UIElement& root);
    void OnDataLoaded();
    void OnOpenTile(RoomEnum room);
    void OnClosedTile(RoomEnum room);
    void RefreshClosedTexts();
    void FollowCurrentRoom();

    DataManager* _dataManager = nullptr;
    RoomsManager* _roomsManager = nullptr;
    PopUpUniversal* _popUps = nullptr;
    const IRoomRequirements* _requirements = nullptr;
    std::string _layoutFile = "locations.json";
    std::vector<std::unique_ptr<LocationUIModel>> _views;
    std::vector<std::unique_ptr<LocationModel>> _locationModels;
    std::map<RoomEnum, LocationModel*> _locationModelsDictionary;
    RoomEnum _currentRoomEnum = RoomEnum::Default;
    engine::Subscriptions _subs;
};

}  // namespace vc
