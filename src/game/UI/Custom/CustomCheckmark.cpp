/*
 * Shows or hides the tick and the whole mark independently; a call whose element is gone does
 * nothing.
 */
#include "game/UI/Custom/CustomCheckmark.h"

#include "engine/ui/UIElement.h"

namespace vc {

void CustomCheckmark::Toggle(bool ticked) {
    if (engine::UIElement* fill = _fillImage.Get()) {
        fill->SetActive(ticked);
    }
}

void CustomCheckmark::EnableCheckmark(bool shown) {
    if (engine::UIElement* mark = _checkmark.Get()) {
        mark->SetActive(shown);
    }
}

}  // namespace vc
