// What the calendar offers at start after a run that ended without writing its exit time (the
// game was killed): no first gift again and no absence counted twice.
#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/CalendarController.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"
#include "game/SO/CalendarDayDataSO.h"
#include "support/TestEngine.h"

namespace vc::test {
namespace {

TEST(CalendarStart, AKilledRunNeitherOffersTheFirstGiftAgainNorCountsAnAbsenceTwice) {
    struct Case {
        const char* name;
        int collectedDay;
        const char* lastExit;    // empty: never written
        double countedHoursAgo;  // < 0: never counted
        int hoursStored;
        double hoursSinceExit;
        int expectedHours;
        bool open;
    };
    const Case cases[] = {
        // The first run was killed right after day 1 was collected.
        {"killed after day 1", 0, "", -1.0, 0, 0.0, 0, false},
        // A first run killed before collecting still offers day 1.
        {"killed before day 1", -1, "", -1.0, 0, 0.0, 0, true},
        // Five hours were counted at the last start; the run then was killed two hours later.
        {"counted at the last start", 0, "exit", 2.0, 5, 7.0, 7, false},
        {"an ordinary absence", 0, "exit", -1.0, 5, 6.0, 11, true},
    };
    engine::Localization localization(engine::Localization::DefaultDirectory());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        engine::UITree tree;
        engine::TweenManager tweenManager;
        engine.Engine().ui = &tree;
        engine.Engine().tweens = &tweenManager;
        engine.Engine().localization = &localization;
        const engine::WallTime now = engine.Clock().Now();
        engine.Prefs().SetInt(DataManager::kCalendarDayKey, c.collectedDay);
        engine.Prefs().SetInt(DataManager::kCalendarCollectedTimeKey, c.hoursStored);
        if (std::string_view(c.lastExit) == "exit") {
            engine.Prefs().SetString(DataManager::kLastExitKey,
                                     now.AddSeconds(-c.hoursSinceExit * 3600).ToIso8601());
        }
        if (c.countedHoursAgo >= 0.0) {
            engine.Prefs().SetString(CalendarController::kCountedUntilKey,
                                     now.AddSeconds(-c.countedHoursAgo * 3600).ToIso8601());
        }
        GameScene game(engine.Engine());
        game.Begin();
        auto& calendar = *game.Get<CalendarController>();
        EXPECT_EQ(game.Get<DataManager>()->CalendarTime(), c.expectedHours);
        EXPECT_EQ(calendar.IsGiftOpen(), c.open);
        if (c.open) {
            EXPECT_EQ(calendar.CurrentCalendarItemIndex(), c.collectedDay + 1);
        }
    }
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

TEST(CalendarContent, BrokenDaysAreLeftOutAndAnEmptyListOffersNothing) {
    auto content = CalendarDayDataSO::ParseContent(R"({"calendarRewardResetHours": 0, "days": [
        {"reward": "SoftCurrency", "count": 100},
        {"reward": "Diamonds", "count": 5},
        {"reward": "HardCurrency", "count": 0},
        {"reward": "HardCurrency", "count": 3, "sprite": "gift"}]})",
                                                   "test");
    ASSERT_EQ(content.days.size(), 2u);
    EXPECT_EQ(content.days[1].RewardEnum(), RewardEnum::HardCurrency);
    EXPECT_EQ(content.days[1].RewardSprite(), "gift");
    EXPECT_EQ(content.calendarRewardResetHours, 10) << "an hour count of 0 is refused";
    EXPECT_TRUE(CalendarDayDataSO::ParseContent(R"({"days": []})", "test").days.empty());
    EXPECT_TRUE(CalendarDayDataSO::ParseContent("not json", "test").days.empty());
    EXPECT_EQ(CalendarDayDataSO::LoadContent(CalendarDayDataSO::DefaultContentPath()).days.size(),
              7u);
}

}  // namespace
}  // namespace vc::test
