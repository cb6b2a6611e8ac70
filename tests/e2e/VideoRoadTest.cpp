// The road of one video for a new player: set-up, recording, taps, the reward and the passive
// income that starts with it.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/services/NullAdsService.h"
#include "engine/ui/Text.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/RemoteConfig/RemoteConfigManager.h"
#include "game/UI/Panels/VideoEndPanel.h"
#include "game/UI/Panels/VideoProgressPanel.h"

namespace vc::test {
namespace {

std::string TimeLeft(DriverFixture& game) {
    return game.Get<VideoProgressPanel>().TimeLeftText()->GetText();
}

// The soft reward while the channel has no or one recent video: both give relevance 1.
double ExpectedSoftReward(double incomePerTick, int length) {
    return incomePerTick * length / 10.0 * 1.1 + 100.0;
}

double BaseIncome() {
    return RemoteConfigManager::GetConfigProgressData().idleBaseIncome;
}

TEST(VideoRoad, FirstVideoIsSpedUpByTapsPaysItsRewardAndStartsThePassiveIncome) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    auto& data = game.Get<DataManager>();
    auto& idle = game.Get<IdleManager>();
    auto& recording = game.Get<VideoProgressManager>();

    // A channel without a finished video earns nothing by itself.
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 5"));
    EXPECT_EQ(data.SoftCurrency(), 0.0);
    EXPECT_FALSE(idle.IsIdleTimerRunning());

    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_TRUE(recording.IsVideoRecording());
    EXPECT_EQ(recording.RecordTime(), 34);
    EXPECT_EQ(TimeLeft(game), "00:34");
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_EQ(recording.LeftRecordTime(), 1);
    EXPECT_EQ(TimeLeft(game), "00:33");

    // One accepted tap is one second; presses closer than 0.05 s to it are ignored.
    ASSERT_NO_FATAL_FAILURE(game.TapNow(kTapButton));
    EXPECT_EQ(recording.LeftRecordTime(), 2);
    EXPECT_EQ(TimeLeft(game), "00:32");
    ASSERT_NO_FATAL_FAILURE(game.TapNow(kTapButton));
    EXPECT_EQ(recording.LeftRecordTime(), 2);
    game.Driver().Advance(2.0 / 60.0);
    const int beforeEarlyTap = recording.LeftRecordTime();
    ASSERT_NO_FATAL_FAILURE(game.TapNow(kTapButton));
    EXPECT_EQ(recording.LeftRecordTime(), beforeEarlyTap);

    // Tap until the end. Every recorded second comes from either a tap or the timer, and the
    // video ends the moment they add up to its length, whichever comes last.
    const double incomeBeforeFinish = idle.TotalAccural();
    int taps = 1;
    int ticks = recording.LeftRecordTime() - taps;
    while (recording.IsVideoRecording() && taps < 40) {
        const int beforeWait = recording.LeftRecordTime();
        game.Driver().Advance(0.1);
        if (!recording.IsVideoRecording()) {
            EXPECT_EQ(beforeWait, 33);
            ++ticks;
            break;
        }
        ticks += recording.LeftRecordTime() - beforeWait;
        const int beforeTap = recording.LeftRecordTime();
        ASSERT_NO_FATAL_FAILURE(game.TapNow(kTapButton));
        ++taps;
        if (recording.IsVideoRecording()) {
            EXPECT_EQ(recording.LeftRecordTime(), beforeTap + 1);
        } else {
            EXPECT_EQ(beforeTap, 33);
        }
    }
    EXPECT_FALSE(recording.IsVideoRecording());
    EXPECT_EQ(taps + ticks, 34);
    EXPECT_GT(taps, ticks);

    // The reward is priced as the video ends, with the income per tick from before it.
    ASSERT_TRUE(game.VideoEndOpen());
    auto& videoEnd = game.Get<VideoEndPanel>();
    EXPECT_EQ(incomeBeforeFinish, 0.0);
    EXPECT_DOUBLE_EQ(videoEnd.ViewsCount(), ExpectedSoftReward(incomeBeforeFinish, 34));
    EXPECT_DOUBLE_EQ(videoEnd.ViewsCount(), 100.0);
    EXPECT_DOUBLE_EQ(videoEnd.SubscribersCount(), 10.0);
    EXPECT_EQ(data.TotalRecordedVideos(), 2);
    EXPECT_EQ(game.State()["TotalRecordedVideos"], 2);

