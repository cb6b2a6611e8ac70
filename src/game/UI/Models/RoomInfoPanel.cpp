/*
 * Splits one level number into the badge's text and the ring's fill: 3.75 writes "3" and fills
 * 0.75, while 4.0 writes "4" and empties the ring.
 */
#include "game/UI/Models/RoomInfoPanel.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace vc {

void RoomInfoPanel::UpdatePanel(float level) {
    float whole = std::floor(level);
    if (auto* text = _roomLevelText ? _roomLevelText->Get<engine::Text>() : nullptr) {
        text->SetText(std::to_string(static_cast<long long>(whole)));
    }
    if (auto* image = _progressImage ? _progressImage->Get<engine::Image>() : nullptr) {
        image->SetFillAmount(level - whole);
    }
}

}  // namespace vc
