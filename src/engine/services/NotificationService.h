#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/WallTime.h"

namespace vc::engine {

enum class NotificationImportance { Low, Default, High };

// A channel groups notifications; it is registered (again) before each send on it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

// One local reminder.
struct ScheduledNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    WallTime fireTime;
};

// The device's local notifications: reminders scheduled for a time, shown by the system when
// the game is not running.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual bool RegisterChannel(const NotificationChannel& channel) = 0;
    virtual bool SendNotification(const ScheduledNotification& notification) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    // Scheduled and not yet shown, earliest first.
    virtual std::vector<ScheduledNotification> Pending() const = 0;
};

}  // namespace vc::engine