    // The income timer started with the finished video: one recent video, factor 1.1.
    EXPECT_TRUE(idle.IsIdleTimerRunning());
    const double perTick = idle.TotalAccural();
    EXPECT_DOUBLE_EQ(perTick, 1.1 * BaseIncome());
    const double softAtFinish = data.SoftCurrency();
    const double subscribersAtFinish = data.SubscribersCurrency();
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 10"));
    EXPECT_NEAR(data.SoftCurrency(), softAtFinish + 10 * perTick, 1e-9);
    // 0.11 subscribers per tick: the tenth tick pays one.
    EXPECT_EQ(data.SubscribersCurrency(), subscribersAtFinish + 1);

    const double soft = data.SoftCurrency();
    const double subscribers = data.SubscribersCurrency();
    ASSERT_NO_FATAL_FAILURE(game.TapNow(kCollectButton));
    EXPECT_DOUBLE_EQ(data.SoftCurrency(), soft + 100.0);
    EXPECT_DOUBLE_EQ(data.SubscribersCurrency(), subscribers + 10.0);
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.VideoEndOpen(); }));
    auto state = game.State();
    EXPECT_EQ(state["SoftCurrency"], data.SoftCurrency());
    EXPECT_EQ(state["SubscribersCurrency"], data.SubscribersCurrency());
}

TEST(VideoRoad, SecondVideoIsLongerAndItsRewardGrowsWithTheIncome) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    auto& idle = game.Get<IdleManager>();
    auto& recording = game.Get<VideoProgressManager>();
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    EXPECT_EQ(recording.RecordTime(), 58);
    EXPECT_EQ(TimeLeft(game), "00:58");

    // Without taps the timer alone finishes it.
    const double incomeBeforeFinish = idle.TotalAccural();
    EXPECT_DOUBLE_EQ(incomeBeforeFinish, 1.1 * BaseIncome());
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 60));
    auto& videoEnd = game.Get<VideoEndPanel>();
    EXPECT_DOUBLE_EQ(videoEnd.ViewsCount(), ExpectedSoftReward(incomeBeforeFinish, 58));
    EXPECT_DOUBLE_EQ(videoEnd.SubscribersCount(), videoEnd.ViewsCount() / 10.0);
    EXPECT_EQ(game.Get<DataManager>().TotalRecordedVideos(), 3);
    // Two recent videos now: factor 1.2.
    EXPECT_DOUBLE_EQ(idle.TotalAccural(), 1.2 * BaseIncome());
}

struct CollectCase {
    const char* name;
    std::string_view button;
    engine::NullAdsOutcome advert;
    double factor;  // of the reward paid; 0: nothing, the panel stays
};

void PrintTo(const CollectCase& c, std::ostream* os) {
    *os << c.name;
}

// The plain collect is on the road above.
const CollectCase kCollects[] = {
    {"AdvertDoubles", "VideoEndPanel/Card/CollectAdsButton", engine::NullAdsOutcome::Complete, 2.0},
    {"FailedAdvertPaysNothing", "VideoEndPanel/Card/CollectAdsButton",
     engine::NullAdsOutcome::FailToShow, 0.0},
};

class VideoEndCollect : public ::testing::TestWithParam<CollectCase> {};

TEST_P(VideoEndCollect, PaysTheRewardTimesTheFactor) {
    const CollectCase& c = GetParam();
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 40));
    game.Ads().SetOutcome(c.advert);
    const auto& data = game.Get<DataManager>();
    const double soft = data.SoftCurrency();
    const double subscribers = data.SubscribersCurrency();

    ASSERT_NO_FATAL_FAILURE(game.TapNow(c.button));
    EXPECT_DOUBLE_EQ(data.SoftCurrency(), soft + 100.0 * c.factor);
    EXPECT_DOUBLE_EQ(data.SubscribersCurrency(), subscribers + 10.0 * c.factor);
    EXPECT_EQ(game.Ads().LastPlacement(), "Video_Record_End_X2");
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 3"));
    if (c.factor > 0.0) {
        EXPECT_FALSE(game.HasPanel("VideoEnd"));
        return;
    }
    EXPECT_TRUE(game.HasPanel("VideoEnd"));
    const auto buttons = game.State()["Buttons"];
    for (std::string_view button : {kCollectButton, c.button}) {
        EXPECT_TRUE(Lists(buttons, button)) << buttons;
    }
}

INSTANTIATE_TEST_SUITE_P(VideoRoad, VideoEndCollect, ::testing::ValuesIn(kCollects),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vc::test
