#pragma once

#include <cstdint>

namespace vc {

// The reward of a finished video that has not been collected yet. It is kept in the player
// document, so a game closed while the video-end card is up shows the card again at the next
// start instead of losing the money.
struct PendingVideoReward {
    double Soft = 0.0;
    double Subscribers = 0.0;
    std::int32_t VideoNumber = 0;  // the number on the card

    bool operator==(const PendingVideoReward&) const = default;
};

}  // namespace vc
