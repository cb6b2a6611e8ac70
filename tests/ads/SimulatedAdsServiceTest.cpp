/*
 * Runs the adverts manager with the simulated service, which shows a countdown over the game and
 * answers when the advert is closed. The service shares the fixture's UI tree, routines and
 * main-thread queue, so nothing moves until a test calls Step or Advance. Most tests first wait
 * out the initialisation frame, then request an advert, let time pass, close it and compare the
 * one answer with the time watched. The others cover the wording, the input blocked underneath,
 * and adverts that are unavailable or fail.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "engine/localization/Localization.h"
#include "engine/services/SimulatedAdsService.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIFactory.h"

namespace vc {
namespace {

using engine::SimulatedAdsService;

class SimulatedAdsTest : public ::testing::Test, public test::AdsFixture {
protected:
    SimulatedAdsTest() { Use(service); }
    // The service member goes before the fixture base does, so the manager is ended first.
    ~SimulatedAdsTest() override { ads.Destroy(); }

    // Initialisation completes on the next frame, like a real service's callback.
    void StartAndInitialise() {
        StartManager();
        Step();
        ASSERT_TRUE(ads.IsInitialized());
    }
    std::string Label(std::string_view path) const {
        engine::UIElement* e = ui.Find(path);
        // A missing element gives a readable mismatch in the test output instead of a null access.
        return e != nullptr ? e->Get<engine::Text>()->GetText() : "<missing>";
    }
    std::string Countdown() const { return Label("Advertisement/Countdown/Value"); }
    std::string CloseLabel() const { return Label("Advertisement/CloseButton/Label"); }
    bool OverlayShown() const { return ui.Find(SimulatedAdsService::kOverlayName) != nullptr; }

    SimulatedAdsService service{ui, t.Routines(), t.MainThread()};
};

TEST_F(SimulatedAdsTest, NotReadyUntilInitialised) {
    StartManager();
    EXPECT_FALSE(service.IsRewardedReady());
    Request();
    // OnlyAnswer is empty unless there is exactly one answer, so this comparison checks the number
    // as well as the value.
    EXPECT_EQ(OnlyAnswer(), false);
    Step();
    EXPECT_TRUE(service.IsRewardedReady());
}

TEST_F(SimulatedAdsTest, CountdownRunsOnTheClock) {
    StartAndInitialise();
    Request();
    ASSERT_TRUE(OverlayShown());
    EXPECT_EQ(Countdown(), "5");
    EXPECT_EQ(CloseLabel(), SimulatedAdsService::kCloseLabel);

    // Twenty frames of 0.1 seconds take the countdown from 5 to 3; the three seconds after that
    // bring it to its end.
    Advance(2.0f);
    EXPECT_EQ(Countdown(), "3");
    EXPECT_EQ(service.RemainingSeconds(), 3);
    Advance(3.0f);
    EXPECT_TRUE(service.RewardEarned());
    EXPECT_EQ(CloseLabel(), SimulatedAdsService::kCollectLabel);
    EXPECT_TRUE(answers.empty());  // answered on close, not on completion

    ASSERT_TRUE(ui.Tap(SimulatedAdsService::kCloseButtonPath));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(OnlyAnswer(), true);
}

// The advert speaks the player's language: titled by its reward (never the placement's own
// name), an early close says there is no reward, the end says the reward is earned.
TEST_F(SimulatedAdsTest, WordsComeFromTheLanguageTable) {
    engine::Localization localization;
    ASSERT_TRUE(localization.Load(engine::Localization::DefaultDirectory()));
    service.SetLocalization(&localization);
    StartAndInitialise();
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        localization.SetLanguage(language);
        // Without this the second language would leave two answers, and OnlyAnswer would come back
        // empty.
        answers.clear();
        ads.ShowRewardVideo([this](bool ok) { answers.push_back(ok); }, "Return_X2", false, false);
        ASSERT_TRUE(OverlayShown());
        EXPECT_EQ(Label("Advertisement/Title"), localization.Localize("Advert.Reward.Return_X2"));
        EXPECT_EQ(CloseLabel(), localization.Localize("Advert.CloseNoReward"));
        EXPECT_EQ(Label("Advertisement/Status"), localization.Localize("Advert.Watching"));
        Advance(5.0f);
        EXPECT_EQ(Label("Advertisement/Status"), localization.Localize("Advert.Earned"));
        EXPECT_EQ(CloseLabel(), localization.Localize("Advert.Collect"));
        ASSERT_TRUE(ui.Tap(SimulatedAdsService::kCloseButtonPath));
        EXPECT_EQ(OnlyAnswer(), true);
    }
}

TEST_F(SimulatedAdsTest, ClosingEarlyEarnsNothing) {
    StartAndInitialise();
    Request();
    // Half a second short of the full five, so the reward is not yet earned.
    Advance(4.5f);
    ASSERT_TRUE(ui.Tap(SimulatedAdsService::kCloseButtonPath));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(OnlyAnswer(), false);
    Advance(2.0f);  // the stopped countdown never completes
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(SimulatedAdsTest, OverlayCoversTheGame) {
    // Centred and 1080 by 1920 in size, so a tap on it tests whether the overlay catches input in
    // front of it.
    engine::UIFactory::Button(ui.Root(), "Under", "Under", {0.5f, 0.5f}, {0.0f, 0.0f},
                              {1080.0f, 1920.0f});
    StartAndInitialise();
    Request();
    EXPECT_EQ(ui.Tap("Under").result, engine::InputResult::Covered);
    // While it shows no second advert is ready; the first request stays pending.
    std::vector<bool> second;
    ads.ShowRewardVideo([&](bool ok) { second.push_back(ok); }, "Calendar_X2");
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_TRUE(ads.HasPendingRequester());
    // Closed by a direct call with no time watched, which counts as an early close. The pending
    // first request gets its no, and the button underneath can be tapped again.
    service.Close();
    EXPECT_EQ(OnlyAnswer(), false);
    EXPECT_TRUE(ui.Tap("Under"));
}

TEST_F(SimulatedAdsTest, NoFillAndFailureSettings) {
    engine::SimulatedAdsSettings noFill;
    noFill.noFill = true;
    service.SetSettings(noFill);
    StartAndInitialise();
    // Without an advert the service never becomes ready, even after initialisation, so the request
    // is refused within the call.
    EXPECT_FALSE(service.IsRewardedReady());
    Request();
    EXPECT_EQ(OnlyAnswer(), false);

    engine::SimulatedAdsSettings failing;
    failing.failToShow = true;
    // The settings are replaced as a whole, so noFill is back to its default and the service
    // reports ready. The request is therefore accepted first and fails afterwards.
    service.SetSettings(failing);
    answers.clear();
    EXPECT_TRUE(service.IsRewardedReady());
    Request();
    EXPECT_TRUE(answers.empty());  // the failure arrives on the main thread, next frame
    Step();
    EXPECT_EQ(OnlyAnswer(), false);
    EXPECT_FALSE(OverlayShown());
}

}  // namespace
}  // namespace vc
