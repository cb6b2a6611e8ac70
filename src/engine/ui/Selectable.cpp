/*
 * Works out a control's state afresh on each call from its own flags and the canvas groups around
 * it, then picks the tint for that state, so nothing here needs refreshing when a group changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

bool Selectable::IsInteractable() const {
    if (!_interactable || !IsActiveAndEnabled()) {
        return false;
    }
    // The walk starts at the control's own element, so a group there counts too; a disabled group
    // does not block.
    for (const UIElement* e = &Element(); e != nullptr; e = e->Parent()) {
        const CanvasGroup* group = e->Get<CanvasGroup>();
        if (group != nullptr && group->Enabled() && !group->Interactable()) {
            return false;
        }
    }
    return true;
}

SelectableState Selectable::State() const {
    // Tested first, so a control blocked while held shows as disabled, not pressed.
    if (!IsInteractable()) {
        return SelectableState::Disabled;
    }
    if (_pressed) {
        return SelectableState::Pressed;
    }
    return _hovered ? SelectableState::Highlighted : SelectableState::Normal;
}

Color Selectable::CurrentTint() const {
    switch (State()) {
        case SelectableState::Normal:
            return _colors.normal;
        case SelectableState::Highlighted:
            return _colors.highlighted;
        case SelectableState::Pressed:
            return _colors.pressed;
        case SelectableState::Disabled:
            return _colors.disabled;
    }
    return _colors.normal;
}

}  // namespace vc::engine
