/*
 * Switches a component on or off and reports only real changes to its object.
 */
#include "engine/scene/SceneComponent.h"

#include "engine/scene/SceneObject.h"

namespace vc::engine {

void SceneComponent::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // There is no object before attachment, as when Outline disables itself in its constructor.
    if (_object != nullptr) {
        _object->MarkChanged();
    }
}

}  // namespace vc::engine
