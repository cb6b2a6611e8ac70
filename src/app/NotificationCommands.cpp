/*
 * Backs two command-line tools that work on the reminders stored in a save: one lists what is
 * pending, the other shows what is due on the desktop and records it as displayed. Both go through
 * ParseAndOpenStore, which parses the arguments, settles the data folder and opens the save, and
 * then query the notification service in the returned Store. Neither starts a new save: without a
 * database file they end with status 1.
 */
#include <filesystem>
#include <iostream>

#include "app/ToolCommands.h"
#include "app/ToolSupport.h"
#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/StoredNotificationService.h"
#include "engine/time/Clock.h"
#include "platform/notify/DesktopNotifier.h"
#include "platform/paths/Paths.h"

namespace vc::app {
namespace {

// The service is built on the database beside it. Members are destroyed in reverse order, so the
// database must stay declared first to outlive the service.
struct Store {
    engine::Database database;
    std::unique_ptr<engine::StoredNotificationService> notifications;
};

// The reminders of the save in `dataDir`; null (said on standard error) when there is none or
// it cannot be opened.
std::unique_ptr<Store> OpenStore(const std::string& dataDir, const engine::WallTime& now) {
    // With an error code, a folder that cannot be examined counts as having no save instead of
    // throwing. The test comes before Open because Open can create a missing save, as the import
    // in SaveCommands.cpp relies on.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(dataDir) / engine::Database::kFileName,
                                 ec)) {
        std::cerr << "viewcount: no save in '" << dataDir << "' (the game has not run there)\n";
        return nullptr;
    }
    auto store = std::make_unique<Store>();
    if (!store->database.Open(dataDir, now)) {
        std::cerr << "viewcount: cannot open the save in '" << dataDir << "'\n";
        return nullptr;
    }
    store->notifications = std::make_unique<engine::StoredNotificationService>(store->database);
    return store;
}

// Parses the command line, then opens the save in the data folder it names. Null when the command
// should stop: exitCode then holds its exit status.
std::unique_ptr<Store> ParseAndOpenStore(CLI::App& cli, int argc, char** argv, std::string& dataDir,
                                         const engine::WallTime& now, int& exitCode) {
    if (!ParseTool(cli, argc, argv, exitCode)) {
        return nullptr;
    }
    // dataDir works both ways: the caller binds it to --data-dir before the call, and afterwards
    // it holds the folder in use, which notify-due needs for its log and messages.
    dataDir = ToolDataDir(dataDir);
    auto store = OpenStore(dataDir, now);
    if (!store) {
        // ParseTool sets the status when parsing ends the command; a save that does not open is 1.
        exitCode = 1;
    }
    return store;
}

void ConfigureToolLog(const std::string& dataDir, bool verbose) {
    engine::LogOptions log;
    if (platform::Paths::EnsureDir(dataDir)) {
        log.filePath = dataDir + "/viewcount.log";
    }
    log.console = verbose;
    engine::Log::Configure(log);
}

}  // namespace

std::string ToolDataDir(const std::string& given) {
    return given.empty() ? platform::Paths::DefaultDataDir() : given;
}

int RunNotificationsCommand(int argc, char** argv) {
    CLI::App cli{"List the reminders the game has scheduled", "viewcount notifications"};
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "The game's data folder");
    int exitCode = 0;
    engine::RealClock clock;
    auto store = ParseAndOpenStore(cli, argc, argv, dataDir, clock.Now(), exitCode);
    if (!store) {
        return exitCode;
    }
    const auto pending = store->notifications->Pending();
    if (pending.empty()) {
        std::cout << "No reminders scheduled.\n";
        return 0;
    }
    for (const auto& n : pending) {
        // Seconds until the reminder fires. The minutes are cut, not rounded: 90 s prints "in 1
        // min", 59 s prints "in 0 min", and zero or less prints "due now".
        const double in = n.fireTime.SecondsSince(clock.Now());
        std::cout << n.fireTime.ToIso8601() << "  " << n.channelId << "  "
                  << (in <= 0 ? std::string("due now")
                              : "in " + std::to_string(static_cast<long long>(in / 60)) + " min")
                  << "\n    " << n.title << ": " << n.text << "\n";
    }
    return 0;
}

int RunNotifyDueCommand(int argc, char** argv) {
    CLI::App cli{"Show the reminders that are due on the desktop (for a user timer or cron)",
                 "viewcount notify-due"};
    std::string dataDir;
    bool verbose = false;
    cli.add_option("--data-dir", dataDir, "The game's data folder");
    cli.add_flag("--verbose", verbose, "Also write the log to the console");
    int exitCode = 0;
    engine::RealClock clock;
    auto store = ParseAndOpenStore(cli, argc, argv, dataDir, clock.Now(), exitCode);
    if (!store) {
        return exitCode;
    }
    // Comes after the save has opened, so a mistyped folder does not end up with a log file in it.
    ConfigureToolLog(dataDir, verbose);
    const auto due = store->notifications->Due(clock.Now());
    if (due.empty()) {
        return 0;
    }
    platform::DesktopNotifier notifier;
    int failed = 0;
    for (const auto& row : due) {
        std::string error;
        if (!notifier.Show(row.notification, row.channel, error)) {
            // Left pending: the next run tries again.
            std::cerr << "viewcount: cannot show '" << row.notification.channelId << "': " << error
                      << "\n";
            ++failed;
            continue;
        }
        // Marked only once it was shown: if the tool stops in between, the reminder appears twice
        // rather than not at all.
        if (!store->notifications->MarkDisplayed(row.id)) {
            std::cerr << "viewcount: shown, but the save in '" << dataDir
                      << "' cannot record it; it may show again\n";
            ++failed;
        }
        std::cout << "Shown: " << row.notification.title << ": " << row.notification.text << "\n";
    }
    // One failed reminder is enough for status 1, even when the others were shown; the loop still
    // tries them all.
    return failed == 0 ? 0 : 1;
}

}  // namespace vc::app
