#pragma once

#include <cstdint>

namespace vc {

// Progress of one room task.
struct RoomAchievementData {
    bool IsCollected = false;
    std::int32_t CurrentValue = 0;

    bool operator==(const RoomAchievementData&) const = default;
};

}  // namespace vc
