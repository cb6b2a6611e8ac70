#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIComponent.h"

namespace vc::engine {

enum class SelectableState : std::uint8_t { Normal, Highlighted, Pressed, Disabled };

// Tints applied to the element's own Image in each state.
struct SelectableColors {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the controls that take presses: the interactable flag and the visual state.
class Selectable : public UIComponent {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Interactable, enabled, active, and every canvas group above allows interaction.
    bool IsInteractable() const;
    SelectableState State() const;
    const SelectableColors& Colors() const { return _colors; }
    void SetColors(const SelectableColors& colors) { _colors = colors; }
    Color CurrentTint() const;

protected:
    friend class UITree;
    // Pointer reactions, called by the tree only while interactable.
    virtual void OnPress(Vector2 /*position*/) {}
    virtual void OnClick() {}
    void CopySelectable(Selectable& to) const {
        to._interactable = _interactable;
        to._colors = _colors;
    }

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    SelectableColors _colors;
};

}  // namespace vc::engine
