/*
 * Checks the numbers behind equipment: upgrade thresholds, card progress, item prices, the room
 * step and the formulas for price and income. The first tests build their objects from literals.
 * The EquipmentBalanceTest cases load the content from its default path and compare
 * EquipmentBalance with RewardCalculator, with fixed figures or with the content's own entries.
 * They edit the static tables of RemoteConfigManager in place and expect the next call on _balance
 * to see the edit, so the tables are reset around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/SO/EquipmentContent.h"
#include "game/SO/ItemUpgradeLevelsSO.h"
#include "game/SO/RoomEquipmentDataSO.h"
#include "game/UI/Models/EquipmentUIModel.h"
#include "game/Utils/EquipmentBalance.h"
#include "game/Utils/RewardCalculator.h"

namespace vc {
namespace {

// One row of the threshold table: a level, then the stage index, next threshold and previous
// threshold expected for it.
struct LevelCase {
    int level;
    int index;
    int next;
    int previous;
};

TEST(ItemUpgradeLevels, ThresholdsOfTwoFiveTen) {
    const ItemUpgradeLevelsSO levels({2, 5, 10});
    // The index counts the thresholds already reached: level 4 has passed only 2, so it has index
    // 1, next 5 and previous 2. Below the first threshold the previous one is 0; from level 10 on,
    // next and previous are both 10.
    for (const LevelCase& c : {LevelCase{1, 0, 2, 0}, LevelCase{2, 1, 5, 2}, LevelCase{4, 1, 5, 2},
                               LevelCase{5, 2, 10, 5}, LevelCase{7, 2, 10, 5},
                               LevelCase{10, 3, 10, 10}, LevelCase{25, 3, 10, 10}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(levels.GetUpgradeIndex(c.level), c.index);
        EXPECT_EQ(levels.GetUpgradeLevel(c.level), c.next);
        EXPECT_EQ(levels.GetPreviousUpgradeLevel(c.level), c.previous);
    }
}

TEST(ItemUpgradeLevels, CardBarTowardsTheNextStage) {
    const ItemUpgradeLevelsSO levels({2, 5, 10});
    using Card = BaseUpgradeItemUIModel<EquipmentEnum, EquipmentItemData>;
    EXPECT_FLOAT_EQ(Card::ProgressOf(levels, 5), 0.0f);
    // Level 7 lies between thresholds 5 and 10, so the bar shows (7 - 5) / (10 - 5) = 0.4. Past
    // the last threshold the result is no plain clamp: 12 gives a full bar and 20 an empty one.
    EXPECT_FLOAT_EQ(Card::ProgressOf(levels, 7), 0.4f);
    EXPECT_FLOAT_EQ(Card::ProgressOf(levels, 12), 1.0f);
    EXPECT_FLOAT_EQ(Card::ProgressOf(levels, 20), 0.0f);
}

TEST(EquipmentItem, PricesSetAtRunTimeAskFiveHard) {
    EquipmentItemData item(EquipmentEnum::Room_1_Item_1, "x");
    item.SetUnlockPrice(93.24);
    item.SetItemPrice(226.44);
    // The Hard cost stays 5 whatever prices were set, while Soft and Subcrisbers return the set
    // price unchanged.
    EXPECT_DOUBLE_EQ(item.GetUnlockCost(CurrencyEnum::Hard), 5.0);
    EXPECT_DOUBLE_EQ(item.GetUpgradeCost(CurrencyEnum::Hard), 5.0);
    EXPECT_DOUBLE_EQ(item.GetUnlockCost(CurrencyEnum::Soft), 93.24);
    EXPECT_DOUBLE_EQ(item.GetUpgradeCost(CurrencyEnum::Subcrisbers), 226.44);
}

TEST(EquipmentItem, RoomStepIsTwoOverFactorTimesItems) {
    std::vector<EquipmentItemData> four(4);
    // 2 / (0.5 * 4) = 1.0 here, and 2 / (1.0 * 5) = 0.4 for the five items below. Only the number
    // of items matters, so default-built ones will do.
    EXPECT_FLOAT_EQ(RoomEquipmentDataSO(RoomEnum::LivingRoom, 0.5f, four).RoomUpgradeStep(), 1.0f);
    std::vector<EquipmentItemData> five(5);
    EXPECT_FLOAT_EQ(RoomEquipmentDataSO(RoomEnum::LivingRoom, 1.0f, five).RoomUpgradeStep(), 0.4f);
}

class EquipmentBalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RemoteConfigManager::ResetClassState();
        // A fatal failure in SetUp keeps the test body from running, so no case works on content
        // that failed to load.
        ASSERT_TRUE(EquipmentContent::Load(EquipmentContent::DefaultPath(), _content));
        // The content's numbers become the fallback that _balance uses where a table entry is
        // missing or unusable.
        _balance = EquipmentBalance(_content.fallbackBalance);
    }
    // The tables are static and outlive the fixture; without this reset an edit would leak into
    // later tests of the same process.
    void TearDown() override { RemoteConfigManager::ResetClassState(); }

    EquipmentContent _content;
    EquipmentBalance _balance;
};

TEST_F(EquipmentBalanceTest, DefaultsFollowTheFormulas) {
    RewardCalculator calculator;
    for (RoomEnum room :
         {RoomEnum::LivingRoom, RoomEnum::SportRoom, RoomEnum::DanceRoom, RoomEnum::MusicRoom}) {
        for (int index = 0; index < 4; ++index) {
            for (int level : {1, 2, 9, 40}) {
                EXPECT_DOUBLE_EQ(_balance.CalculateRoomItemUpgrade(level, index, room),
                                 calculator.CalculateRoomItemUpgrade(level, index, room));
                EXPECT_DOUBLE_EQ(_balance.CalculateRoomItemSoftImpact(level, index, room),
                                 calculator.CalculateRoomItemSoftImpact(level, index, room));
            }
        }
    }
    // Fixed figures catch a change that shifts both classes alike, which the comparison above
    // would let through. Index 4 also lies outside that loop.
    EXPECT_NEAR(_balance.CalculateRoomItemUpgrade(1, 0, RoomEnum::LivingRoom), 93.24, 1e-9);
    EXPECT_NEAR(_balance.CalculateRoomItemUpgrade(1, 4, RoomEnum::LivingRoom), 634.92, 1e-9);
}

// A broken remote entry falls back to the content's value for that entry only.
TEST_F(EquipmentBalanceTest, UnsoundEntriesFallBackOneByOne) {
    // Being constexpr, both values can be read inside the lambdas without a capture; a lambda with
    // captures would not convert to the function pointer in Case.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        void (*spoil)(ConfigUpgradesData&);
    };
    // The edits hit item 3 of the room, the one queried below; the short list keeps only items 0
    // and 1.
    const Case cases[] = {
        {"short list", [](ConfigUpgradesData& u) { u.itemInitiallPrice.resize(2); }},
        {"zero price", [](ConfigUpgradesData& u) { u.itemInitiallPrice[3] = 0.0; }},
        {"negative price", [](ConfigUpgradesData& u) { u.itemInitiallPrice[3] = -84.0; }},
        {"NaN coefficient", [](ConfigUpgradesData& u) { u.itemPriceCoeff[3] = nan; }},
        {"infinite income", [](ConfigUpgradesData& u) { u.itemViewCoeff[3] = inf; }},
        {"negative income", [](ConfigUpgradesData& u) { u.itemViewMult[3] = -1.0; }},
    };
    // Read before any table is spoiled. The checks in the loop hold only because the content gives
    // the same numbers for this item.
    const double price = _balance.CalculateRoomItemUpgrade(3, 3, RoomEnum::LivingRoom);
    const double income = _balance.CalculateRoomItemSoftImpact(3, 3, RoomEnum::LivingRoom);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the row from clean tables, so that the damage of one case does not pile up on the
        // next.
        RemoteConfigManager::ResetClassState();
        c.spoil(RemoteConfigManager::ConfigUpgradesDataDict()[RoomEnum::LivingRoom]);
        EXPECT_DOUBLE_EQ(_balance.CalculateRoomItemUpgrade(3, 3, RoomEnum::LivingRoom), price);
        EXPECT_DOUBLE_EQ(_balance.CalculateRoomItemSoftImpact(3, 3, RoomEnum::LivingRoom), income);
        // The sound entries of the room still come from the table.
        RemoteConfigManager::ConfigUpgradesDataDict()[RoomEnum::LivingRoom].itemInitiallPrice[0] =
            1000.0;
        // Level 0 applies no growth, so the result is the bare initial price, the 1000 just
        // written.
        EXPECT_NEAR(_balance.CalculateRoomItemUpgrade(0, 0, RoomEnum::LivingRoom), 1000.0, 1e-9);
    }
}

TEST_F(EquipmentBalanceTest, ARoomMissingFromTheTablesUsesItsContent) {
    // Guards the premise with contains, because operator[] would insert the room and spoil the
    // test.
    ASSERT_FALSE(RemoteConfigManager::ConfigUpgradesDataDict().contains(RoomEnum::Kitchen));
    const ConfigUpgradesData& kitchen = _content.fallbackBalance.at(RoomEnum::Kitchen);
    // At level 1 the coefficient is applied exactly once to the initial price.
    EXPECT_DOUBLE_EQ(_balance.CalculateRoomItemUpgrade(1, 0, RoomEnum::Kitchen),
                     kitchen.itemInitiallPrice[0] * kitchen.itemPriceCoeff[0]);
    EXPECT_GT(_balance.CalculateRoomItemSoftImpact(1, 0, RoomEnum::Kitchen), 0.0);
}

TEST_F(EquipmentBalanceTest, NoItemIsEverFree) {
    // Fifty multiplications by 1e-300 underflow to zero, yet the price must not drop below 1. The
    // 1e300 case below overflows the other way and must still give a finite price.
    RemoteConfigManager::ConfigUpgradesDataDict()[RoomEnum::LivingRoom].itemPriceCoeff[1] = 1e-300;
    EXPECT_GE(_balance.CalculateRoomItemUpgrade(50, 1, RoomEnum::LivingRoom), 1.0);
    RemoteConfigManager::ConfigUpgradesDataDict()[RoomEnum::LivingRoom].itemPriceCoeff[2] = 1e300;
    EXPECT_TRUE(std::isfinite(_balance.CalculateRoomItemUpgrade(50, 2, RoomEnum::LivingRoom)));
    // An item neither the tables nor the content know is out of reach, never free.
    EXPECT_GE(_balance.CalculateRoomItemUpgrade(1, 7, RoomEnum::GameRoom), 1.0e9);
    EXPECT_DOUBLE_EQ(_balance.CalculateRoomItemSoftImpact(1, 7, RoomEnum::GameRoom), 0.0);
}

}  // namespace
}  // namespace vc
