#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/events/Action.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/Data/EquipmentItemData.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/RoomState.h"
#include "game/Models/RoomModel.h"

namespace vc {

class DataManager;
class RoomEquipmentDataSO;

// Loads the current room into the scene and swaps it for another.
class RoomsManager final : public engine::Component {
public:
    struct RoomBucket {
        RoomEnum Key = RoomEnum::Default;
        std::string Reference;  // the template's asset address
        RoomLook Look;
    };

    engine::Action<RoomEnum> RoomChangedAction;

    void Awake() override;
    void OnDestroy() override;

    // Loads and shows the room of `data`, then calls `callback`. A load that fails leaves the
    // shown room and skips the callback; of two overlapping loads the later to finish is shown.
    void EquipmentPrepare(const RoomEquipmentDataSO& data, std::function<void()> callback);

    RoomModel* CurrentRoomModel() const { return _currentRoomModel.get(); }
    vc::RoomState RoomState() const { return _roomState; }

    // Room templates (content).
    void SetRooms(std::vector<RoomBucket> rooms);
    // Loads content/rooms.json; false (logged) when it cannot be read.
    bool LoadRooms(const std::string& path);

    DataManager* _dataManager = nullptr;

    // ---- Equipment hooks (the room scene plays them; until it has items they only queue) ----
    // An item of the current room was tapped.
    engine::Action<RoomEnum, EquipmentEnum> RoomItemSelectAction;
    // Queue an item's unlock animation or model change; an item is queued at most once.
    void AddEquipmentToUnlockQueue(const EquipmentItemData& item);
    void AddEquipmentToUpgradeQueue(const EquipmentItemData& item);
    // Play the queued scene changes and empty the queues.
    void UnlockEquipments();
    void UpgradeEquipments();
    void DisablePropsHighlights() {}
    // A new channel award stands in the room (the scene places it; counted until it does).
    void UnlockProgressButton() { ++_unlockedProgressButtons; }
    int UnlockedProgressButtons() const { return _unlockedProgressButtons; }
    const std::vector<EquipmentEnum>& EquipmentsToUnlock() const { return _equipmentsToUnlock; }
    const std::vector<EquipmentEnum>& EquipmentsToUpgrade() const { return _equipmentsToUpgrade; }
    // ---- end of equipment hooks ----

private:
    engine::Routine LoadRoom(RoomBucket bucket, std::function<void()> callback);
    void ShowRoom(const RoomBucket& bucket);
    const RoomBucket* FindBucket(RoomEnum room) const;

    std::vector<RoomBucket> _roomsAssetReference;
    std::unique_ptr<RoomModel> _currentRoomModel;
    std::string _currentAddress;
    engine::UIElement* _sceneRoot = nullptr;
    vc::RoomState _roomState = vc::RoomState::ActionRoom;
    std::vector<EquipmentEnum> _equipmentsToUnlock;
    std::vector<EquipmentEnum> _equipmentsToUpgrade;
    int _unlockedProgressButtons = 0;
};

}  // namespace vc
