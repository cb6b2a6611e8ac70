#pragma once

#include <string>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/UI/Models/RoomInfoPanel.h"

namespace vc {

// One room tile's view: open, closed and selected states, the room pictures, the level badge
// and the two buttons (open tile, closed tile).
class LocationUIModel {
public:
    engine::Action<> SelectRoomAction;
    engine::Action<> SelectClosedRoomAction;

    // Finds the tile's parts below `tile` and connects its buttons.
    void BindView(engine::UIElement& tile);

    void ShowOpen(bool open);
    void ShowSelected(bool selected);
    void SetImages(const std::string& openSprite, const std::string& closeSprite);
    void SetClosedText(const std::string& text);
    bool IsOpenShown() const;
    bool IsSelectedShown() const;

    RoomInfoPanel _roomInfoPanel;
    engine::ElementRef _openState;
    engine::ElementRef _closeState;
    engine::ElementRef _selectState;
    engine::ElementRef _openRoomImage;
    engine::ElementRef _closeRoomImage;
    engine::ElementRef _selectRoomButton;
    engine::ElementRef _selectRoomClosedButton;
    engine::ElementRef _closedText;

private:
    bool _open = false;
    engine::Subscriptions _subs;
};

}  // namespace vc
