// The daily gift calendar over real days: whole hours away open the next gift, a video doubles
// a gift or opens the next day at once, the cycle starts over, and a clock set back grants
// nothing.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/services/NullAdsService.h"
#include "engine/time/Clock.h"
#include "game/Controllers/AttentionItemsController.h"
#include "game/Controllers/CalendarController.h"
#include "game/Managers/CalendarTimeManager.h"
#include "game/Managers/DataManager.h"

namespace vc::test {
namespace {

constexpr std::string_view kOpen = "MainScreen/LeftButtons/Calendar";
constexpr std::string_view kCollect = "Calendar/Card/Buttons/Collect";
constexpr std::string_view kCollectWithAds = "Calendar/Card/Buttons/CollectWithAds";
constexpr std::string_view kNextDay = "Calendar/Card/Buttons/NextDay";
constexpr std::string_view kClose = "Calendar/Card/Close";
constexpr int kHour = 3600;

// Looks the controller up on each call, so the tests hold no reference across a restart.
CalendarController& Calendar(DriverFixture& game) {
    return game.Get<CalendarController>();
}

// The state lists the buttons by path, and one that is not in the list counts as not pressable.
bool Pressable(DriverFixture& game, std::string_view path) {
    return Lists(game.State()["Buttons"], path);
}

// The extra second lets the game run a little after its start. It also counts as time passed, so
// checks that follow must leave room for it.
void Restart(DriverFixture& game, int seconds) {
    ASSERT_NO_FATAL_FAILURE(game.Do("restart " + std::to_string(seconds)));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
}

TEST(Calendar, SevenDaysOfGiftsAcrossRealDaysThenTheCycleStartsOver) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.Tap(kOpen));
    // First start: day 1 is open at once.
    EXPECT_EQ(Calendar(game).CurrentCalendarItemIndex(), 0);
    EXPECT_TRUE(Pressable(game, kCollect));
    EXPECT_TRUE(Pressable(game, kCollectWithAds));
    EXPECT_FALSE(Pressable(game, kNextDay));
    EXPECT_TRUE(game.Get<AttentionItemsController>().IsAttentionItemEnabled(
        AttentionPlaceEnum::CalendarButton));
    int reminders = 0;
    // Taking a gift asks for a reminder after the full wait of ten hours. The parts are added up
    // again, so the check does not depend on how they are split.
    game.Get<CalendarTimeManager>().CalendarReminderAction.Subscribe([&](int h, int m, int s) {
        ++reminders;
        EXPECT_EQ(h * 3600 + m * 60 + s, 10 * kHour);
    });
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollect));
    EXPECT_EQ(game.Get<DataManager>().SoftCurrency(), 300);
    EXPECT_EQ(reminders, 1);
    EXPECT_FALSE(Pressable(game, kCollect));
    EXPECT_TRUE(Pressable(game, kNextDay));
    EXPECT_FALSE(game.Get<AttentionItemsController>().IsAttentionItemEnabled(
        AttentionPlaceEnum::CalendarButton));

    // 9 h 59 min away counts 9 hours; one more hour opens day 2.
    ASSERT_NO_FATAL_FAILURE(Restart(game, 10 * kHour - 60));
    EXPECT_FALSE(Calendar(game).IsGiftOpen());
    EXPECT_EQ(game.Get<DataManager>().CalendarTime(), 9);
    ASSERT_NO_FATAL_FAILURE(Restart(game, kHour));
    ASSERT_TRUE(Calendar(game).IsGiftOpen());
    EXPECT_EQ(Calendar(game).CurrentCalendarItemIndex(), 1);
    // The button shows the doubled amount: 1.2k for a gift of 600.
    EXPECT_EQ(Calendar(game).AdsRewardText(), "<sprite name=Soft>1.2k");

    // Doubled by a video.
    ASSERT_NO_FATAL_FAILURE(game.Tap(kOpen));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectWithAds));
    // The payment waits for the end of the video, so time runs on until the gift closes.
    ASSERT_TRUE(game.AdvanceUntil([&] { return !Calendar(game).IsGiftOpen(); }, 10));
    EXPECT_EQ(game.Get<DataManager>().SoftCurrency(), 300 + 1200);
    EXPECT_EQ(game.Ads().LastPlacement(), "Calendar_X2");

    // Days 3 to 7, one a day, in the background or after a restart.
    const double hardBefore = game.Get<DataManager>().HardCurrency();
    for (int day = 3; day <= 7; ++day) {
        // Days 4 and 6 pass while the game stays loaded, days 3, 5 and 7 across a restart, so both
        // ways of counting the hours are covered.
        if (day % 2 == 0) {
            ASSERT_NO_FATAL_FAILURE(game.Do("away 86400"));
        } else {
            ASSERT_NO_FATAL_FAILURE(Restart(game, 86400));
        }
        ASSERT_TRUE(Calendar(game).IsGiftOpen()) << "day " << day;
        // The index starts at 0, so day 3 has index 2.
        EXPECT_EQ(Calendar(game).CurrentCalendarItemIndex(), day - 1);
        // The panel may still be open from the day before, and then there is no need to tap the
        // button that opens it.
        if (!game.HasPanel("Calendar")) {
            ASSERT_NO_FATAL_FAILURE(game.Tap(kOpen));
        }
        ASSERT_NO_FATAL_FAILURE(game.Tap(kCollect));
    }
    // The hard currency among the gifts of days 3 to 7 comes to 40.
    EXPECT_EQ(game.Get<DataManager>().HardCurrency(), hardBefore + 5 + 10 + 25);
    // After day 7 the stored day returns to -1, the value it has before a first gift is taken, and
    // the week counter goes up.
    EXPECT_EQ(game.Get<DataManager>().CalendarDay(), -1);
    EXPECT_EQ(game.Get<DataManager>().CalendarWeek(), 1);
    // The new cycle shows at once: all days look empty before its first gift opens.
    for (const CalendarDayModel& day : Calendar(game).DayModels()) {
        EXPECT_EQ(day.DayView->CurrentLook(), CalendarItemModel::Look::Empty);
    }
    ASSERT_NO_FATAL_FAILURE(Restart(game, 86400));
    EXPECT_EQ(Calendar(game).CurrentCalendarItemIndex(), 0) << "day 1 again";
    EXPECT_TRUE(Calendar(game).IsGiftOpen());
}

