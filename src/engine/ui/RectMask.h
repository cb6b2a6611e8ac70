#pragma once

#include "engine/ui/UIComponent.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

// Clips the element's children (drawing and hit testing) to its rectangle's bounds.
class RectMask final : public UIComponent {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::RectMask;
    UIComponentKind Kind() const override { return kKind; }

private:
    void CopyTo(UIElement& target, const CloneMap&) const override { target.Add<RectMask>(); }
};

}  // namespace vc::engine
