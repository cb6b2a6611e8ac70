// The first-run tutorial: from the first recording to the first collected achievement, a
// restart in the middle, steps whose feature is not there skipped, never shown again.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/storage/PreferenceStore.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/UI/Achievments/AchievementsPanel.h"

namespace vc::test {
namespace {

constexpr std::string_view kAchievementsButton = "MainScreen/LeftButtons/Achievements";
constexpr std::string_view kCollectFirst =
    "Achievements/Sheet/Scroll/Content/RecordRoomTopicTotal/ReadyState/Collect";

TutorialManager& Tutorial(DriverFixture& game) {
    return game.Get<TutorialManager>();
}

// The step on screen, or "none".
std::string Step(DriverFixture& game) {
    const TutorialPanelInfo* step = Tutorial(game).CurrentStep();
    return step != nullptr ? EnumName(step->EventType) : "none";
}

int StoredKey(DriverFixture& game) {
    return game.Driver().Scene().Engine().prefs->GetInt(TutorialManager::_tutorialCompleteKey, -1);
}

TEST(Tutorial, FromTheFirstRecordingToTheFirstAchievementAcrossARestart) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_EQ(StoredKey(game), 0);
    EXPECT_EQ(Step(game), "Tutorial_Rec_Button_Clicked");
    EXPECT_EQ(Tutorial(game).BannerText(), "Let's record your first video! Tap Record.");
    EXPECT_TRUE(Tutorial(game).IsHintVisible());
    // A panel over the pointed control hides the hint until it closes.
    ASSERT_NO_FATAL_FAILURE(game.Tap("MainScreen/LeftButtons/Calendar"));
    EXPECT_FALSE(Tutorial(game).IsHintVisible());
    ASSERT_NO_FATAL_FAILURE(game.Tap("Calendar/Card/Close"));
    EXPECT_TRUE(Tutorial(game).IsHintVisible());

    ASSERT_NO_FATAL_FAILURE(game.Tap(kRecordButton));
    EXPECT_EQ(Step(game), "Tutorial_Topic_Selected");
    ASSERT_NO_FATAL_FAILURE(game.Tap(kFirstTopic));
    ASSERT_TRUE(game.Get<VideoProgressManager>().IsVideoRecording());
    EXPECT_EQ(Step(game), "Tutorial_First_Rec_Finished");
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 5"));

    // Closed while recording: the recording and the tutorial go on together.
    ASSERT_NO_FATAL_FAILURE(game.Do("restart 2"));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_TRUE(game.Get<VideoProgressManager>().IsVideoRecording());
    EXPECT_EQ(Step(game), "Tutorial_First_Rec_Finished");
    int completed = 0;
    Tutorial(game).TutorialCompletedAction.Subscribe([&] { ++completed; });

    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 120));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectButton));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.VideoEndOpen(); }));
    // The room item and clothing steps wait for their features; they are passed over.
    EXPECT_EQ(Step(game), "Tutorial_Achievements_Open");
    ASSERT_NO_FATAL_FAILURE(game.Tap(kAchievementsButton));
    EXPECT_EQ(Step(game), "Tutorial_Achievements_Claimed");
    const double hard = game.Get<DataManager>().HardCurrency();
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectFirst));
    EXPECT_EQ(game.Get<DataManager>().HardCurrency(), hard + 2);
    EXPECT_EQ(completed, 0);
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 2"));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Step(game), "none");
    EXPECT_FALSE(game.HasPanel("Achievements"));
    EXPECT_EQ(StoredKey(game), 1);

    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_EQ(Step(game), "none");
    EXPECT_FALSE(Tutorial(game).IsRunning());
}

TEST(Tutorial, AStepWithNothingToPointAtIsSkippedAndTheTutorialStillEnds) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    ASSERT_EQ(Step(game), "Tutorial_Achievements_Open");
    // The player collects the only ready achievement another way first.
    ASSERT_NO_FATAL_FAILURE(game.Tap("BottomMenu/Bar/Achievements"));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectFirst));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Achievements/Sheet/Close"));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kAchievementsButton));
    // No ready achievement is left to point at: the last steps are passed over.
    EXPECT_EQ(Step(game), "none");
    EXPECT_EQ(StoredKey(game), 1);
    EXPECT_TRUE(game.HasPanel("Achievements"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Achievements/Sheet/Close"));
}

}  // namespace
}  // namespace vc::test