TEST(Calendar, AVideoOpensTheNextDayAtOnceAndAFailedVideoChangesNothing) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.Tap(kOpen));
    // The advert cannot be shown, so the gift must stay open, nothing is paid and no day is
    // stored. The same gift can then still be taken without a video.
    game.Ads().SetOutcome(engine::NullAdsOutcome::FailToShow);
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectWithAds));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 5"));
    EXPECT_TRUE(Calendar(game).IsGiftOpen());
    EXPECT_EQ(game.Get<DataManager>().SoftCurrency(), 0);
    EXPECT_EQ(game.Get<DataManager>().CalendarDay(), -1);

    game.Ads().SetOutcome(engine::NullAdsOutcome::Complete);
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollect));
    // This button is offered only after the day's gift is taken, so the plain collection has to
    // come first.
    ASSERT_NO_FATAL_FAILURE(game.Tap(kNextDay));
    ASSERT_TRUE(game.AdvanceUntil([&] { return Calendar(game).IsGiftOpen(); }, 10));
    EXPECT_EQ(Calendar(game).CurrentCalendarItemIndex(), 1);
    EXPECT_EQ(game.Ads().LastPlacement(), "Calendar_Next_Day");
    // Leaving for an hour keeps it open: the count stays full until a gift is taken.
    ASSERT_NO_FATAL_FAILURE(Restart(game, kHour));
    EXPECT_TRUE(Calendar(game).IsGiftOpen());
    EXPECT_EQ(Calendar(game).CurrentCalendarItemIndex(), 1);
    // Ten hours are a full count. The video filled it, and the hour away does not raise it to 11.
    EXPECT_EQ(game.Get<DataManager>().CalendarTime(), 10);
}

TEST(Calendar, AClockSetBackNeverGrantsADay) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.Tap(kOpen));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollect));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kClose));
    // The restart command refuses a negative number, so the driver is called directly to set the
    // clock back three days.
    game.Driver().Restart(-3 * 86400.0);
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    // The count stops at zero and does not go negative while the clock stands before the
    // collection.
    EXPECT_EQ(game.Get<DataManager>().CalendarTime(), 0);
    EXPECT_FALSE(Calendar(game).IsGiftOpen());
    // Back to the true time and 5 hours on: only the 5 hours since the collection count, not
    // the days the clock was wrong.
    ASSERT_NO_FATAL_FAILURE(Restart(game, 3 * 86400 + 5 * kHour));
    EXPECT_EQ(game.Get<DataManager>().CalendarTime(), 5);
    EXPECT_FALSE(Calendar(game).IsGiftOpen());
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

TEST(Calendar, TheReminderMomentIsKeptToTheMillisecondAndResumedAfterARestart) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.Tap(kOpen));
    // The tap has to take no game time, as the stored moment is compared with the clock to the
    // millisecond on the next lines.
    ASSERT_NO_FATAL_FAILURE(game.TapNow(kCollect));
    const std::int64_t collected = game.Get<CalendarTimeManager>().CalendarRewardMilliseconds();
    EXPECT_EQ(collected, game.Driver().Scene().Engine().clock->UnixMilliseconds());
    // 18000 seconds are five of the ten hours.
    ASSERT_NO_FATAL_FAILURE(game.Do("restart 18000"));
    // The reminder is asked for again at start, for what is left of the ten hours.
    int seconds = -1;
    auto& again = game.Get<CalendarTimeManager>();
    // The start-up has already run by the time this subscribes, so the loading step is called once
    // more to make the request heard.
    again.CalendarReminderAction.Subscribe(
        [&](int h, int m, int s) { seconds = h * 3600 + m * 60 + s; });
    again.StartLoadCalendarTimeData();
    EXPECT_EQ(again.CalendarRewardMilliseconds(), collected);
    const std::int64_t elapsed =
        game.Driver().Scene().Engine().clock->UnixMilliseconds() - collected;
    // The rest is worked out in milliseconds and cut to whole seconds at the end: with 18000400
    // passed, 17999600 are left, which gives 17999.
    EXPECT_EQ(seconds, (10 * kHour * 1000 - elapsed) / 1000);
    // Leaves less than five seconds for what the start-up itself may take.
    EXPECT_GT(seconds, 5 * kHour - 5);
    EXPECT_FALSE(again.IsCalendarRewardReady);
}

}  // namespace
}  // namespace vc::test
