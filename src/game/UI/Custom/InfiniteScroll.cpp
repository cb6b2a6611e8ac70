/*
 * Wraps a row of cells round by moving those that leave the window by the length of the whole row.
 * SetItems lays the cells out and marks the measurements as stale; the first OnScroll after that
 * measures the spacing, and each scroll then checks every cell against the margins. Cells are held
 * by reference, so a destroyed one is skipped.
 */
#include "game/UI/Custom/InfiniteScroll.h"

#include <cmath>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIElement.h"

namespace vc {

void InfiniteScroll::Awake() {
    Reset();
    if (auto* scroll = _scrollTransform.Get<engine::ScrollRect>()) {
        _subs.Add(scroll->onValueChanged, [this](engine::Vector2 p) { OnScroll(p); });
    }
}

void InfiniteScroll::OnDestroy() {
    _subs.Clear();
}

void InfiniteScroll::SetItems(const std::vector<engine::UIElement*>& cells) {
    _items.clear();
    // New cells may be sized differently.
    _hasDisabledGridComponents = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        engine::UIElement* cell = cells[i];
        if (cell == nullptr) {
            continue;
        }
        _items.emplace_back(cell);
        const float width = cell->Transform().Size().x;
        // The index counts null cells too, so a skipped cell leaves its place empty.
        cell->Transform().SetAnchoredPosition({width * static_cast<float>(i), _yItemsOffset});
        cell->Transform().SetLocalScale(1.0f);
    }
}

void InfiniteScroll::Reset() {
    _items.clear();
    _hasDisabledGridComponents = false;
}

void InfiniteScroll::Measure() {
    if (_items.size() >= 2) {
        engine::UIElement* first = _items[0].Get();
        engine::UIElement* second = _items[1].Get();
        if (first != nullptr && second != nullptr) {
            // Spacing comes from the laid-out positions of the first two cells, so it has to be
            // measured before either is wrapped.
            _recordOffsetX = std::fabs(second->Transform().AnchoredPosition().x -
                                       first->Transform().AnchoredPosition().x);
        }
    }
    // Half the row: five cells 200 apart give a margin of 500.
    _disableMarginX = _recordOffsetX * static_cast<float>(_items.size()) * 0.5f;
    _hasDisabledGridComponents = true;
}

void InfiniteScroll::OnScroll(engine::Vector2 /*position*/) {
    engine::UIElement* content = _contentTransform.Get();
    engine::UIElement* window = _scrollTransform.Get();
    if (_items.empty() || content == nullptr || window == nullptr) {
        return;
    }
    if (!_hasDisabledGridComponents) {
        Measure();
    }
    const float jump = _recordOffsetX * static_cast<float>(_items.size());
    for (const engine::ElementRef& ref : _items) {
        engine::UIElement* cell = ref.Get();
        if (cell == nullptr || content->ChildCount() == 0) {
            continue;
        }
        // Taken in the window's space, because a cell's anchored position does not change when the
        // content itself scrolls.
        const float x =
            window->Transform().InverseTransformPoint(cell->Transform().WorldPosition()).x;
        // With five cells 200 apart and a threshold of 100, a cell at 610 is past 600 and moves
        // back by 1000 to -390; on the left, one at -510 moves to 490.
        if (x > _disableMarginX + _threshold) {
            _newAnchoredPosition = cell->Transform().AnchoredPosition();
            _newAnchoredPosition.x -= jump;
            cell->Transform().SetAnchoredPosition(_newAnchoredPosition);
            content->Child(content->ChildCount() - 1)->SetAsFirstSibling();
        } else if (x < -_disableMarginX) {
            _newAnchoredPosition = cell->Transform().AnchoredPosition();
            _newAnchoredPosition.x += jump;
            cell->Transform().SetAnchoredPosition(_newAnchoredPosition);
            content->Child(0)->SetAsLastSibling();
        }
    }
}

}  // namespace vc
