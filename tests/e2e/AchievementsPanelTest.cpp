// Achievements in play: a finished video readies the first level, the row's button pays it,
// the marker follows the ready count and a restart restores what was collected.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/AttentionItemsController.h"
#include "game/Managers/DataManager.h"
#include "game/UI/Achievments/AchievementUIModel.h"
#include "game/UI/Achievments/AchievementsPanel.h"

namespace vc::test {
namespace {

// The row carries the name of its achievement, RecordRoomTopicTotal, which is also how the test
// finds it among the children of the list.
constexpr std::string_view kCollectFirst =
    "Achievements/Sheet/Scroll/Content/RecordRoomTopicTotal/ReadyState/Collect";

// Reads the marker from the controller and not from the screen, so it works whether or not the
// panel is open.
bool MarkerOn(DriverFixture& game) {
    return game.Get<AttentionItemsController>().IsAttentionItemEnabled(
        AttentionPlaceEnum::AchievementButton);
}

TEST(AchievementsPanel, AFinishedVideoReadiesALevelThatTheRowPaysAndARestartKeeps) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    auto& panel = game.Get<AchievementsPanel>();
    EXPECT_EQ(panel.ReadyAchievementsCount(), 1);
    EXPECT_TRUE(MarkerOn(game));
    // Ready rows come first.
    EXPECT_EQ(panel.ContentRect()->Child(0)->Name(), "RecordRoomTopicTotal");

    ASSERT_NO_FATAL_FAILURE(game.Tap("MainScreen/LeftButtons/Achievements"));
    EXPECT_TRUE(game.HasPanel("Achievements"));
    // Read just before the tap, so the check below sees only what this level pays, which is 2.
    const double hard = game.Get<DataManager>().HardCurrency();
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectFirst));
    EXPECT_EQ(game.Get<DataManager>().HardCurrency(), hard + 2);
    EXPECT_FALSE(MarkerOn(game));
    const AchievementModel* model = panel.FindModel(AchievementEventEnum::RecordRoomTopicTotal);
    ASSERT_NE(model, nullptr);
    // The row moves on to level index 1 as soon as level 0 is paid. The finished video still
    // counts towards the new level, so its progress starts at 1/3 and not at 0/3.
    EXPECT_EQ(model->CurrentAchievementIndex(), 1);
    EXPECT_EQ(model->Row()->ProgressText(), "1/3");
    // The saved index is that of the last level paid, one behind the current level of the model.
    EXPECT_EQ(game.Get<DataManager>()
                  .AchievementData()
                  .at(AchievementEventEnum::RecordRoomTopicTotal)
                  .CollectedIndex,
              0);

    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    // The panel is fetched again, as the references taken before the restart are not used past it.
    auto& again = game.Get<AchievementsPanel>();
    EXPECT_EQ(again.ReadyAchievementsCount(), 0);
    EXPECT_FALSE(MarkerOn(game));
    EXPECT_EQ(again.FindModel(AchievementEventEnum::RecordRoomTopicTotal)->Row()->ProgressText(),
              "1/3");
    EXPECT_EQ(game.Get<DataManager>().HardCurrency(), hard + 2) << "nothing is paid twice";
}

TEST(AchievementsPanel, ALanguageChangeRetitlesRowsAndKeepsTheReadyCount) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    auto& panel = game.Get<AchievementsPanel>();
    const int ready = panel.ReadyAchievementsCount();
    // The language changes while the game runs, without a restart, so the existing rows have to
    // take the new titles themselves.
    game.Driver().Scene().Engine().localization->SetLanguage("ru");
    EXPECT_EQ(panel.ReadyAchievementsCount(), ready);
    EXPECT_TRUE(MarkerOn(game));
    EXPECT_EQ(panel.FindModel(AchievementEventEnum::RecordRoomTopicTotal)->Row()->Title(),
              "Запишите видео: 1");
}

}  // namespace
}  // namespace vc::test
