#pragma once

#include "engine/events/Action.h"
#include "engine/scene/SceneComponent.h"

namespace vc {

// The tap target of a room item: ray casts that hit its object (or a child) find it.
class ItemModel final : public engine::SceneComponent {
public:
    engine::Action<> InputAction;
    engine::Action<> DeselectAction;

    void Select() { InputAction.Invoke(); }
    void Deselect() { DeselectAction.Invoke(); }
};

}  // namespace vc
