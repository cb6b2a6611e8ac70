#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vc::engine {

class VerticalLayoutGroup final : public LayoutGroup {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::VerticalLayoutGroup;
    VerticalLayoutGroup() : LayoutGroup(1) {}
    UIComponentKind Kind() const override { return kKind; }
};

}  // namespace vc::engine
