/*
 * Forwards achievement events from the bound sources to one action; Bind must come before Awake,
 * which subscribes to the sources known by then.
 */
#include "game/Controllers/NotificationablesController.h"

#include "game/Interfaces/IAchievementNotificationable.h"

namespace vc {

void NotificationablesController::Bind(const Refs& refs) {
    _sources = refs.sources;
}

void NotificationablesController::Awake() {
    for (IAchievementNotificationable* source : _sources) {
        _subs.Add(source->AchievementNotificationAction,
                  [this](AchievementEventEnum e) { NotifiedAction.Invoke(e); });
    }
}

}  // namespace vc
