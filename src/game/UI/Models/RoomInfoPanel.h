#pragma once

#include "engine/ui/ElementRef.h"

namespace vc {

// The level badge: the whole part of the level as text, the fraction as the ring's fill.
class RoomInfoPanel {
public:
    RoomInfoPanel() = default;
    RoomInfoPanel(engine::ElementRef progressImage, engine::ElementRef roomLevelText)
        : _progressImage(progressImage), _roomLevelText(roomLevelText) {}

    void UpdatePanel(float level);

    engine::ElementRef _progressImage;
    engine::ElementRef _roomLevelText;
};

}  // namespace vc
