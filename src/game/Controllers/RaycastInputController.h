#pragma once

#include <cstdint>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/Models/RoomItem.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

class ItemModel;
class RoomsManager;

// Turns a tap on the room into the selection of a room item: a ray from the camera through the
// tap, against the room items' layer. The tap area is a full-screen element under every panel,
// so a tap on a panel never reaches the room.
class RaycastInputController final : public engine::Component {
public:
    struct Refs {
        RoomsManager& rooms;
    };

    engine::Action<> UntrackedAreaInputedAction;

    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    // A tap at a point of the screen, in reference units.
    void OnTap(engine::Vector2 point);
    // What a tap on that item does: the previous selection lets go, the item is selected.
    void SelectItem(ItemModel& item);
    ItemModel* SelectedItem() const { return _selectedItem; }

    float _maxDistance = 1000.0f;
    std::uint32_t _layerMask = 1u << RoomItem::kLayer;

private:
    RoomsManager* _roomsManager = nullptr;
    engine::UIElement* _tapButton = nullptr;
    ItemModel* _selectedItem = nullptr;
    engine::Subscriptions _subs;
};

}  // namespace vc
