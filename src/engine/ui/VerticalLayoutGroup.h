/*
 * A layout group that passes 1 to its LayoutGroup base and, when copied to another element, adds
 * its own type there and copies the settings over.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

class VerticalLayoutGroup final : public LayoutGroup {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::VerticalLayoutGroup;
    VerticalLayoutGroup() : LayoutGroup(1) {}
    UIComponentKind Kind() const override { return kKind; }

private:
    void CopyTo(UIElement& target, const CloneMap&) const override {
        CopySettings(target.Add<VerticalLayoutGroup>());
    }
};

}  // namespace vc::engine
