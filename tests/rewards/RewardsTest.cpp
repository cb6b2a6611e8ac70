/*
 * Pins down the game's economy: video lengths, views and subscribers, equipment and image prices,
 * and idle income. The balance tables are static state in RemoteConfigManager, so the fixture
 * resets them before and after each test. Recorded videos in DataManager feed the relevance that
 * IdleManager computes, and RewardCalculator combines the idle income with the last video length
 * and the view multiplier. The last test feeds in broken balance values and checks that the
 * results stay usable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/log/Log.h"
#include "game/GameScene.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/Utils/RewardCalculator.h"
#include "support/TestEngine.h"

namespace vc {
namespace {

// Lets a test fix the income per tick, which the income timer's handlers set in the game.
class FixedIncomeIdleManager : public IdleManager {
public:
    // Stands in for the income that CalculateTotalAccrual would produce, so reward tests can use
    // round numbers without equipment or timers.
    void SetTotalAccrual(double value) { _totalAccrual = value; }
};

// A started DataManager with the default balance, an IdleManager reading it and a calculator
// reached through the scene.
class RewardsTest : public ::testing::Test {
protected:
    RewardsTest() {
        // Comes before the DataManager starts, so that it begins with default tables even if an
        // earlier test edited them.
        RemoteConfigManager::ResetClassState();
        dm.SetEngine(&t.Engine());
        dm.Awake();
        dm.Start();
        idle.Bind({.data = dm, .ads = ads});
        calculator.Bind({.idle = idle});
    }
    ~RewardsTest() override { RemoteConfigManager::ResetClassState(); }

    RewardCalculator& Calc() { return *RewardCalculator::Instance(); }
    void RecordVideos(int count) {
        for (int i = 0; i < count; ++i) {
            dm.CompleteRecordVideo(24);
        }
    }

    test::TestEngine t;
    DataManager dm;
    AdsManager ads;
    FixedIncomeIdleManager idle;
    RewardCalculator calculator;
    GameScene scene{t.Engine()};  // destroyed before the components it holds
};

TEST_F(RewardsTest, InstanceResolvesThroughTheCurrentScene) {
    EXPECT_EQ(RewardCalculator::Instance(), scene.Get<RewardCalculator>());
    EXPECT_NE(RewardCalculator::Instance(), nullptr);
}

// A plain TEST without the fixture, so no GameScene is alive and there is nothing to resolve
// through.
TEST(RewardCalculatorInstance, NoSceneNoCalculator) {
    EXPECT_EQ(RewardCalculator::Instance(), nullptr);
}

TEST_F(RewardsTest, VideoLengths) {
    // Length grows more slowly than the video number: 34 seconds for the first, but 1193 for the
    // hundredth, about 12 per video.
    const std::pair<int, int> cases[] = {{1, 34},  {2, 58},   {3, 80},
                                         {5, 119}, {10, 203}, {100, 1193}};
    for (auto [video, seconds] : cases) {
        EXPECT_EQ(calculator.CalculateVideoLength(video), seconds) << video;
    }
    // An infinite exponent: still a video of at least one second.
    RemoteConfigManager::GetConfigVideoLenghtsData().smothTail = 0.0f;
    // The infinite result is capped at INT_MAX; converting it straight to an int would be
    // undefined behaviour.
    EXPECT_EQ(calculator.CalculateVideoLength(1), INT_MAX);
}

TEST_F(RewardsTest, ViewCountMultiplierBelowTwoIsOne) {
    for (auto [set, stored] : {std::pair{0, 1}, {1, 1}, {-3, 1}, {2, 2}, {3, 3}}) {
        calculator.SetViewCountMultiplier(set);
        EXPECT_EQ(calculator.ViewCountMultiplier(), stored) << set;
    }
}

TEST_F(RewardsTest, VideoRewardUsesTheLastLengthAndRelevance) {
    idle.SetTotalAccrual(10);
    // This call also stores the length for the rewards below: 10 * 34 / 10 * 1.1 + 100 = 137.4
    // views, and a tenth of that in subscribers.
    ASSERT_EQ(calculator.CalculateVideoLength(1), 34);
    EXPECT_DOUBLE_EQ(calculator.CalculateViews(), 137.4);  // no recent videos: R = 1
    EXPECT_DOUBLE_EQ(calculator.CalculateSubscribers(), 13.74);

    calculator.SetViewCountMultiplier(2);
    EXPECT_DOUBLE_EQ(calculator.CalculateViews(), 274.8);
    EXPECT_DOUBLE_EQ(calculator.CalculateSubscribers(), 13.74);  // unmultiplied

    RecordVideos(3);
    calculator.SetViewCountMultiplier(1);
    // Called for its side effect: the stored length becomes 203. With three recorded videos the
    // factor is 1.3, so the views are 263.9 + 100 = 363.9.
    calculator.CalculateVideoLength(10);
    EXPECT_DOUBLE_EQ(calculator.CalculateViews(), 10.0 * 203 / 10 * 1.3 + 100);
}

TEST_F(RewardsTest, EquipmentPrices) {
    // Each is the item's starting price times 1.11 at level 1, for example 84 * 1.11 = 93.24. The
    // level is the exponent, so level 2 multiplies by 1.11 twice.
    const double livingRoom[] = {93.24, 226.44, 364.08, 501.72, 634.92};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(calculator.CalculateRoomItemUpgrade(1, i, RoomEnum::LivingRoom), livingRoom[i],
                    1e-9)
            << i;
    }
    EXPECT_NEAR(calculator.CalculateRoomItemUpgrade(2, 0, RoomEnum::LivingRoom), 84 * 1.11 * 1.11,
                1e-9);
    EXPECT_NEAR(calculator.CalculateRoomItemUpgrade(1, 3, RoomEnum::DanceRoom), 33600 * 1.1, 1e-6);
}

TEST_F(RewardsTest, EquipmentIncome) {
    EXPECT_EQ(calculator.CalculateRoomItemSoftImpact(3, 2, RoomEnum::LivingRoom), 9.0);
    // Level first, then the zero-based item index: this is the fifth item at level 1.
    EXPECT_EQ(calculator.CalculateRoomItemSoftImpact(1, 4, RoomEnum::SportRoom), 33.0);
    EXPECT_EQ(calculator.CalculateRoomItemSoftImpact(2, 0, RoomEnum::MusicRoom), 800.0);
}

TEST_F(RewardsTest, MissingBalanceEntriesYieldZero) {
    struct Case {
        int index;
        RoomEnum room;
    };
    // One past the last living-room item, a negative index, an item the dance room lacks and a
    // room without an entry.
    const Case cases[] = {{5, RoomEnum::LivingRoom},
                          {-1, RoomEnum::LivingRoom},
                          {4, RoomEnum::DanceRoom},
                          {0, RoomEnum::GameRoom}};
    for (const Case& c : cases) {
        // A fresh capture for each case, so the count of two below means one message from each of
        // the two calls.
        engine::LogCapture log;
        EXPECT_EQ(calculator.CalculateRoomItemUpgrade(1, c.index, c.room), 0.0);
        EXPECT_EQ(calculator.CalculateRoomItemSoftImpact(1, c.index, c.room), 0.0);
        EXPECT_EQ(log.Count(EnumName(c.room)), 2) << EnumName(c.room) << " " << c.index;
    }
}

TEST_F(RewardsTest, KitchenIncomeReportsTheGameCompleted) {
    int reported = 0;
    calculator.GameFullyCompletedHook = [&] { ++reported; };
    // Working out a kitchen item's income is itself the trigger; no purchase is needed. The
    // living-room call that follows must not report again.
    calculator.CalculateRoomItemSoftImpact(1, 0, RoomEnum::Kitchen);
    calculator.CalculateRoomItemSoftImpact(1, 0, RoomEnum::LivingRoom);
    EXPECT_EQ(reported, 1);
}

TEST_F(RewardsTest, ImagePrices) {
    // The prices follow base * (1 + 0.75 * level) * 1.15^level: at level 2, 100 * 2.5 * 1.3225 =
    // 330.625.
    const std::pair<int, double> cases[] = {{0, 100.0}, {1, 201.25}, {2, 330.62}, {10, 3438.72}};
    for (auto [level, price] : cases) {
        EXPECT_NEAR(calculator.CalculateUpgrade(level, 100), price, 0.01) << level;
    }
}

TEST_F(RewardsTest, RelevanceFactorByRecentVideos) {
    // Indexed by the number of recorded videos. None and one both give 1.1, because the factor is
    // 1 + R / 10 and R is at least 1.
    const double factors[] = {1.1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0};
    for (int videos = 0; videos <= 10; ++videos) {
        if (videos > 0) {
            // Each pass adds one video to those already recorded, so the count matches the loop
            // variable.
            RecordVideos(1);
        }
        // Base income 1 and no equipment: the income is the factor itself.
        EXPECT_DOUBLE_EQ(idle.CalculateTotalAccrual(), factors[videos]) << videos;
        EXPECT_EQ(idle.ChannelRelevance(), videos);
    }
}

TEST_F(RewardsTest, RelevanceIsAtLeastOne) {
    EXPECT_EQ(idle.CalculateRelevance(), 1.0);
    // ChannelRelevance keeps the raw count, while the value returned above is raised to at least
    // 1.
    EXPECT_EQ(idle.ChannelRelevance(), 0);
    RecordVideos(3);
    EXPECT_EQ(idle.CalculateRelevance(), 3.0);
    EXPECT_EQ(idle.ChannelRelevance(), 3);
}

TEST_F(RewardsTest, IncomeSumsTheEquipmentOfEveryUnlockedRoom) {
    dm.AddCurrecy(1e6, CurrencyEnum::Soft);
    // The sport room has to be opened explicitly, whereas the living room takes equipment without
    // that step.
    dm.UnlockRoom(RoomEnum::SportRoom);
    dm.UnlockEquipmentItem(0, RoomEnum::LivingRoom, CurrencyEnum::Soft,
                           EquipmentEnum::Room_1_Item_1, 0);
    dm.UpgradeEquipmentItem(0, RoomEnum::LivingRoom, CurrencyEnum::Soft,
                            EquipmentEnum::Room_1_Item_1);  // 1 × 2
    dm.UnlockEquipmentItem(0, RoomEnum::LivingRoom, CurrencyEnum::Soft,
                           EquipmentEnum::Room_1_Item_5, 4);  // 5 × 1
    dm.UnlockEquipmentItem(0, RoomEnum::SportRoom, CurrencyEnum::Soft, EquipmentEnum::Room_2_Item_2,
                           1);  // 23 × 1
    // Ten videos bring the relevance factor to 2.0.
    RecordVideos(10);

    // Equipment gives 2 + 5 + 23 = 30, plus the base income of 1, times 2.0, which is 62 per
    // second. RoomItemsFactor is read afterwards and holds the sum before the base and the factor.
    EXPECT_DOUBLE_EQ(idle.CalculateTotalAccrual(), 2.0 * (30 + 1));
    EXPECT_EQ(idle.RoomItemsFactor(), 30.0);
    // Half an hour is 1800 seconds, so 1800 * 62 = 111600.
    EXPECT_DOUBLE_EQ(idle.CalculateIncomeByHours(0.5), 0.5 * 3600 * 62);
}

// Whatever the tables hold (the remote values are vetted, this is the second line): a video
// takes at least a second and nothing pays, earns or costs a negative or non-finite amount.
TEST_F(RewardsTest, HostileBalanceNeverGoesBelowZeroOrNotANumber) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::function<void()> apply;
    };
    // Looked up at each use: resetting the tables replaces them.
    auto lengths = [] { return &RemoteConfigManager::GetConfigVideoLenghtsData(); };
    auto living = [] {
        return &RemoteConfigManager::ConfigUpgradesDataDict().at(RoomEnum::LivingRoom);
    };
    const Case cases[] = {
        {"zero tail", [&] { lengths()->smothTail = 0.0f; }},
        {"negative front", [&] { lengths()->scarpFront = -100.0f; }},
        {"huge negative balancer", [&] { lengths()->initialBalancer = -1e30f; }},
        {"front not a number", [&] { lengths()->scarpFront = static_cast<float>(nan); }},
        {"negative price", [&] { living()->itemInitiallPrice[0] = -84.0; }},
        {"price factor not a number", [&] { living()->itemPriceCoeff[0] = nan; }},
        {"price overflows", [&] { living()->itemPriceCoeff[0] = 1e300; }},
        {"negative income", [&] { living()->itemViewCoeff[0] = -5.0; }},
        {"endless income", [&] { living()->itemViewMult[0] = inf; }},
        {"negative income per tick", [&] { idle.SetTotalAccrual(-1e6); }},
        {"income per tick not a number", [&] { idle.SetTotalAccrual(nan); }},
    };
    auto usable = [](double value) { return std::isfinite(value) && value >= 0.0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case's edits, so that each case breaks exactly one value. The new
        // edit has to come after this reset, or it would be lost.
        RemoteConfigManager::ResetClassState();
        idle.SetTotalAccrual(10);
        c.apply();
        for (int video : {1, 2, 1000, INT_MAX}) {
            // Must run before the two reward checks, which use the length stored by this call.
            EXPECT_GE(calculator.CalculateVideoLength(video), 1) << video;
            EXPECT_TRUE(usable(calculator.CalculateViews()));
            EXPECT_TRUE(usable(calculator.CalculateSubscribers()));
        }
        // At level 100000 even the default growth of 1.11 per level overflows a double, so the
        // price limit is tested in every case and not just in those that edit prices.
        for (int level : {0, 1, 50, 100000}) {
            const double price =
                calculator.CalculateRoomItemUpgrade(level, 0, RoomEnum::LivingRoom);
            // A price must also be above zero, or an upgrade would be free; income and rewards may
            // be zero.
            EXPECT_TRUE(usable(price) && price > 0.0) << level;
            EXPECT_TRUE(
                usable(calculator.CalculateRoomItemSoftImpact(level, 0, RoomEnum::LivingRoom)))
                << level;
            EXPECT_TRUE(usable(calculator.CalculateUpgrade(level, -100.0))) << level;
        }
    }
}

}  // namespace
}  // namespace vc
