#pragma once

#include <cstdint>

namespace vc {

// Progress of one achievement.
struct AchievementData {
    std::int32_t CurrentValue = 0;
    std::int32_t CollectedIndex = -1;  // -1: nothing collected yet

    bool operator==(const AchievementData&) const = default;
};

}  // namespace vc
