/*
 * Switches a cell's two state elements to opposite active flags; a missing one is skipped without
 * affecting the other.
 */
#include "game/UI/Headers/RelevanceUICell.h"

#include "engine/ui/UIElement.h"

namespace vc {

void RelevanceUICell::EnableFillState(bool enable) const {
    if (engine::UIElement* empty = _emptyState.Get()) {
        empty->SetActive(!enable);
    }
    if (engine::UIElement* fill = _fillState.Get()) {
        fill->SetActive(enable);
    }
}

}  // namespace vc
