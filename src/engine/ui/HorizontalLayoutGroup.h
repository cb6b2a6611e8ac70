#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vc::engine {

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::HorizontalLayoutGroup;
    HorizontalLayoutGroup() : LayoutGroup(0) {}
    UIComponentKind Kind() const override { return kKind; }
};

}  // namespace vc::engine
