#pragma once

#include <string>
#include <utility>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIEvent.h"

namespace vc::engine {

// Clicks when pressed and released on it without dragging. Listeners run in the order they were
// added, all of those present when the click starts (see UIEvent).
class Button final : public Selectable {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::Button;
    UIComponentKind Kind() const override { return kKind; }

    UIEvent<> onClick;

    // The sound a press makes (empty: none); the tree announces it before the click.
    const std::string& ClickSound() const { return _clickSound; }
    void SetClickSound(std::string sound) { _clickSound = std::move(sound); }

    // The one press path: a finger's click and a press on the player's behalf (the back key).
    void Press();

protected:
    void OnClick() override { Press(); }

private:
    void CopyTo(UIElement& target, const CloneMap&) const override {
        Button& copy = target.Add<Button>();
        CopySelectable(copy);
        copy._clickSound = _clickSound;
    }

    std::string _clickSound;
};

}  // namespace vc::engine
