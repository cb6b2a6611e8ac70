// A recording survives leaving the game, and a paused one goes on counting.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/ui/Text.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/UI/Panels/VideoEndPanel.h"
#include "game/UI/Panels/VideoProgressPanel.h"

namespace vc::test {
namespace {

// One way of leaving and the state expected on return. The label shows what is left of the 34 s:
// with 25 s recorded it reads 34 - 25 = 9, "00:09".
struct ResumeCase {
    const char* name;
    double secondsAway;
    bool cameBackFirst;  // the game came back from the absence before it was closed
    int resumedAt;       // seconds recorded after start-up; 0: finished during start-up
    const char* timeLeft;
};

// GoogleTest finds this overload through the type's namespace and prints the name in failure
// messages instead of the raw bytes.
void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.name;
}

// Left 20 s into the first video (34 s long).
const ResumeCase kResumes[] = {
    {"FinishesDuringStartUp", 30, false, 0, ""},
    {"ContinuesWithTheTimeAway", 5, false, 25, "00:09"},
    {"RestartedAtOnce", 0, false, 20, "00:14"},
    {"WallClockSetBackTakesNothingBack", -3600, false, 20, "00:14"},
    // Resuming stamps the progress and exit time again; the game did not run meanwhile.
    {"ResumedBeforeClosing", 30, true, 20, "00:14"},
};

class RecordingResume : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(RecordingResume, AddsTheTimeAwayWhenTheRoomIsBuilt) {
    const ResumeCase& c = GetParam();
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 20"));
    // This value counts upwards: it is the number of seconds already recorded, here 20 of 34.
    ASSERT_EQ(game.Get<VideoProgressManager>().LeftRecordTime(), 20);

    // Away spends the absence before the game is closed, and the restart is then given none of its
    // own; in the other branch the absence falls between closing and starting.
    if (c.cameBackFirst) {
        game.Driver().Away(c.secondsAway);
        game.Driver().Restart();
    } else {
        game.Driver().Restart(c.secondsAway);
    }
    // Looked up after the restart, so that the checks read the game now running.
    auto& recording = game.Get<VideoProgressManager>();
    const auto& data = game.Get<DataManager>();
    // 20 s recorded plus 30 s away is 50, past the 34 s length, so the end card is already open.
    // The checks after this branch need a running recording, hence the return.
    if (c.resumedAt == 0) {
        EXPECT_FALSE(recording.IsVideoRecording());
        ASSERT_TRUE(game.VideoEndOpen());
        EXPECT_TRUE(game.HasPanel("VideoEnd"));
        EXPECT_DOUBLE_EQ(game.Get<VideoEndPanel>().ViewsCount(), 100.0);
        EXPECT_EQ(data.TotalRecordedVideos(), 2);
        EXPECT_EQ(data.VideoProgress(), 0.0f);
        return;
    }
    ASSERT_TRUE(recording.IsVideoRecording());
    EXPECT_FALSE(game.VideoEndOpen());
    EXPECT_EQ(recording.RecordTime(), 34);
    EXPECT_EQ(recording.LeftRecordTime(), c.resumedAt);
    EXPECT_EQ(game.Get<VideoProgressPanel>().TimeLeftText()->GetText(), c.timeLeft);
    EXPECT_TRUE(Lists(game.State()["Buttons"], kTapButton));
    // Taps count again once the first 0.05 s of the new start have passed.
    game.Driver().Advance(0.1);
    // The short advance must not complete a second by itself, so that the increase below can come
    // from the tap alone.
    ASSERT_EQ(recording.LeftRecordTime(), c.resumedAt);
    ASSERT_NO_FATAL_FAILURE(game.TapNow(kTapButton));
    EXPECT_EQ(recording.LeftRecordTime(), c.resumedAt + 1);
    // The limit is the time that was left before the tap. With 25 s recorded that is 9 s, while
    // the tap leaves only 8 to wait for.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 34 - c.resumedAt));
    EXPECT_EQ(data.TotalRecordedVideos(), 2);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Recording, RecordingResume, ::testing::ValuesIn(kResumes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Recording, PausedRecordingGoesOnCountingAndFinishes) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 5"));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kPauseButton));
    auto buttons = game.State()["Buttons"];
    // Pausing offers the continue button and withdraws the tap button.
    EXPECT_TRUE(Lists(buttons, "RecordingWidget/ContinueState/ContinueButton")) << buttons;
    EXPECT_FALSE(Lists(buttons, kTapButton)) << buttons;

    auto& recording = game.Get<VideoProgressManager>();
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 10"));
    EXPECT_TRUE(recording.IsVideoRecording());
    // 5 s before the pause plus 10 s during it: paused time counts in full.
    EXPECT_EQ(recording.LeftRecordTime(), 15);
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 20"));
    // Another 20 s would bring the count to 35, past 34, so the video finishes without being
    // continued.
    EXPECT_FALSE(recording.IsVideoRecording());
    EXPECT_TRUE(game.HasPanel("VideoEnd"));
    EXPECT_EQ(game.Get<DataManager>().TotalRecordedVideos(), 2);
}

}  // namespace
}  // namespace vc::test
