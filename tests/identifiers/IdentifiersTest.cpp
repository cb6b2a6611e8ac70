/*
 * Pins small building blocks of the game: links between enumerations, enum numbers and names, list
 * helpers, a rotating pool and a float range. The enum tests hold sample members to fixed values,
 * so a renumbered or retagged one fails here. The remaining tests show the order in which helpers
 * return items and what they give back when empty or out of range.
 */
#include <gtest/gtest.h>

#include "game/Enums/BoostersEnum.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/UIPanelEnum.h"
#include "game/Extensions/EnumExtention.h"
#include "game/Extensions/ListExtention.h"
#include "game/Extensions/Range.h"
#include "game/Utils/EnqueuePoolData.h"

using namespace vc;

TEST(EnumExtention, GetComparisonFindsTheTagOfTheTargetEnumeration) {
    using A = AchievementEventEnum;
    // The type of the second argument selects the enumeration to look in; for Games the result
    // equals that argument.
    EXPECT_EQ(EnumExtention::GetComparison(TopicEnum::Games, A::Default), A::Default);
    EXPECT_EQ(EnumExtention::GetComparison(TopicEnum::Sport_Cardio, A::Default), A::RecordCardio);
    EXPECT_EQ(EnumExtention::GetComparison(RoomEnum::MagicRoom, A::Default),
              A::UpgradeTricksJokesRoom);
    EXPECT_EQ(EnumExtention::GetComparison(EquipmentEnum::Room_4_Item_5, A::Default),
              A::UpgradeItemMicro);
    EXPECT_EQ(EnumExtention::GetComparison(WardrobeCatergoryEnum::Glasses, A::Default),
              A::BuyWardrobeGlassesItems);
}

TEST(EnumExtention, GetComparisonOfFindsTheTaggedMember) {
    using B = BackSoundEnum;
    // Works the other way round from GetComparison: the result is the member of the second
    // argument's enumeration that is tagged with the first. RecordCardio therefore leads back to
    // Sport_Cardio.
    EXPECT_EQ(EnumExtention::GetComparisonOf(TopicEnum::Vlog, B::MainTheme), B::MainTheme);
    EXPECT_EQ(EnumExtention::GetComparisonOf(TopicEnum::Game_Console, B::MainTheme), B::Room_6_PS5);
    EXPECT_EQ(EnumExtention::GetComparisonOf(TopicEnum::Room_Collab, B::MainTheme), B::Room_Collab);
    EXPECT_EQ(EnumExtention::GetComparisonOf(AchievementEventEnum::RecordCardio, TopicEnum::None),
              TopicEnum::Sport_Cardio);
}

TEST(Enums, NumbersAndNamesAreStable) {
    EXPECT_EQ(EnumToInt(EquipmentEnum::Room_4_Item_6), 21);
    EXPECT_EQ(EnumToInt(EquipmentEnum::Room_5_Item_5), 26);
    EXPECT_EQ(EnumToInt(UIPanelEnum::ZooShop), 23);
    EXPECT_EQ(EnumToInt(BoostersEnum::DoubleForce_Video), 11);
    EXPECT_EQ(EnumToInt(AchievementEventEnum::BuyWardrobeShoesItems), 57);
    EXPECT_EQ(EnumName(TopicEnum::Culinary_Shaking), "Culinary_Shaking");
    EXPECT_EQ(EnumParse<RoomEnum>("Kitchen"), RoomEnum::Kitchen);
    // Parsing takes a member's name or its number, but a number that no member has, such as 42,
    // gives no value, and neither does empty text.
    EXPECT_EQ(EnumParse<RoomEnum>("4"), RoomEnum::MusicRoom);
    EXPECT_FALSE(EnumParse<RoomEnum>("42").has_value());
    EXPECT_FALSE(EnumParse<RoomEnum>("").has_value());
}

namespace {
// A minimal item with a Key(); the id tells apart two items that share a key.
struct Keyed {
    char key;
    int id;
    char Key() const { return key; }
};
}  // namespace

TEST(ListExtention, DictKeepsFirstAndStacksPopInTheRightOrder) {
    std::vector<Keyed> items{{'A', 1}, {'B', 2}, {'A', 3}};
    std::map<char, Keyed> dict;
    ListExtention::ConvertToDict(items, dict);
    EXPECT_EQ(dict.size(), 2u);
    // 'A' occurs twice, with ids 1 and 3; the first stays and the later one is dropped, which
    // leaves two entries.
    EXPECT_EQ(dict.at('A').id, 1);
    EXPECT_EQ(ListExtention::Get(items, 'B').id, 2);
    EXPECT_EQ(ListExtention::CountOf(std::vector<int>{1, 2, 1}, 1), 2);
    auto stack = ListExtention::ToStack(std::vector<int>{1, 2, 3});
    // Pushed in list order, the last element is on top; ToRevStack puts the first on top, so
    // popping it follows the list.
    EXPECT_EQ(stack.top(), 3);
    auto rev = ListExtention::ToRevStack(std::vector<int>{1, 2, 3});
    EXPECT_EQ(rev.top(), 1);
}

TEST(EnqueuePoolData, RotatesAndHandlesEmpty) {
    EnqueuePoolData<int> pool({1, 2, 3});
    std::vector<int> got;
    got.reserve(5);
    for (int i = 0; i < 5; ++i) {
        // A fetched object goes to the back of the queue, so the fourth call returns 1 again and
        // the length stays 3.
        got.push_back(pool.GetPoolObject());
    }
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(pool.GetLength(), 3);
    pool.ClearQueue();
    // An empty pool hands out a default value, 0 for int, instead of failing.
    EXPECT_EQ(pool.GetPoolObject(), 0);
    EXPECT_EQ(pool.DequeueItem(), 0);
}

TEST(Range, LerpClampsAndRevLerpRunsBackwards) {
    Range r(2.0f, 4.0f);
    // 1.5 is clamped to 1 and gives the upper end; 0.5 gives 2 + 0.5 * (4 - 2) = 3. RevLerp starts
    // from 4 and ends at 2.
    EXPECT_FLOAT_EQ(r.Lerp(1.5f), 4.0f);
    EXPECT_FLOAT_EQ(r.Lerp(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(r.RevLerp(0.0f), 4.0f);
    EXPECT_FLOAT_EQ(r.RevLerp(1.0f), 2.0f);
}
