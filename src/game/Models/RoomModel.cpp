/*
 * Builds a room's view as one parent element with wall, floor and picture layers, and ties the
 * life of that view to the RoomModel object. Showing and hiding toggle the parent, so the layers
 * follow without being rebuilt.
 */
#include "game/Models/RoomModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"

namespace vc {
namespace {
engine::Image& Layer(engine::UIElement& parent, const char* name, const engine::Color& color) {
    auto& element = parent.CreateChild(name);
    auto& image = element.Add<engine::Image>();
    image.SetColor(color);
    // The backdrop must not take touches meant for controls.
    image.SetRaycastTarget(false);
    return image;
}
}  // namespace

// Uses the colours and the picture of the look; the light and sky values are not applied here.
RoomModel::RoomModel(RoomEnum room, const RoomLook& look, engine::UIElement& parent)
    : _roomEnum(room), _roomParent(&parent.CreateChild("Room_" + EnumName(room))) {
    _roomParent->Transform().Stretch();
    // Back wall in two bands, a floor, and the room's picture standing on it.
    Layer(*_roomParent, "WallTop", look.wallTop).Element().Transform().Stretch(0, 960, 0, 0);
    // Read as edge insets, the bands meet on a parent 1920 high: this one runs from 960 to 1920 -
    // 560 = 1360, where the floor begins. Change one number and its neighbour has to follow.
    Layer(*_roomParent, "WallBottom", look.wallBottom)
        .Element()
        .Transform()
        .Stretch(0, 560, 0, 960);
    auto& floor = Layer(*_roomParent, "Floor", look.floor);
    floor.Element().Transform().Stretch(0, 0, 0, 1360);
    auto& picture = Layer(*_roomParent, "Picture", engine::Color{1, 1, 1, 1});
    picture.SetSprite(look.picture);
    picture.SetPreserveAspect(true);
    picture.Element().Transform().Place({0.5f, 0.0f}, {0.0f, 900.0f}, {520.0f, 520.0f});
}

// The view is reached through a plain pointer, so it must still exist at this point. Copying is
// disabled because two models would destroy the same element.
RoomModel::~RoomModel() {
    _roomParent->Destroy();
}

void RoomModel::EnableRoom(bool enabled) {
    _roomParent->SetActive(enabled);
}

bool RoomModel::IsEnabled() const {
    return _roomParent->ActiveSelf();
}

}  // namespace vc
