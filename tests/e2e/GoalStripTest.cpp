/*
 * Plays a game with the tutorial done and checks the strip of goals on the main screen: what it
 * lists at the start, what a tap on an unfinished goal does, and how a reward is collected with or
 * without an advert. Each test starts from an account that has run for one second. ReachFirstGoal
 * brings the goal in slot 0 to its target without playing for it. The tests then tap by interface
 * path and read the outcome back from the header and from DataManager.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/services/NullAdsService.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/RoomAchievementsManager.h"
#include "game/Tasks/Managers/RoomTaskManager.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"

namespace vc::test {
namespace {

constexpr std::string_view kSlot0 = "MainScreen/RoomTasksHeader/Slots/Slot0/Back";
constexpr std::string_view kAccept = "PopUps/RoomTaskPopUp/Card/Buttons/Accept";
constexpr std::string_view kDouble = "PopUps/RoomTaskPopUp/Card/Buttons/AcceptWithAdWatch";

class GoalStrip : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
        game.Do("advance 1");
    }
    CompositeRoomTaskHeader& Header() { return game.Get<CompositeRoomTaskHeader>(); }
    // Counts the first goal of the gym's strip to its target.
    void ReachFirstGoal() {
        // The count goes straight into the saved data, with no item bought. UpdateTasks and the
        // half second have to follow before the slot is tapped. One count is enough, as the advert
        // test finds slot 0 ready to collect right after this.
        game.Get<DataManager>().SetRoomAchievementData(RoomEnum::SportRoom,
                                                       AchievementEventEnum::UnlockRoomItemsTotal);
        game.Get<RoomTaskManager>().UpdateTasks();
        game.Do("advance 0.5");
    }

    // GoogleTest builds a new fixture object for each test, so goals and currency from one test
    // don't reach the next.
    DriverFixture game{DriverFixture::TutorialDone()};
};

TEST_F(GoalStrip, ShowsTheFirstGoalsOfTheRoomWorkedTowards) {
    EXPECT_EQ(game.Get<DataManager>().LastOpenedRoom(), RoomEnum::SportRoom);
    const auto [keys, room] = Header().GetActiveTasks();
    EXPECT_EQ(room, RoomEnum::SportRoom);
    EXPECT_EQ(keys, (std::vector<AchievementEventEnum>{AchievementEventEnum::UnlockRoomItemsTotal,
                                                       AchievementEventEnum::UpgradeItemArmchair,
                                                       AchievementEventEnum::UpgradeLivingRoom}));
    EXPECT_EQ(Header().ShownCheckmarks(), 11);
    EXPECT_EQ(Header().TickedCheckmarks(), 0);
    // The expected spacing comes to about 21.8, and its divisor matches the 11 checkmarks asserted
    // above.
    EXPECT_FLOAT_EQ(Header().Spacing(), 15.0f * 16.0f / 11.0f);
    // Only shown goals count, and only once listening is on.
    auto& counting = game.Get<RoomAchievementsManager>();
    EXPECT_TRUE(counting.IsListeningEnabled());
    // UpgradeItemTV is not among the three goals shown, so even with listening on this event must
    // leave no entry behind.
    counting.OnNotified(AchievementEventEnum::UpgradeItemTV);
    EXPECT_FALSE(game.Get<DataManager>()
                     .RoomAchievementData()
                     .at(RoomEnum::SportRoom)
                     .contains(AchievementEventEnum::UpgradeItemTV));
}

TEST_F(GoalStrip, ATappedGoalBelowItsTargetDoesNothing) {
    game.Tap(kSlot0);
    EXPECT_EQ(game.PopUp("RoomTaskPopUp"), nullptr);
}

TEST_F(GoalStrip, AFailedAdvertLeavesTheGoalToCollectOnce) {
    ReachFirstGoal();
    ASSERT_TRUE(Header().Slots()[0]->IsReadyToCollect());
    game.Tap(kSlot0);
    ASSERT_NE(game.PopUp("RoomTaskPopUp"), nullptr);
    // The outcome has to be set before the tap that starts the advert.
    game.Ads().SetOutcome(engine::NullAdsOutcome::Skip);
    game.Tap(kDouble);
    // The pop-up stays open and nothing is paid, so the plain Accept below can still collect the
    // goal, for 1 and not 2.
    EXPECT_NE(game.PopUp("RoomTaskPopUp"), nullptr);
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().HardCurrency(), 0.0);
    game.Tap(kAccept);
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().HardCurrency(), 1.0);
    // The freed slot takes the fourth goal; the first is ticked.
    const auto [keys, room] = Header().GetActiveTasks();
    EXPECT_EQ(keys.size(), 3u);
    // The goal is counted wherever it stands, so the test does not depend on which position the
    // new goal takes.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), AchievementEventEnum::UpgradeItemShelf), 1);
    EXPECT_EQ(Header().TickedCheckmarks(), 1);
    EXPECT_TRUE(game.Get<DataManager>()
                    .RoomAchievementData()
                    .at(RoomEnum::SportRoom)
                    .at(AchievementEventEnum::UnlockRoomItemsTotal)
                    .IsCollected);
}

TEST_F(GoalStrip, AWatchedAdvertDoublesTheReward) {
    ReachFirstGoal();
    game.Tap(kSlot0);
    game.Tap(kDouble);
    // Twice the 1.0 that a plain Accept pays for the same goal.
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().HardCurrency(), 2.0);
    EXPECT_EQ(game.PopUp("RoomTaskPopUp"), nullptr);
}

}  // namespace
}  // namespace vc::test
