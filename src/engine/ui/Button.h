#pragma once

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

protected:
    void OnClick() override { onClick.Invoke(); }

private:
    void CopyTo(UIElement& target, const CloneMap&) const override {
        CopySelectable(target.Add<Button>());
    }
};

}  // namespace vc::engine
