#pragma once

#include <cstdint>
#include <string>

#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/RoomEnum.h"

namespace vc {

// What one slot of the goal strip shows for a goal not yet collected.
struct CompositeTaskUIConfig {
    AchievementEventEnum Key = AchievementEventEnum::Default;
    RoomEnum TargetRoom = RoomEnum::Default;
    bool IsCompleted = false;
    std::int32_t CurrentValue = 0;
    std::int32_t TargetValue = 0;
    double RewardAmount = 0.0;
    std::string IconSprite;
    std::string BackgroundSprite;
};

}  // namespace vc
