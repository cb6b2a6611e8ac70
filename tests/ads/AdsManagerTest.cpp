/*
 * Checks how AdsManager turns the events of a scripted advert service into one yes or no per
 * request. A test starts the manager, picks the outcome the service will play and makes a request,
 * whose answers collect in the fixture. Plain requests are answered within the call; those made
 * with loading retry on the clock, so these tests have to advance time.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "engine/services/NullAdsService.h"

namespace vc {
namespace {

using engine::NullAdsOutcome;

class AdsManagerTest : public ::testing::Test, public test::AdsFixture {
protected:
    AdsManagerTest() { Use(service); }
    // The service belongs to this class and is destroyed before the AdsFixture base, so the
    // manager has to end here, not in the base destructor.
    ~AdsManagerTest() override { ads.Destroy(); }

    engine::NullAdsService service;
};

TEST_F(AdsManagerTest, AnswerFollowsHowTheAdvertEnded) {
    const struct {
        NullAdsOutcome outcome;
        bool expected;
    } cases[] = {
        {NullAdsOutcome::Complete, true},
        {NullAdsOutcome::Skip, false},  // closed before the end
        {NullAdsOutcome::NoFill, false},
        {NullAdsOutcome::FailToShow, false},
    };
    StartManager();
    ASSERT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(service.UserConsent());
    EXPECT_FALSE(service.DebugMode());
    for (const auto& c : cases) {
        answers.clear();
        service.SetOutcome(c.outcome);
        Request();
        // OnlyAnswer is empty unless there was exactly one answer, so silence or a double answer
        // does not pass for a refusal.
        EXPECT_EQ(OnlyAnswer(), c.expected) << static_cast<int>(c.outcome);
        EXPECT_FALSE(ads.HasPendingRequester());
    }
}

TEST_F(AdsManagerTest, OfflineAtStartRefusesForTheWholeRun) {
    service.SetNetworkReachable(false);
    StartManager();
    EXPECT_FALSE(ads.IsInitialized());
    Request();
    EXPECT_EQ(OnlyAnswer(), false);

    service.SetNetworkReachable(true);
    answers.clear();
    // Even a request that may wait is refused at once, although the network is back: a failed
    // start is not tried again.
    Request(/*withLoading=*/true);
    EXPECT_EQ(OnlyAnswer(), false);
    EXPECT_EQ(service.ShownCount(), 0);
}

TEST_F(AdsManagerTest, NetworkLostLaterRefusesAtOnce) {
    StartManager();
    service.SetNetworkReachable(false);
    Request();
    EXPECT_EQ(OnlyAnswer(), false);
}

TEST_F(AdsManagerTest, CompletedThenClosedAnswersTrueOnce) {
    StartManager();
    service.SetOutcome(NullAdsOutcome::Complete);
    Request();
    // Stray events after the answer reach nobody.
    service.RewardedClosedAction.Invoke();
    service.RewardedFailedToShowAction.Invoke();
    // The completion already gave the answer, so neither closing nor a late failure may add
    // another.
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, ServiceEventsWithoutARequesterDoNothing) {
    StartManager();
    service.RewardedCompletedAction.Invoke();
    service.RewardedClosedAction.Invoke();
    EXPECT_TRUE(answers.empty());
    // A completion left over from nothing does not make the next skipped advert a success.
    service.SetOutcome(NullAdsOutcome::Skip);
    Request();
    EXPECT_EQ(OnlyAnswer(), false);
}

TEST_F(AdsManagerTest, InterstitialSucceedsInTheSameCall) {
    bool answered = false;
    bool result = false;
    // The manager is not started here; an interstitial reports success without it. Capturing
    // locals by reference works because the answer comes before the call returns.
    ads.ShowInterstitialAd([&](bool ok) {
        answered = true;
        result = ok;
    });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(result);
}

TEST_F(AdsManagerTest, WaitingGivesUpAfterThreeSeconds) {
    StartManager();
    service.SetOutcome(NullAdsOutcome::NoFill);
    Request(/*withLoading=*/true);
    Advance(2.9f);
    EXPECT_TRUE(answers.empty());
    // With frames of 0.1 s each wait takes about 1.1 s, so three of them end near 3.3 s, between
    // the 2.9 s checked above and the 3.4 s reached here.
    Advance(0.5f);  // each wait is a second and a frame
    EXPECT_EQ(OnlyAnswer(), false);
    EXPECT_EQ(service.ShownCount(), 0);
}

TEST_F(AdsManagerTest, WaitingShowsTheAdvertOnceItLoads) {
    StartManager();
    service.SetOutcome(NullAdsOutcome::NoFill);
    Request(/*withLoading=*/true);
    Advance(1.5f);
    service.SetOutcome(NullAdsOutcome::Complete);
    // The second check comes at about 2.2 s, after the advert became available at 1.5 s and before
    // this advance ends at 2.5 s.
    Advance(1.0f);
    EXPECT_EQ(OnlyAnswer(), true);
    EXPECT_EQ(service.ShownCount(), 1);
    EXPECT_EQ(service.LastPlacement(), "Click_Booster");
}

}  // namespace
}  // namespace vc
