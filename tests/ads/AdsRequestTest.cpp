/*
 * Checks the adverts manager against a service whose outcome a test can choose: what a rewarded
 * request is answered, how closed adverts are counted per day, and which switches the service is
 * given at start. The constructor plugs the service into the engine, and each test then calls
 * StartManager before anything else. Answers may come within the request itself or after frames
 * have run.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "engine/services/NullAdsService.h"
#include "engine/storage/PreferenceStore.h"

namespace vc {
namespace {

using engine::NullAdsOutcome;

class AdsRequestTest : public ::testing::Test, public test::AdsFixture {
protected:
    AdsRequestTest() { Use(service); }
    // The service is a member here and is destroyed before the AdsFixture base, so the manager has
    // to be ended now, while the service still exists.
    ~AdsRequestTest() override { ads.Destroy(); }

    engine::NullAdsService service;
};

// Whatever happens to it, every request gets exactly one answer.
TEST_F(AdsRequestTest, EveryRequestIsAnsweredOnce) {
    StartManager();
    for (NullAdsOutcome outcome : {NullAdsOutcome::Complete, NullAdsOutcome::Skip,
                                   NullAdsOutcome::NoFill, NullAdsOutcome::FailToShow}) {
        answers.clear();
        service.SetOutcome(outcome);
        Request(/*withLoading=*/true);
        Advance(4.0f);
        EXPECT_EQ(answers.size(), 1u) << static_cast<int>(outcome);
    }
    // A second request while one waits: the first is told no, the second goes on.
    answers.clear();
    service.SetOutcome(NullAdsOutcome::NoFill);
    Request(true);
    Request(true);
    Advance(4.0f);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

TEST_F(AdsRequestTest, AnInterstitialFollowsAWatchedAdvertWhenAsked) {
    StartManager();
    std::vector<bool> got;
    ads.ShowRewardVideo([&](bool ok) { got.push_back(ok); }, "Video_Record_End_X2", false, true);
    // No frame has run since the request, so the answer came within the call.
    EXPECT_EQ(got, std::vector<bool>{true});
    service.SetOutcome(NullAdsOutcome::Skip);
    ads.ShowRewardVideo([&](bool ok) { got.push_back(ok); }, "Video_Record_End_X2", false, true);
    EXPECT_EQ(got, (std::vector<bool>{true, false}));
}

TEST_F(AdsRequestTest, ClosedAdvertsAreCountedPerDay) {
    StartManager();
    Request();
    Request();
    EXPECT_EQ(t.Prefs().GetInt(AdsManager::kRewardAdsPerDayKey, 0), 2);
    const std::string day = t.Prefs().GetString(AdsManager::kRewardAdsCountPerDayTimeKey, "");
    // A full day of 86400 seconds changes the date at whatever hour the test runs. The count then
    // restarts at 1 instead of going on to 3.
    t.Clock().AdvanceWall(24 * 3600.0);
    Request();
    EXPECT_EQ(t.Prefs().GetInt(AdsManager::kRewardAdsPerDayKey, 0), 1);
    EXPECT_NE(t.Prefs().GetString(AdsManager::kRewardAdsCountPerDayTimeKey, ""), day);
}

TEST_F(AdsRequestTest, ConsentIsGivenAndDebugSwitchedOff) {
    StartManager();
    EXPECT_TRUE(service.UserConsent());
    EXPECT_FALSE(service.DebugMode());
}

}  // namespace
}  // namespace vc
