/*
 * Drives the scheduled notifications through a running game: account set-up, a restart, the
 * calendar hook and the settings switch change the list that Pending returns, and the tests
 * compare channels and fire times with the game's own clock. The last two tests call the stored
 * service directly, one over a database that the test does not open and one asking what is due at
 * a chosen time. The helpers at the top look the engine context up again on each call, so nothing
 * is held across a restart.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/services/NotificationService.h"
#include "engine/storage/Database.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StoredNotificationService.h"
#include "engine/time/Clock.h"
#include "game/Managers/PushNotificationManager.h"

namespace vc::test {
namespace {

engine::EngineContext& Context(DriverFixture& game) {
    return game.Driver().Services().Context();
}

std::vector<engine::ScheduledNotification> Pending(DriverFixture& game) {
    return Context(game).notifications->Pending();
}

engine::WallTime Now(DriverFixture& game) {
    return Context(game).clock->Now();
}

}  // namespace

TEST(Reminders, AccountReadySchedulesTheTwoReturnReminders) {
    DriverFixture game;
    EXPECT_TRUE(Pending(game).empty());
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    // Read after set-up, so it can lie a little later than the moment of scheduling; the 1 s
    // tolerance below takes up that gap.
    const engine::WallTime start = Now(game);
    const auto pending = Pending(game);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].channelId, "_setupLastEnter4Notification");
    EXPECT_NEAR(pending[0].fireTime.SecondsSince(start), 4 * 3600.0, 1.0);
    EXPECT_EQ(pending[1].channelId, "_setupLastEnter24Notification");
    EXPECT_NEAR(pending[1].fireTime.SecondsSince(start), 24 * 3600.0, 1.0);
    EXPECT_EQ(pending[0].title, "Viewcount");
    // Only the bare text key is ruled out, so the wording itself can change without touching the
    // test.
    EXPECT_NE(pending[0].text, "Push.Enter4");
    EXPECT_EQ(pending[0].smallIcon, "daily_reward_icon_small");
    EXPECT_EQ(pending[0].largeIcon, "daily_reward_icon_large");
    // The default of -1 tells a key that was not written apart from a stored 0 or 1.
    EXPECT_EQ(Context(game).prefs->GetInt(PushNotificationManager::kEnableKey, -1), 1);
}

TEST(Reminders, EachStartReplacesThoseOfTheStartBefore) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    game.Driver().Restart(3600.0);
    // Four hours must count from this second start. A reminder left from the first start would
    // fire only 3 hours from here, since 3600 s passed in between, and the size of 2 rules out an
    // old pair kept beside the new one.
    const engine::WallTime secondStart = Now(game);
    const auto pending = Pending(game);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].channelId, "_setupLastEnter4Notification");
    EXPECT_NEAR(pending[0].fireTime.SecondsSince(secondStart), 4 * 3600.0, 1.0);
}

TEST(Reminders, TheCalendarHookSchedulesTheGiftAtTheTimeLeft) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    auto& push = game.Get<PushNotificationManager>();
    struct Case {
        int h, m, s;
        double seconds;
    };
    // The zero case covers a gift that is ready at once; the other checks the conversion: 1 * 3600
    // + 2 * 60 + 3 = 3723.
    for (const Case c : {Case{0, 0, 0, 0.0}, Case{1, 2, 3, 3723.0}}) {
        push.SetupCalendarRewardNotification(c.h, c.m, c.s);
        bool found = false;
        for (const auto& n : Pending(game)) {
            // The entry is searched for, not indexed, because the return reminders share the list;
            // the time left ties it to the current case.
            if (n.channelId == "calendarRewardNotification" &&
                std::abs(n.fireTime.SecondsSince(Now(game)) - c.seconds) < 1.0) {
                found = true;
                EXPECT_NE(n.text, "Push.DailyReward");
            }
        }
        EXPECT_TRUE(found) << c.seconds;
    }
}

TEST(Reminders, TheSettingsSwitchTurnsThemOffForGood) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.Tap("CurrencyPanel/TopBar/Account"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Profile/Card/Header/Settings"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Notifications/Switch"));
    // Switching off clears what was already scheduled, without waiting for the next start.
    EXPECT_TRUE(Pending(game).empty());
    EXPECT_EQ(Context(game).prefs->GetInt(PushNotificationManager::kEnableKey, -1), 0);
    game.Driver().Restart(60.0);
    EXPECT_TRUE(Pending(game).empty());
    // The hook must respect the switch too, not just the reminders set at start-up.
    game.Get<PushNotificationManager>().SetupCalendarRewardNotification(1, 0, 0);
    EXPECT_TRUE(Pending(game).empty());

    // Switching on schedules both return reminders again without a restart.
    game.Get<PushNotificationManager>().SetPushNotificationsEnable(true);
    EXPECT_EQ(Pending(game).size(), 2u);
}

// Reminders are a nicety: storage that cannot take them is logged and the game goes on.
TEST(Reminders, StorageThatCannotHoldThemIsLoggedAndHarmless) {
    // With the database left unopened, writes report false, the cancel calls return normally and
    // the queries give empty lists.
    engine::Database closed;
    engine::StoredNotificationService service(closed);
    EXPECT_FALSE(service.RegisterChannel({"c", "c", "d", engine::NotificationImportance::High}));
    EXPECT_FALSE(service.SendNotification({"c", "t", "x", "s", "l", {1000, 0}}));
    service.CancelAllScheduledNotifications();
    service.CancelAllDisplayedNotifications();
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_TRUE(service.Due({2000, 0}).empty());
}

TEST(Reminders, DueOnesAreShownOnce) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    auto& stored = game.Driver().Services().Notifications();
    const engine::WallTime now = Now(game);
    EXPECT_TRUE(stored.Due(now).empty());
    // Five hours lies past the 4 hour reminder and short of the 24 hour one, so exactly one is
    // due.
    const auto due = stored.Due(now.AddSeconds(5 * 3600.0));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].channel.name, "_setupLastEnter4Notification");
    EXPECT_EQ(due[0].channel.description, "Generic Notifications");
    // Marking takes the entry out of later Due answers for the same moment; the 24 hour reminder
    // stays pending.
    EXPECT_TRUE(stored.MarkDisplayed(due[0].id));
    EXPECT_TRUE(stored.Due(now.AddSeconds(5 * 3600.0)).empty());
    EXPECT_EQ(stored.Pending().size(), 1u);
}

}  // namespace vc::test
