/*
 * Keeps reminders as rows in two SQL tables, so they outlive the process that scheduled them. A
 * row starts with displayed at 0, is handed out by Due once its fire time is reached, and is set
 * to 1 by MarkDisplayed, after which neither Due nor Pending returns it. It then stays in the
 * table until a cancel method deletes it. The constructor creates the tables and records the
 * outcome in _ready, which is tested before any later statement runs.
 */
#include "engine/storage/StoredNotificationService.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Database.h"

namespace vc::engine {
namespace {

using Step = Database::Statement::StepResult;

// IF NOT EXISTS lets this run at each start without touching stored rows. It also leaves an
// existing table's columns as they are, so a column added here does not reach a database that
// already has the table. channel_id has no foreign key, so a reminder may name a channel that was
// never registered.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS notification_channels("
    " id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL,"
    " importance INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS notifications("
    " id INTEGER PRIMARY KEY, channel_id TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL,"
    " small_icon TEXT NOT NULL, large_icon TEXT NOT NULL, fire_at_ms INTEGER NOT NULL,"
    " utc_offset_minutes INTEGER NOT NULL, displayed INTEGER NOT NULL DEFAULT 0);";

}  // namespace

StoredNotificationService::StoredNotificationService(Database& database) : _database(&database) {
    _ready = CreateSchema();
}

bool StoredNotificationService::CreateSchema() {
    if (!_database->IsOpen() || !_database->Execute(kSchema)) {
        Log::Error("Notifications: the save database cannot hold reminders; none will be shown");
        return false;
    }
    return true;
}

// Registering an id again replaces its whole row. Reminders hold just the channel id, so those
// already stored pick up the new name and importance at the next Query.
bool StoredNotificationService::RegisterChannel(const NotificationChannel& channel) {
    auto query = _ready ? _database->Prepare(
                              "INSERT OR REPLACE INTO notification_channels(id, name, "
                              "description, importance) VALUES(?1, ?2, ?3, ?4)")
                        : Database::Statement{};
    if (!query) {
        Log::Error("Notifications: cannot register channel '" + channel.id + "'");
        return false;
    }
    query.BindText(1, channel.id);
    query.BindText(2, channel.name);
    query.BindText(3, channel.description);
    // Stored as the enum's number and cast back in Query, so renumbering NotificationImportance
    // would change the meaning of saved channels.
    query.BindInt(4, static_cast<std::int64_t>(channel.importance));
    return query.Run();
}

bool StoredNotificationService::SendNotification(const ScheduledNotification& n) {
    // id and displayed are left out: SQLite assigns the id, and the default of 0 makes the
    // reminder pending.
    auto query = _ready ? _database->Prepare(
                              "INSERT INTO notifications(channel_id, title, body, small_icon, "
                              "large_icon, fire_at_ms, utc_offset_minutes) "
                              "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)")
                        : Database::Statement{};
    if (!query) {
        Log::Error("Notifications: cannot schedule '" + n.channelId + "'");
        return false;
    }
    query.BindText(1, n.channelId);
    query.BindText(2, n.title);
    query.BindText(3, n.text);
    query.BindText(4, n.smallIcon);
    query.BindText(5, n.largeIcon);
    query.BindInt(6, n.fireTime.unixMs);
    query.BindInt(7, n.fireTime.utcOffsetMinutes);
    if (!query.Run()) {
        Log::Error("Notifications: cannot schedule '" + n.channelId + "'");
        return false;
    }
    return true;
}

void StoredNotificationService::CancelAllScheduledNotifications() {
    // An overdue reminder that was never marked still has displayed = 0, so it is deleted here
    // too.
    if (!_ready || !_database->Execute("DELETE FROM notifications WHERE displayed = 0")) {
        Log::Error("Notifications: cannot cancel the scheduled reminders");
    }
}

void StoredNotificationService::CancelAllDisplayedNotifications() {
    if (!_ready || !_database->Execute("DELETE FROM notifications WHERE displayed <> 0")) {
        Log::Error("Notifications: cannot clear the shown reminders");
    }
}

std::vector<StoredNotificationService::Row> StoredNotificationService::Query(
    bool dueOnly, const WallTime& now) const {
    std::vector<Row> rows;
    if (!_ready) {
        return rows;
    }
    // The LEFT JOIN keeps reminders whose channel is not registered; COALESCE then gives them the
    // channel id as name, an empty description and importance 1. With ?1 = 0 the time test is
    // switched off, with ?1 = 1 a reminder due exactly at ?2 is included. Equal fire times are
    // ordered by id.
    auto query = _database->Prepare(
        "SELECT n.id, n.channel_id, n.title, n.body, n.small_icon, n.large_icon, n.fire_at_ms, "
        "n.utc_offset_minutes, COALESCE(c.name, n.channel_id), COALESCE(c.description, ''), "
        "COALESCE(c.importance, 1) FROM notifications n "
        "LEFT JOIN notification_channels c ON c.id = n.channel_id "
        "WHERE n.displayed = 0 AND (?1 = 0 OR n.fire_at_ms <= ?2) ORDER BY n.fire_at_ms, n.id");
    if (!query) {
        return rows;
    }
    query.BindInt(1, dueOnly ? 1 : 0);
    query.BindInt(2, now.unixMs);
    // Any result other than a row ends the loop, so a failure midway returns the rows read up to
    // then.
    while (query.Step() == Step::Row) {
        Row row;
        row.id = query.ColumnInt(0);
        row.notification.channelId = query.ColumnText(1);
        row.notification.title = query.ColumnText(2);
        row.notification.text = query.ColumnText(3);
        row.notification.smallIcon = query.ColumnText(4);
        row.notification.largeIcon = query.ColumnText(5);
        row.notification.fireTime = {query.ColumnInt(6),
                                     static_cast<std::int32_t>(query.ColumnInt(7))};
        // Taken from the reminder, because the joined channel's id is NULL when the channel is not
        // registered.
        row.channel.id = row.notification.channelId;
        row.channel.name = query.ColumnText(8);
        row.channel.description = query.ColumnText(9);
        row.channel.importance = static_cast<NotificationImportance>(query.ColumnInt(10));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ScheduledNotification> StoredNotificationService::Pending() const {
    std::vector<ScheduledNotification> pending;
    // The empty time is bound but has no effect while dueOnly is false.
    for (Row& row : Query(false, {})) {
        pending.push_back(std::move(row.notification));
    }
    return pending;
}

std::vector<StoredNotificationService::Row> StoredNotificationService::Due(
    const WallTime& now) const {
    return Query(true, now);
}

// SQLite may give a deleted row's id to a later reminder, so use an id from Due before that row is
// cancelled.
bool StoredNotificationService::MarkDisplayed(std::int64_t id) {
    auto query = _ready ? _database->Prepare("UPDATE notifications SET displayed = 1 WHERE id = ?1")
                        : Database::Statement{};
    if (!query) {
        return false;
    }
    query.BindInt(1, id);
    return query.Run();
}

}  // namespace vc::engine
