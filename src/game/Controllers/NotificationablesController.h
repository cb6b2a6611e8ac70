#pragma once

#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/Enums/AchievementEventEnum.h"

namespace vc {

class IAchievementNotificationable;

// Merges the achievement events of every component that announces them into one event.
class NotificationablesController final : public engine::Component {
public:
    struct Refs {
        std::vector<IAchievementNotificationable*> sources;
    };

    engine::Action<AchievementEventEnum> NotifiedAction;

    void Bind(const Refs& refs);
    void Awake() override;

private:
    std::vector<IAchievementNotificationable*> _sources;
    engine::Subscriptions _subs;
};

}  // namespace vc
