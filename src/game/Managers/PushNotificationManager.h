#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vc {

// Local reminders that bring the player back: 4 and 24 hours after the latest start, and when
// the daily calendar reward is ready. Every start cancels what earlier starts left.
class PushNotificationManager final : public engine::Component {
public:
    static constexpr std::string_view kEnableKey = "IsPushNotificationsEnable";
    static constexpr std::string_view _setupLastEnter4NotificationID =
        "_setupLastEnter4Notification";
    static constexpr std::string_view _setupLastEnter24NotificationID =
        "_setupLastEnter24Notification";
    static constexpr std::string_view _calendarRewardNotificationID = "calendarRewardNotification";
    static constexpr std::string_view kCalendarChannelName = "_calendarRewardNotification";
    static constexpr std::string_view kChannelDescription = "Generic Notifications";
    static constexpr std::string_view kSmallIcon = "daily_reward_icon_small";
    static constexpr std::string_view kLargeIcon = "daily_reward_icon_large";
    static constexpr std::string_view kTitleKey = "Push.Title";

    // Reminders are on unless the player turned them off in the settings (stored 0); cancels
    // every reminder scheduled or shown before this start.
    void Awake() override;

    bool IsPushNotificationsEnable() const { return _isPushNotificationsEnable; }
    // The settings switch: off cancels every reminder; on schedules the two return reminders.
    void SetPushNotificationsEnable(bool enable);

    void SetupLastEnter4Notification();
    void SetupLastEnter24Notification();
    // The calendar's hook: the time left until the next daily reward.
    void SetupCalendarRewardNotification(int hours, int minutes, int seconds);

private:
    void Schedule(std::string_view id, std::string_view channelName, std::string_view textKey,
                  double seconds);
    void CancelAll();

    bool _isPushNotificationsEnable = true;
};

}  // namespace vc
