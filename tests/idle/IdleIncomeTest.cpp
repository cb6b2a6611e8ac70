/*
 * Follows idle income through whole sessions on IdleFixture: Play leaves saved videos behind, Boot
 * loads them, and Advance runs the timer, which pays once per second of game time. Rows of a table
 * share one storage, so the tests compare differences in currency and end each session before the
 * next begins.
 */
#include <gtest/gtest.h>

#include "game/RemoteConfig/RemoteConfigManager.h"
#include "idle/IdleFixture.h"

namespace vc::test {
namespace {

using IdleIncomeTest = IdleFixture;

TEST_F(IdleIncomeTest, NewChannelEarnsNothingUntilItsFirstVideo) {
    Boot();
    // A new save already counts one video, so a total above zero must not be enough to start the
    // timer.
    ASSERT_EQ(dm->TotalRecordedVideos(), 1);
    Advance(5);
    EXPECT_FALSE(idle->IsIdleTimerRunning());
    EXPECT_EQ(dm->SoftCurrency(), 0.0);

    dm->CompleteRecordVideo(24);
    EXPECT_TRUE(idle->IsIdleTimerRunning());
    const double perTick = idle->TotalAccural();
    ASSERT_GT(perTick, 0.0);
    Advance(3);
    EXPECT_DOUBLE_EQ(dm->SoftCurrency(), 3 * perTick);

    dm->CompleteRecordVideo(24);  // a second video recomputes, never starts a second timer
    Advance(1);
    EXPECT_DOUBLE_EQ(dm->SoftCurrency(), 3 * perTick + idle->TotalAccural());
}

TEST_F(IdleIncomeTest, SubscriberRemainderDropsItsFraction) {
    struct Case {
        double income;
        int ticks;
        double subscribers;
    };
    // 10 soft per subscriber: 2.5 pays one every fourth tick; 15 pays one each tick, not 1.5.
    const Case cases[] = {{2.5, 3, 0}, {2.5, 4, 1}, {2.5, 8, 2}, {15, 3, 3}, {10, 2, 2}};
    for (const Case& c : cases) {
        // One finished video makes the timer run from Boot.
        Play(1);
        Boot();
        ASSERT_TRUE(idle->IsIdleTimerRunning());
        // Set after Boot, so the income computed during loading does not replace it.
        idle->SetTotalAccrual(c.income);
        const double soft = dm->SoftCurrency();
        const double subscribers = dm->SubscribersCurrency();
        Advance(c.ticks);
        EXPECT_DOUBLE_EQ(dm->SoftCurrency() - soft, c.income * c.ticks) << c.income;
        EXPECT_DOUBLE_EQ(dm->SubscribersCurrency() - subscribers, c.subscribers)
            << c.income << " x " << c.ticks;
        // Play opens its own DataManager on the same storage, so this session has to end first.
        Quit();
    }
}

// Each recent video adds a tenth, and the count stops at 10: nine give 1.9, ten give 2.0, and the
// eleventh, in the last row, changes nothing.
TEST_F(IdleIncomeTest, TickPaysTheRelevanceFactor) {
    struct Case {
        int moreVideos;
        int recent;
        double factor;
    };
    // One storage for all rows: the recent videos add up.
    const Case cases[] = {{1, 1, 1.1}, {8, 9, 1.9}, {1, 10, 2.0}, {1, 10, 2.0}};
    for (const auto& [moreVideos, recent, factor] : cases) {
        Play(moreVideos);
        Boot();
        ASSERT_EQ(idle->ChannelRelevance(), recent);
        const double soft = dm->SoftCurrency();
        Advance(1);
        const double base = RemoteConfigManager::GetConfigProgressData().idleBaseIncome;
        EXPECT_NEAR(dm->SoftCurrency() - soft, factor * (idle->RoomItemsFactor() + base), 1e-9)
            << recent;
        Quit();
    }
}

TEST_F(IdleIncomeTest, ExpiredVideosStopCountingAtLoad) {
    Play(2, 1);  // both count for one hour
    Play(1, 48);
    // Two hours outlast the one-hour videos but not the 48-hour one.
    Away(2 * 3600);
    Boot();
    EXPECT_EQ(idle->ChannelRelevance(), 1);
    EXPECT_EQ(dm->RelevantVideos().size(), 1u);
    Quit();
    t.ReopenStorage();
    Boot();  // the pruned list was saved
    EXPECT_EQ(dm->RelevantVideos().size(), 1u);
}

TEST_F(IdleIncomeTest, TrendsShowFullRelevanceWithoutChangingTheIncome) {
    Play(2);
    Boot();
    const double perTick = idle->TotalAccural();
    // Two videos count as 2 until this call; it lifts the relevance to 10 but leaves the income
    // per tick alone.
    idle->SetTrendsOn();
    EXPECT_EQ(idle->ChannelRelevance(), 10);
    EXPECT_EQ(idle->TotalAccural(), perTick);
}

}  // namespace
}  // namespace vc::test
