#pragma once

#include <string>

#include "engine/events/Subscriptions.h"
#include "engine/math/Color.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/RoomEnum.h"
#include "game/UI/Custom/DynamicProgressBar.h"
#include "game/UI/Headers/BaseUIHeader.h"
#include "game/UI/Models/RoomInfoPanel.h"

namespace vc {

class DataManager;
class RoomsManager;

// The main screen's strip for the room while one of its items is selected: the room's name,
// its level badge and how far the room is towards its next whole level.
class RoomInfoHeader final : public BaseUIHeader {
public:
    struct Refs {
        DataManager& data;
        RoomsManager& rooms;
    };
    // Once, before Awake.
    void Bind(const Refs& refs);
    // Builds the strip into the main screen and starts closed.
    void Awake() override;
    void OnDestroy() override;

    void SelectHeader();
    void UnselectHeader();
    // Shows that room at that level.
    void UpdateHeader(RoomEnum room, float level);
    bool IsOpen() const;
    RoomEnum ShownRoom() const { return _room; }

    // The fraction of the level past its whole part, in whole percent, ties to the even one.
    static std::string ProgressText(float level);

    std::string _layoutFile = "room_info_header.json";
    engine::Color _selectColor = engine::Color::White();
    engine::Color _unselectColor = engine::Color::White();

private:
    void ReadColors();
    // A room without a record (not open yet) shows as level 1.
    void ShowRoom(RoomEnum room);
    void RefreshName();

    DataManager* _dataManager = nullptr;
    RoomsManager* _roomsManager = nullptr;
    RoomInfoPanel _roomInfoPanel;
    engine::ElementRef _backImage;
    DynamicProgressBar _progressBar;
    engine::ElementRef _roomProgressText;
    engine::ElementRef _roomNameText;
    // Reused for every name and percentage written.
    std::string _textBuilder;
    engine::UILayoutResult _layout;
    engine::Subscriptions _subs;
    RoomEnum _room = RoomEnum::Default;
};

}  // namespace vc
