/*
 * Schedules local reminders through the notification service and keeps the player's on/off choice
 * in the preference store. Awake reads the choice and clears what earlier starts left; the Setup
 * methods then go through Schedule, which checks the switch and the services in one place. Awake
 * has to run before them, or it would cancel what they had just scheduled.
 */
#include "game/Managers/PushNotificationManager.h"

#include <string>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/services/NotificationService.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"

namespace vc {
namespace {
constexpr double kHour = 3600.0;
}  // namespace

void PushNotificationManager::Awake() {
    engine::PreferenceStore* prefs = Engine().prefs;
    // Without a store the switch keeps its default, on, and nothing is cancelled.
    if (prefs == nullptr) {
        return;
    }
    if (!prefs->HasKey(kEnableKey)) {
        prefs->SetInt(kEnableKey, 1);
    }
    // Only a stored 1 means on; another number counts as off.
    _isPushNotificationsEnable = prefs->GetInt(kEnableKey, 1) == 1;
    // Before any scene-start step: a returning player's account is ready during the player
    // state's start, and its reminders must not be cancelled after they were scheduled.
    if (_isPushNotificationsEnable) {
        CancelAll();
    }
}

void PushNotificationManager::CancelAll() {
    // Pending reminders and those already on display are separate sets in the service, so both are
    // cleared.
    if (engine::NotificationService* service = Engine().notifications) {
        service->CancelAllScheduledNotifications();
        service->CancelAllDisplayedNotifications();
    }
}

void PushNotificationManager::SetPushNotificationsEnable(bool enable) {
    // Setting the same value again must not schedule the reminders a second time.
    if (enable == _isPushNotificationsEnable) {
        return;
    }
    // Set before the Setup calls below, because Schedule refuses to work while the field is false.
    // The calendar reminder is not among them; it needs a new SetupCalendarRewardNotification call
    // with the time left.
    _isPushNotificationsEnable = enable;
    if (engine::PreferenceStore* prefs = Engine().prefs) {
        prefs->SetInt(kEnableKey, enable ? 1 : 0);
    }
    if (!enable) {
        CancelAll();
        return;
    }
    SetupLastEnter4Notification();
    SetupLastEnter24Notification();
}

void PushNotificationManager::SetupLastEnter4Notification() {
    Schedule(_setupLastEnter4NotificationID, _setupLastEnter4NotificationID, "Push.Enter4",
             4 * kHour);
}

void PushNotificationManager::SetupLastEnter24Notification() {
    Schedule(_setupLastEnter24NotificationID, _setupLastEnter24NotificationID, "Push.Enter24",
             24 * kHour);
}

void PushNotificationManager::SetupCalendarRewardNotification(int hours, int minutes, int seconds) {
    // 2 h 30 min 15 s gives 7200 + 1800 + 15 = 9015 seconds from now.
    Schedule(_calendarRewardNotificationID, kCalendarChannelName, "Push.DailyReward",
             hours * kHour + minutes * 60.0 + seconds);
}

void PushNotificationManager::Schedule(std::string_view id, std::string_view channelName,
                                       std::string_view textKey, double seconds) {
    engine::NotificationService* service = Engine().notifications;
    // With the switch off or a service absent the request is dropped silently, so callers need no
    // check of their own.
    if (!_isPushNotificationsEnable || service == nullptr || Engine().clock == nullptr) {
        return;
    }
    const engine::Localization* localization = Engine().localization;
    engine::ScheduledNotification notification;
    notification.channelId = std::string(id);
    // Without localization the raw keys are shown as title and text.
    notification.title =
        localization != nullptr ? localization->Localize(kTitleKey) : std::string(kTitleKey);
    notification.text =
        localization != nullptr ? localization->Localize(textKey) : std::string(textKey);
    notification.smallIcon = std::string(kSmallIcon);
    notification.largeIcon = std::string(kLargeIcon);
    notification.fireTime = Engine().clock->Now().AddSeconds(seconds);
    // The channel is registered before sending because the notification refers to it by id.
    service->RegisterChannel({std::string(id), std::string(channelName),
                              std::string(kChannelDescription),
                              engine::NotificationImportance::High});
    if (!service->SendNotification(notification)) {
        engine::Log::Warning("PushNotificationManager: reminder '" + std::string(id) +
                             "' not scheduled");
    }
}

}  // namespace vc
