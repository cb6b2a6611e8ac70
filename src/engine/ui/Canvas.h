#pragma once

#include "engine/ui/UIComponent.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

// A drawing surface. Disabling it hides its whole subtree (nested canvases included) from drawing
// and hit testing; the elements stay active. A canvas without a canvas above it, or with
// overrideSorting, is drawn as its own layer ordered by sortOrder (higher on top, ties in tree
// order); otherwise it is drawn as part of the canvas above it.
class Canvas final : public UIComponent {
public:
    static constexpr UIComponentKind kKind = UIComponentKind::Canvas;
    UIComponentKind Kind() const override { return kKind; }

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) {
        _sortOrder = order;
        LayersChanged();
    }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) {
        _overrideSorting = value;
        LayersChanged();
    }

private:
    void CopyTo(UIElement& target, const CloneMap&) const override {
        Canvas& c = target.Add<Canvas>();
        c._sortOrder = _sortOrder;
        c._overrideSorting = _overrideSorting;
    }

    int _sortOrder = 0;
    bool _overrideSorting = false;
};

}  // namespace vc::engine
