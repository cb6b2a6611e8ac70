#pragma once

#include "engine/events/Action.h"
#include "game/Enums/AchievementEventEnum.h"

namespace vc {

// A component that announces achievement events. The notifications controller finds these
// among the scene's components and relays what they raise.
class IAchievementNotificationable {
public:
    virtual ~IAchievementNotificationable() = default;

    engine::Action<AchievementEventEnum> AchievementNotificationAction;

protected:
    IAchievementNotificationable() = default;
};

}  // namespace vc
