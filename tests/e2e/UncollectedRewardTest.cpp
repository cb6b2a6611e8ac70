/*
 * Plays one video to its end card, restarts the game with the reward uncollected and checks that
 * the reopened card matches the one from before. It then collects, checks both currencies, and
 * restarts once more to see that no card returns and nothing more is paid. The parameter decides
 * which button collects and what factor it pays, so one sequence of steps covers the plain and the
 * doubled collect.
 */
#include <gtest/gtest.h>

#include <string>

#include "DriverFixture.h"
#include "engine/services/NullAdsService.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/DataManager.h"
#include "game/UI/Panels/VideoEndPanel.h"

namespace vc::test {
namespace {

// Gives an empty string when the element or its Text is missing.
std::string CardNumber(const DriverFixture& game) {
    const engine::UIElement* element = game.Get<VideoEndPanel>()._videoCountText.Get();
    const auto* text = element != nullptr ? element->Get<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string();
}

// A game closed while the video-end card is up: the next start shows the same card again,
// the video is counted once and the reward is paid once.
struct ReopenCase {
    const char* name;
    std::string_view button;
    // Applies to views and subscribers alike: a first video worth 100 and 10 pays 200 and 20 with
    // a factor of 2.0.
    double factor;
};

class UncollectedReward : public ::testing::TestWithParam<ReopenCase> {};

TEST_P(UncollectedReward, IsOfferedAgainAfterARestartAndPaidOnce) {
    const ReopenCase& c = GetParam();
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 40));
    const double views = game.Get<VideoEndPanel>().ViewsCount();
    const double subscribers = game.Get<VideoEndPanel>().SubscribersCount();
    const std::string number = CardNumber(game);

    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 5));
    EXPECT_EQ(game.Get<VideoEndPanel>().ViewsCount(), views);
    EXPECT_EQ(game.Get<VideoEndPanel>().SubscribersCount(), subscribers);
    EXPECT_EQ(CardNumber(game), number);
    // The counter reads 2 after a single finished video, so a 3 here would mean that the restart
    // counted it again.
    EXPECT_EQ(game.Get<DataManager>().TotalRecordedVideos(), 2);
    EXPECT_TRUE(game.PopUp("Pending").is_null());

    // The channel earns by itself meanwhile: compare around the press.
    game.Ads().SetOutcome(engine::NullAdsOutcome::Complete);
    const double before = game.Get<DataManager>().SoftCurrency();
    ASSERT_NO_FATAL_FAILURE(game.TapNow(c.button));
    const double paid = game.Get<DataManager>().SoftCurrency();
    EXPECT_DOUBLE_EQ(paid, before + c.factor * views);
    // Compared as a total, not a difference, so it also needs the passive income to be still short
    // of its first whole subscriber.
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().SubscribersCurrency(), c.factor * subscribers);
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.VideoEndOpen(); }, 5));
    EXPECT_FALSE(game.Get<DataManager>().PendingVideoReward().has_value());

    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 2"));
    EXPECT_FALSE(game.VideoEndOpen());
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().SubscribersCurrency(), c.factor * subscribers);
    EXPECT_EQ(game.Get<DataManager>().TotalRecordedVideos(), 2);
}

INSTANTIATE_TEST_SUITE_P(Collect, UncollectedReward,
                         ::testing::Values(ReopenCase{"Plain", kCollectButton, 1.0},
                                           ReopenCase{"Doubled",
                                                      "VideoEndPanel/Card/CollectAdsButton", 2.0}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vc::test
