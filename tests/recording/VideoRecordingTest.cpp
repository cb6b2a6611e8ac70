/*
 * Exercises a recording from start to finish: its length, the taps and timer that move it forward,
 * the widget that shows it, and what is saved and resumed across restarts. Taps and timer add to
 * the same count of recorded seconds, and the video ends when that count reaches the record time.
 * The finish then raises the achievements, Finish and Videos in that order and opens the end
 * panel. After a restart nothing resumes until PrepareRecording is called.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/UI/Panels/VideoEndPanel.h"
#include "game/UI/Panels/VideoProgressPanel.h"
#include "recording/RecordingScene.h"

namespace vc {
namespace {

constexpr std::string_view kTimeLeft = "RecordingWidget/TimeLeft";
constexpr std::string_view kPauseButton = "RecordingWidget/PauseState/PauseButton";
constexpr std::string_view kContinueButton = "RecordingWidget/ContinueState/ContinueButton";

class VideoRecordingTest : public ::testing::Test {
protected:
    // The widget is judged by its canvas being enabled; a missing widget counts as hidden instead
    // of crashing the test.
    bool WidgetShown() const {
        engine::UIElement* widget = game.ui.Find("RecordingWidget");
        return widget != nullptr && widget->Get<engine::Canvas>()->Enabled();
    }
    // A missing element counts as inactive.
    bool Active(std::string_view path) const {
        engine::UIElement* e = game.ui.Find(path);
        return e != nullptr && e->ActiveSelf();
    }
    float Fill(std::string_view path) const {
        return game.ui.Find(path)->Get<engine::Image>()->FillAmount();
    }
    // Records one video by tapping it through and collecting the reward.
    void RecordOneVideo() {
        game.Record();
        game.TapToFinish();
        game.Collect();
    }

    test::RecordingScene game;
};

TEST_F(VideoRecordingTest, FirstVideoIsThirtyFourSecondsAndTapsFinishIt) {
    game.Record();
    VideoProgressManager& recorder = game.Recorder();
    ASSERT_TRUE(recorder.IsVideoRecording());
    EXPECT_EQ(recorder.RecordTime(), 34);
    EXPECT_EQ(recorder.TopicEnum(), TopicEnum::Music);
    EXPECT_TRUE(WidgetShown());
    EXPECT_EQ(game.TextAt(kTimeLeft), "00:34");

    // 33 of the 34 seconds, so that the next single tap is the one that ends the video.
    for (int i = 0; i < 33; ++i) {
        recorder.TapDone(1);
    }
    EXPECT_TRUE(recorder.IsVideoRecording());
    EXPECT_EQ(game.TextAt(kTimeLeft), "00:01");
    recorder.TapDone(1);
    EXPECT_FALSE(recorder.IsVideoRecording());
    // The total stands at 1 before the first video, so one finished video makes it 2.
    EXPECT_EQ(game.Data().TotalRecordedVideos(), 2);
    EXPECT_FALSE(WidgetShown());
    EXPECT_TRUE(game.EndPanel().IsCanvasEnable());

    // A tap arriving after the end records nothing.
    recorder.TapDone(1);
    // The count is back at 0 after the finish and the late tap must not move it.
    EXPECT_EQ(recorder.LeftRecordTime(), 0);
    EXPECT_EQ(game.Data().TotalRecordedVideos(), 2);
}

TEST_F(VideoRecordingTest, ForceTwoTapsAddTwoSeconds) {
    game.Record();
    game.Recorder().TapDone(2);
    EXPECT_EQ(game.Recorder().LeftRecordTime(), 2);
    EXPECT_EQ(game.TextAt(kTimeLeft), "00:32");
    // One tap of 2 is already in; sixteen more make 17 x 2 = 34, exactly the length.
    for (int i = 0; i < 16; ++i) {
        game.Recorder().TapDone(2);
    }
    EXPECT_FALSE(game.Recorder().IsVideoRecording());
}

TEST_F(VideoRecordingTest, OvershootingTapFinishes) {
    game.Record();
    // 100 goes well past the 34 s, yet it finishes one video only; the surplus is not carried into
    // another.
    game.Recorder().TapDone(100);
    EXPECT_FALSE(game.Recorder().IsVideoRecording());
    EXPECT_EQ(game.Data().TotalRecordedVideos(), 2);
}

TEST_F(VideoRecordingTest, TimerCountsOneSecondPerSecond) {
    game.Record();
    // Sixteen frames of 0.25 s, a step that floats hold exactly, so the sum is exactly 4 s.
    game.Advance(4.0f);
    EXPECT_EQ(game.Recorder().LeftRecordTime(), 4);
    EXPECT_EQ(game.TextAt(kTimeLeft), "00:30");
    // The slider, both circles and the line pattern must all show the same share of the video, 4
    // of 34 seconds.
    const float fraction = 4.0f / 34.0f;
    EXPECT_FLOAT_EQ(game.ui.Find("RecordingWidget/LineProgress")->Get<engine::Slider>()->Value(),
                    fraction);
    EXPECT_FLOAT_EQ(Fill("RecordingWidget/PauseState/CircleFill"), fraction);
    EXPECT_FLOAT_EQ(Fill("RecordingWidget/ContinueState/CircleFill"), fraction);
    EXPECT_FLOAT_EQ(Fill("RecordingWidget/LineProgress/LinePattern"), fraction);

    // 4 + 30 = 34 s, so the timer alone completes the video.
    game.Advance(30.0f);
    EXPECT_FALSE(game.Recorder().IsVideoRecording());
    EXPECT_EQ(game.Data().TotalRecordedVideos(), 2);
}

TEST_F(VideoRecordingTest, EnergyShakerDividesTheLength) {
    RecordOneVideo();
    game.Record();
    // The second video is longer than the first, 58 s instead of 34; its even length makes the
    // halving below exact.
    ASSERT_EQ(game.Recorder().RecordTime(), 58);
    game.Advance(3.0f);
    game.Recorder().BoostRecordTime(2);
    EXPECT_EQ(game.Recorder().RecordTime(), 29);
    // Only the length is divided (58 / 2 = 29); the 3 seconds already recorded are kept as they
    // are.
    EXPECT_EQ(game.Recorder().LeftRecordTime(), 3);

    // A boost of zero makes the video end at the next check.
    game.Recorder().BoostRecordTime(0);
    EXPECT_EQ(game.Recorder().RecordTime(), 0);
    // The boost itself does not end the video. That happens when the timer makes its next check,
    // within the second that follows.
    EXPECT_TRUE(game.Recorder().IsVideoRecording());
    game.Advance(1.0f);
    EXPECT_FALSE(game.Recorder().IsVideoRecording());
}

TEST_F(VideoRecordingTest, PausedRecordingKeepsCountingAndFinishes) {
    game.Record();
    ASSERT_TRUE(game.Tap(kPauseButton));
    EXPECT_TRUE(Active("RecordingWidget/ContinueState"));
    EXPECT_FALSE(Active("RecordingWidget/PauseState"));
    EXPECT_TRUE(game.Recorder().IsVideoRecording());
    // The pause button changes the widget's state but does not stop the timer: 10 s here and 24 s
    // below add up to the full 34.
    game.Advance(10.0f);
    EXPECT_EQ(game.Recorder().LeftRecordTime(), 10);

    ASSERT_TRUE(game.Tap(kContinueButton));
    EXPECT_TRUE(Active("RecordingWidget/PauseState"));
    ASSERT_TRUE(game.Tap(kPauseButton));
    game.Advance(24.0f);
    EXPECT_FALSE(game.Recorder().IsVideoRecording());
    EXPECT_EQ(
        game.events,
        (std::vector<std::string>{
            "Start", "Pause", "Continue", "Pause", "Achievement:RecordLivingRoomTopic",
            "Achievement:RecordRoomTopicTotal", "Achievement:RecordMusic", "Finish", "Videos"}));
}

TEST_F(VideoRecordingTest, FinishAnnouncesThenPricesThenCounts) {
    // Gives Dance one use beforehand, so that Sport_Force ties with it at 1 once this video is
    // counted.
    game.Data().UpdateTopicUsability(TopicEnum::Dance, 1);
    int videosWhenPriced = 0;
    std::string numberWhenPriced;
    // Records what a listener sees while the finish is being announced: the total is still 1 and
    // the panel already carries its number. The total rises to 2 only afterwards.
    game.Game().FinishRecordAction.Subscribe([&] {
        videosWhenPriced = game.Data().TotalRecordedVideos();
        numberWhenPriced = game.TextAt("VideoEndPanel/Card/Screen/VideoCount");
    });
    game.Record(TopicEnum::Sport_Force);
    game.TapToFinish();

    EXPECT_EQ(game.events,
              (std::vector<std::string>{"Start", "Achievement:RecordSportRoomTopic",
                                        "Achievement:RecordRoomTopicTotal",
                                        "Achievement:RecordForce", "Finish", "Videos"}));
    EXPECT_EQ(videosWhenPriced, 1);
    EXPECT_EQ(numberWhenPriced, "Video #1");
    DataManager& data = game.Data();
    EXPECT_EQ(data.TotalRecordedVideos(), 2);
    EXPECT_EQ(data.TopicUsabilityData().at(TopicEnum::Sport_Force), 1);
    // Equal counts: the later topic in the usage map wins.
    EXPECT_EQ(data.MostViewedTopic(), TopicEnum::Sport_Force);
    // Progress and topic are both cleared, in the stored data and in the recorder.
    EXPECT_EQ(data.VideoProgress(), 0.0f);
    EXPECT_EQ(data.VideoTopic(), TopicEnum::None);
    EXPECT_EQ(game.Recorder().TopicEnum(), TopicEnum::None);
    EXPECT_TRUE(Active("RecordingWidget/ChooseState"));
}

TEST_F(VideoRecordingTest, TopicWithoutRoomAchievementAnnouncesOnlyTheTotal) {
    // Unlike Music or Sport_Force, Vlog raises neither a room nor a topic achievement, only the
    // total.
    game.Record(TopicEnum::Vlog);
    game.TapToFinish();
    EXPECT_EQ(game.events, (std::vector<std::string>{"Start", "Achievement:RecordRoomTopicTotal",
                                                     "Finish", "Videos"}));
}

TEST_F(VideoRecordingTest, ResumingAddsTheTimeAway) {
    const struct {
        double away;
        bool finishedAtStart;
        int elapsed;  // when still recording
    } cases[] = {
        {30.0, true, 0},  // 20 + 30 covers the 34 s video
        {5.0, false, 25},
        {-3600.0, false, 20},  // a clock set back takes nothing away
    };
    // The rows build on each other, because every round adds a finished video and later videos are
    // longer. The 30 s row has to come first: 20 + 30 = 50 covers a first video of 34 s but not a
    // second one of 58 s.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        game.Restart(0.0);
        game.Record();
        game.Advance(20.0f);
        game.Restart(c.away);
        EXPECT_FALSE(game.Recorder().IsVideoRecording());  // not before the room is built
        // Read before PrepareRecording, which may finish the video at once and raise the total.
        const int videosBefore = game.Data().TotalRecordedVideos();

        game.Recorder().PrepareRecording();
        EXPECT_EQ(!game.Recorder().IsVideoRecording(), c.finishedAtStart);
        if (c.finishedAtStart) {
            EXPECT_EQ(game.Data().TotalRecordedVideos(), videosBefore + 1);
            EXPECT_TRUE(game.EndPanel().IsCanvasEnable());
            game.Collect();
        } else {
            EXPECT_EQ(game.Recorder().LeftRecordTime(), c.elapsed);
            EXPECT_EQ(game.Recorder().TopicEnum(), TopicEnum::Music);
            game.TapToFinish();
            game.Collect();
        }
    }
}

TEST_F(VideoRecordingTest, PauseAndResumeStoreTheProgress) {
    game.Record();
    game.Advance(7.0f);
    game.PauseApplication(true);
    EXPECT_EQ(game.Data().VideoProgress(), 7.0f);
    // Frames that run while the application is paused still count, so 7 + 2 = 9 is stored on
    // resuming.
    game.Advance(2.0f);
    game.PauseApplication(false);
    EXPECT_EQ(game.Data().VideoProgress(), 9.0f);
}

TEST_F(VideoRecordingTest, StoredProgressWithoutExitTimeIsIgnored) {
    game.Data().SaveVideoTopic(TopicEnum::Music);
    game.Data().SaveVideoProgress(12.0f);
    // Starting again without a pause stands for a killed application: no exit time is written, so
    // the time away cannot be worked out and the saved 12 s are not resumed.
    game.Restart(60.0, /*pauseFirst=*/false);
    ASSERT_TRUE(game.Data().LastExit().empty());
    game.Recorder().PrepareRecording();
    EXPECT_FALSE(game.Recorder().IsVideoRecording());
}

TEST(RemainingTime, HoursAreNotShown) {
    // Whole hours are dropped and only the rest is shown: 3600 s gives 00:00, and 3725 s, which is
    // 1 h 2 min 5 s, gives 02:05.
    const std::pair<int, std::string_view> cases[] = {{34, "00:34"},   {59, "00:59"},
                                                      {61, "01:01"},   {3599, "59:59"},
                                                      {3600, "00:00"}, {3725, "02:05"}};
    for (auto [seconds, text] : cases) {
        EXPECT_EQ(VideoProgressManager::FormatTimeLeft(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace vc
