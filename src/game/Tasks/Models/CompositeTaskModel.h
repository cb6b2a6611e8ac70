#pragma once

#include <string>

#include "game/Enums/AchievementEventEnum.h"
#include "game/Tasks/Models/CompositeTaskData.h"

namespace vc {

// One entry of a composite task: the event that counts for the goal and the goal's data.
struct CompositeTaskModel {
    std::string EditorName;
    AchievementEventEnum _achievementEventEnum = AchievementEventEnum::Default;
    CompositeTaskData _compositeTaskDataSO;
};

}  // namespace vc
