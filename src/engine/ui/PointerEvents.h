#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIEvent.h"

namespace vc::engine {

// Raw pointer callbacks for an element (a tap area, drag-to-turn, the colour wheel). It receives
// presses like a button and drags like a scroll view; a press goes to the nearest receiver above
// the hit element, a drag to the nearest drag handler.
class PointerEvents final : public UIComponent {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::PointerEvents;
    UIComponentKind Kind() const override { return kKind; }

    UIEvent<const PointerEventData&> onPointerDown;
    UIEvent<const PointerEventData&> onPointerUp;
    // Press and release on this receiver without a drag.
    UIEvent<const PointerEventData&> onPointerClick;
    // A press that may become a drag (before the threshold is passed).
    UIEvent<const PointerEventData&> onInitializePotentialDrag;
    UIEvent<const PointerEventData&> onBeginDrag;
    UIEvent<const PointerEventData&> onDrag;
    UIEvent<const PointerEventData&> onEndDrag;

private:
    void CopyTo(UIElement& target, const CloneMap&) const override { target.Add<PointerEvents>(); }
};

}  // namespace vc::engine
