#pragma once

#include <string>

#include "engine/math/Color.h"
#include "game/Enums/RoomEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

// How a room looks: its backdrop colours and picture, its light and sky.
struct RoomLook {
    engine::Color wallTop;
    engine::Color wallBottom;
    engine::Color floor;
    std::string picture;  // sprite name
    float lightDirection[3] = {50.0f, -30.0f, 0.0f};
    engine::Color skyBoxColor;
};

// The loaded instance of a room: its view in the scene. Destroying it removes the view.
class RoomModel {
public:
    RoomModel(RoomEnum room, const RoomLook& look, engine::UIElement& parent);
    ~RoomModel();
    RoomModel(const RoomModel&) = delete;
    RoomModel& operator=(const RoomModel&) = delete;

    RoomEnum GetRoomEnum() const { return _roomEnum; }
    void EnableRoom(bool enabled);
    bool IsEnabled() const;
    engine::UIElement& RoomParent() const { return *_roomParent; }

private:
    RoomEnum _roomEnum;
    engine::UIElement* _roomParent;
};

}  // namespace vc
