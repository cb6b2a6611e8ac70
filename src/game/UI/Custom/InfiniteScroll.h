#pragma once

#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

// A horizontal strip of cells that wraps around endlessly as it scrolls (the spin wheel).
// A cell that leaves the window on one side moves to the other end, and the strip's child order
// follows, so the visual order and the child order always agree.
class InfiniteScroll final : public engine::Component {
public:
    // Reset; follows the window's scroll view when it has one.
    void Awake() override;
    void OnDestroy() override;

    // Lays the cells out side by side from x = 0 (cell width apart, at _yItemsOffset, scale 1);
    // the next scroll measures them again.
    void SetItems(const std::vector<engine::UIElement*>& cells);
    void Reset();
    // The strip moved (the scroll view's position).
    void OnScroll(engine::Vector2 position);

    const std::vector<engine::ElementRef>& Items() const { return _items; }
    float RecordOffsetX() const { return _recordOffsetX; }
    float DisableMarginX() const { return _disableMarginX; }

    // Set in the scene.
    engine::ElementRef _contentTransform;
    engine::ElementRef _scrollTransform;
    float _yItemsOffset = -25.0f;
    engine::Vector2 _newAnchoredPosition;
    float _threshold = 100.0f;
    float _recordOffsetX = 0.0f;
    float _disableMarginX = 0.0f;
    bool _hasDisabledGridComponents = false;
    std::vector<engine::ElementRef> _items;

private:
    void Measure();

    engine::Subscriptions _subs;
};

}  // namespace vc
