/*
 * Runs one DataManager operation per table row and checks two effects: the exact sequence of
 * events it raises and whether it stores a new revision of the player document. The test body
 * builds the same starting state for each row, notes the revision, attaches the event log, runs
 * the row's operation and compares. The order matters, since the setup itself raises events and
 * saves. A row with no events and no save also shows that a refused purchase took no money,
 * because a charge would raise a currency update.
 */
#include <gtest/gtest.h>

#include <functional>

#include "datamanager/DataManagerFixture.h"

namespace vc {
namespace {

using test::DataManagerFixture;
using test::EventLog;

// One row of the table. The events must match in number and order, so an empty list means the
// operation is silent. The saves flag is about the player document alone: balances are kept in the
// preferences, so a row can change a balance and still say false.
struct OperationCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    std::function<void(DataManager&)> op;
    std::vector<std::string> events;
    bool saves;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// OperationCase. Without it, a failing row would be printed as raw bytes, not by name.
void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

// Every case starts from a running game with 1000 soft, 10 hard and 100 subscribers, one
// LivingRoom item, the Top image part and a SpendSoft achievement record.
class DataManagerOperations : public ::testing::TestWithParam<OperationCase>,
                              protected DataManagerFixture {};

TEST_P(DataManagerOperations, RaisesItsEventsInOrderAndSavesOrNot) {
    Boot();
    DataManager& dm = Dm();
    dm.AddCurrecy(1000, CurrencyEnum::Soft);
    dm.AddCurrecy(10, CurrencyEnum::Hard);
    dm.AddCurrecy(100, CurrencyEnum::Subcrisbers);
    // The setup items cost 0, so the balances stay at 1000 and 10 when the row's operation starts.
    // The upgrade rows depend on these two items being owned.
    dm.UnlockEquipmentItem(0, RoomEnum::LivingRoom, CurrencyEnum::Soft,
                           EquipmentEnum::Room_1_Item_1, 0);
    dm.UnlockImageItem(0, CurrencyEnum::Soft, ImageEnum::Top);
    // SpendSoft gets a record here and SpendHard does not. That difference is what separates the
    // CollectAchievement row, which saves, from CollectMissingAchievement, which does not.
    dm.SetAchievementData(AchievementEventEnum::SpendSoft);
    // Read after the setup because unlocking the image part has already saved the document. Taken
    // any earlier, it would make each row look as if it had saved.
    const std::int64_t before = Revision();
    // Attached after the setup so that its currency and unlock events are not counted. The
    // handlers point at this local log, so it has to be alive whenever the operation raises an
    // event.
    EventLog log;
    log.Attach(dm);

    GetParam().op(dm);

    EXPECT_EQ(log.events, GetParam().events);
    // Compares for a difference, not for a step of one, so an operation that saves more than once
    // still counts as saving.
    EXPECT_EQ(Revision() != before, GetParam().saves);
}

using E = std::vector<std::string>;
// Paying with soft currency reports the achievement first and the new balance second. The rows for
// image items expect this pair and nothing more: unlike equipment, they have no event of their
// own.
const E kSoftSpent{"AchievementNotification:SpendSoft", "CurrencyUpdate:Soft"};

// Rows often come in pairs, one where the operation applies and one where its precondition is
// missing. Spending Soft or Hard raises an achievement notification before the currency update,
// while Subcrisbers and None raise the update alone. Of the setup's 10 hard, a check for 50 raises
// CurrencyNotEnough and a check for 5 raises nothing. Image, wardrobe and pet shop changes save
// the document at once; equipment, room level and counting changes do not.
INSTANTIATE_TEST_SUITE_P(
    Table, DataManagerOperations,
    ::testing::Values(
        OperationCase{"SaveData", [](DataManager& d) { d.SaveData(); }, {}, true},
        OperationCase{"AddSoft",
                      [](DataManager& d) { d.AddCurrecy(5, CurrencyEnum::Soft); },
                      {"CurrencyUpdate:Soft"},
                      false},
        OperationCase{"AddOtherCurrency",
                      [](DataManager& d) { d.AddCurrecy(5, CurrencyEnum::Dollars); },
                      {"CurrencyUpdate:Dollars"},
                      false},
        OperationCase{"SubstractSoft",
                      [](DataManager& d) { d.SubstractCurrency(5, CurrencyEnum::Soft); },
                      kSoftSpent, false},
        OperationCase{"SubstractHard",
                      [](DataManager& d) { d.SubstractCurrency(5, CurrencyEnum::Hard); },
                      {"AchievementNotification:SpendHard", "CurrencyUpdate:Hard"},
                      false},
        OperationCase{"SubstractSubscribers",
                      [](DataManager& d) { d.SubstractCurrency(5, CurrencyEnum::Subcrisbers); },
                      {"CurrencyUpdate:Subcrisbers"},
                      false},
        OperationCase{"SubstractOtherCurrency",
                      [](DataManager& d) { d.SubstractCurrency(5, CurrencyEnum::None); },
                      {"CurrencyUpdate:None"},
                      false},
        OperationCase{"CheckAvailabilityFails",
                      [](DataManager& d) { d.CheckCurrencyAvailability(50, CurrencyEnum::Hard); },
                      {"CurrencyNotEnough"},
                      false},
        OperationCase{"CheckAvailabilityPasses",
                      [](DataManager& d) { d.CheckCurrencyAvailability(5, CurrencyEnum::Hard); },
                      {},
                      false},
        OperationCase{"CompleteRecordVideo",
                      [](DataManager& d) { d.CompleteRecordVideo(24); },
                      {"RecordedVideosUpdate"},
                      true},
        OperationCase{
            "SaveRelevantVideos", [](DataManager& d) { d.SaveRelevantVideos({}); }, {}, true},
        OperationCase{"UpdateTopicUsability",
                      [](DataManager& d) { d.UpdateTopicUsability(TopicEnum::Music, 1); },
                      {},
                      false},
        OperationCase{
            "UnlockRoom", [](DataManager& d) { d.UnlockRoom(RoomEnum::SportRoom); }, {}, true},
        OperationCase{"UnlockRoomTwice",
                      [](DataManager& d) { d.UnlockRoom(RoomEnum::LivingRoom); },
                      {},
                      false},
        OperationCase{"SetRoomLevel",
                      [](DataManager& d) {
                          // LivingRoom is present from the first run, so there is room data to
                          // dereference. The log writes the level times ten as a whole number,
                          // which turns 1.5 into the 15 expected below.
                          d.SetRoomLevel(*d.GetRoomDataByType(RoomEnum::LivingRoom), 1.5f);
                      },
                      {"RoomLevelUpdated:LivingRoom:15"},
                      false},
        OperationCase{
            "UnlockEquipmentItem",
            [](DataManager& d) {
                // The price of 84 is covered by the 1000 soft from the setup. Both payment events
                // come before RoomItemUnlocked, so a listener to the last one is told after the
                // balance has been announced.
                d.UnlockEquipmentItem(84, RoomEnum::LivingRoom, CurrencyEnum::Soft,
                                      EquipmentEnum::Room_1_Item_2, 1);
            },
            {"AchievementNotification:SpendSoft", "CurrencyUpdate:Soft", "RoomItemUnlocked"},
            false},
        OperationCase{"UnlockEquipmentItemInLockedRoom",
                      [](DataManager& d) {
                          // SportRoom is not unlocked in the starting state. With no room to put
                          // the item in, the call must end before the payment, and the empty event
                          // list proves that it does.
                          d.UnlockEquipmentItem(84, RoomEnum::SportRoom, CurrencyEnum::Soft,
                                                EquipmentEnum::Room_2_Item_1, 0);
                      },
                      {},
                      false},
        OperationCase{
            "UpgradeEquipmentItem",
            [](DataManager& d) {
                // Works because the setup unlocked Room_1_Item_1. The order is the same as for
                // unlocking: achievement, balance, then the item event, here with 5 of the 10 hard
                // spent.
                d.UpgradeEquipmentItem(5, RoomEnum::LivingRoom, CurrencyEnum::Hard,
                                       EquipmentEnum::Room_1_Item_1);
            },
            {"AchievementNotification:SpendHard", "CurrencyUpdate:Hard", "RoomItemUpgraded"},
            false},
        OperationCase{"UpgradeEquipmentItemNotOwned",
                      [](DataManager& d) {
                          // The room is there but this item was never unlocked, so there is
                          // nothing to upgrade and no currency may be taken.
                          d.UpgradeEquipmentItem(5, RoomEnum::LivingRoom, CurrencyEnum::Hard,
                                                 EquipmentEnum::Room_1_Item_3);
                      },
                      {},
                      false},
        OperationCase{
            "UnlockImageItem",
            [](DataManager& d) { d.UnlockImageItem(100, CurrencyEnum::Soft, ImageEnum::Hair); },
            kSoftSpent, true},
        OperationCase{
            "UpgradeImageItem",
            [](DataManager& d) { d.UpgradeImageItem(100, CurrencyEnum::Soft, ImageEnum::Top); },
            kSoftSpent, true},
        OperationCase{
            "UpgradeImageItemNotOwned",
            [](DataManager& d) { d.UpgradeImageItem(100, CurrencyEnum::Soft, ImageEnum::Shoes); },
            {},
            false},
        OperationCase{"UnlockWardrobeItem",
                      [](DataManager& d) { d.UnlockWardrobeItem(WardrobeCatergoryEnum::Top, 3); },
                      {},
                      true},
        OperationCase{
            "SetCharacterDressedItem",
            [](DataManager& d) { d.SetCharacterDressedItem(WardrobeCatergoryEnum::Top, 3); },
            {},
            true},
        OperationCase{"UnlockZooShopItem",
                      [](DataManager& d) { d.UnlockZooShopItem(ZooShopCategoryEnum::Hats, 2); },
                      {},
                      true},
        OperationCase{"SetPetDressedItem",
                      [](DataManager& d) { d.SetPetDressedItem(ZooShopCategoryEnum::Pets, 2); },
                      {},
                      true},
        OperationCase{"UpgradePet", [](DataManager& d) { d.UpgradePet(); }, {}, false},
        OperationCase{"AddBoosterData",
                      [](DataManager& d) { d.AddBoosterData(BoostersEnum::DoubleViews_Main, 60); },
                      {},
                      true},
        OperationCase{"RemoveBoosterData",
                      [](DataManager& d) { d.RemoveBoosterData(BoostersEnum::DoubleViews_Main); },
                      {},
                      true},
        OperationCase{"CountAchievement",
                      [](DataManager& d) { d.SetAchievementData(AchievementEventEnum::SpendHard); },
                      {},
                      false},
        OperationCase{
            "CollectAchievement",
            [](DataManager& d) { d.SetAchievementData(AchievementEventEnum::SpendSoft, 0); },
            {},
            true},
        OperationCase{
            "CollectMissingAchievement",
            [](DataManager& d) { d.SetAchievementData(AchievementEventEnum::SpendHard, 0); },
            {},
            false},
        OperationCase{"CountRoomTask",
                      [](DataManager& d) {
                          // SportRoom has a task map from the first run although the room itself
                          // is still locked, so the count is accepted. Counting neither raises an
                          // event nor saves.
                          d.SetRoomAchievementData(RoomEnum::SportRoom,
                                                   AchievementEventEnum::RecordForce);
                      },
                      {},
                      false},
        OperationCase{"CollectRoomTaskWithoutEntry",
                      [](DataManager& d) {
                          // The room's map exists but holds no RecordForce entry, as nothing was
                          // counted before. The document is saved all the same.
                          d.SetRoomAchievementIsCollected(RoomEnum::SportRoom,
                                                          AchievementEventEnum::RecordForce);
                      },
                      {},
                      true},
        OperationCase{"CollectRoomTaskWithoutMap",
                      [](DataManager& d) {
                          // LivingRoom has no task map at all, unlike SportRoom in the row above,
                          // and here the call ends without a save.
                          d.SetRoomAchievementIsCollected(RoomEnum::LivingRoom,
                                                          AchievementEventEnum::RecordForce);
                      },
                      {},
                      false},
        OperationCase{"Scalars",
                      [](DataManager& d) {
                          // These setters share one row because they share one outcome: no event
                          // and no new revision. Their values live outside the player document, so
                          // adding a save to one of them would fail here.
                          d.SetRoom(RoomEnum::SportRoom);
                          d.CollectNextCalendarWeek();
                          d.SetCalendarDayReward(2);
                          d.SetCalendarCollectedTime(5);
                          d.SetChannelName("x");
                          d.SetMostViewedTopic(TopicEnum::Dance);
                          d.SaveVideoTopic(TopicEnum::Dance);
                          d.SaveVideoProgress(3.0f);
                          d.SaveButtonProgress(2);
                          d.SaveLastOpenedRoom(RoomEnum::SportRoom);
                          d.SetPreviousRoom(RoomEnum::SportRoom);
                          d.SaveCollabBlogger(BloggersEnum::Dubrak);
                          d.SetCollaborationState(true);
                          d.SaveLastExit("2026-01-05T09:00:00.000+00:00");
                      },
                      {},
                      false},
        OperationCase{
            "Cheats",
            [](DataManager& d) {
                // Cheat money raises the balance update alone. An achievement notification here
                // would mean that it was treated as spending.
                d.AddSoftCurrencyFromCheat();
                d.AddHardCurrencyFromCheat();
            },
            {"CurrencyUpdate:Soft", "CurrencyUpdate:Hard"},
            false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vc
