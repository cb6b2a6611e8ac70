#pragma once

#include "engine/ui/UIComponent.h"

namespace vc::engine {

// Clips the element's children (drawing and hit testing) to its rectangle's bounds.
class RectMask final : public UIComponent {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::RectMask;
    UIComponentKind Kind() const override { return kKind; }
};

}  // namespace vc::engine
