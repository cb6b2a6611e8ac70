/*
 * Fixes the layout axis to 0, so children line up left to right, and clones itself by adding a new
 * group and copying its settings.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::HorizontalLayoutGroup;
    HorizontalLayoutGroup() : LayoutGroup(0) {}
    UIComponentKind Kind() const override { return kKind; }

private:
    void CopyTo(UIElement& target, const CloneMap&) const override {
        CopySettings(target.Add<HorizontalLayoutGroup>());
    }
};

}  // namespace vc::engine
