#pragma once

#include <string>

#include "engine/services/NotificationService.h"

namespace vc::platform {

// Shows reminders on the desktop through libnotify (the freedesktop notification service on
// the session's D-Bus).
class DesktopNotifier {
public:
    DesktopNotifier();
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // False when there is no notification service to talk to (no session bus, say).
    bool Ready() const { return _ready; }
    // False, with the reason, when the reminder could not be shown.
    bool Show(const engine::ScheduledNotification& notification,
              const engine::NotificationChannel& channel, std::string& error);

private:
    bool _ready = false;
};

}  // namespace vc::platform
