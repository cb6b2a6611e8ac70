#include "platform/notify/DesktopNotifier.h"

#include <libnotify/notify.h>

namespace vc::platform {
namespace {

NotifyUrgency UrgencyOf(engine::NotificationImportance importance) {
    // A reminder never demands to be dismissed, so even a high one stays normal here.
    return importance == engine::NotificationImportance::Low ? NOTIFY_URGENCY_LOW
                                                             : NOTIFY_URGENCY_NORMAL;
}

}  // namespace

DesktopNotifier::DesktopNotifier() {
    _ready = notify_init("Viewcount") != FALSE;
}

DesktopNotifier::~DesktopNotifier() {
    if (_ready) {
        notify_uninit();
    }
}

bool DesktopNotifier::Show(const engine::ScheduledNotification& notification,
                           const engine::NotificationChannel& channel, std::string& error) {
    if (!_ready) {
        error = "libnotify could not start";
        return false;
    }
    // The game's icon names are its own; the desktop gets a themed games icon.
    NotifyNotification* shown = notify_notification_new(
        notification.title.c_str(), notification.text.c_str(), "applications-games");
    notify_notification_set_urgency(shown, UrgencyOf(channel.importance));
    notify_notification_set_category(shown, channel.id.c_str());
    notify_notification_set_app_name(shown, "Viewcount");
    GError* failure = nullptr;
    const bool ok = notify_notification_show(shown, &failure) != FALSE;
    if (!ok) {
        error = failure != nullptr ? failure->message : "the notification service refused it";
    }
    if (failure != nullptr) {
        g_error_free(failure);
    }
    g_object_unref(G_OBJECT(shown));
    return ok;
}

}  // namespace vc::platform
