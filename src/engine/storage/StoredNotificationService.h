#pragma once

#include <cstdint>
#include <vector>

#include "engine/services/NotificationService.h"

namespace vc::engine {

class Database;

// Local notifications kept in save.db, so that a separate run (`viewcount notify-due`, from a
// user timer) can show the ones that are due while the game is closed. A database that cannot
// be written is logged and the game goes on without reminders.
class StoredNotificationService final : public NotificationService {
public:
    // A reminder as stored, with its row to mark it shown.
    struct Row {
        std::int64_t id = 0;
        ScheduledNotification notification;
        NotificationChannel channel;
    };

    explicit StoredNotificationService(Database& database);

    bool RegisterChannel(const NotificationChannel& channel) override;
    bool SendNotification(const ScheduledNotification& notification) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    std::vector<ScheduledNotification> Pending() const override;

    // Not yet shown and due at `now`, earliest first.
    std::vector<Row> Due(const WallTime& now) const;
    bool MarkDisplayed(std::int64_t id);

private:
    bool CreateSchema();
    std::vector<Row> Query(bool dueOnly, const WallTime& now) const;

    Database* _database;
    bool _ready = false;
};

}  // namespace vc::engine
