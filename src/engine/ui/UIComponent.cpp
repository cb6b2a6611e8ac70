/*
 * Links a component to its element's tree; Tree() dereferences the element and so needs an
 * attached component, while LayersChanged and IsActiveAndEnabled check for one first.
 */
#include "engine/ui/UIComponent.h"

#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"

namespace vc::engine {

UITree& UIComponent::Tree() const {
    return _element->Tree();
}

void UIComponent::SetEnabled(bool enabled) {
    if (enabled != _enabled) {
        _enabled = enabled;
        LayersChanged();
        OnEnabledChanged();
    }
}

void UIComponent::LayersChanged() {
    if (Attached()) {
        Tree().MarkLayersDirty();
    }
}

bool UIComponent::IsActiveAndEnabled() const {
    return _enabled && _element != nullptr && _element->ActiveInHierarchy();
}

}  // namespace vc::engine
