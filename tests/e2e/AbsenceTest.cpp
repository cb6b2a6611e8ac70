// Leaving the game and coming back: the welcome-back offer for the time away.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/services/NullAdsService.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"

namespace vc::test {
namespace {

constexpr std::string_view kOffer = "ReturnX2PopUp";

struct AbsenceCase {
    const char* name;
    double secondsAway;
    double offeredSoft;  // 0: no offer
    const char* softText;
    const char* subscribersText;
};

void PrintTo(const AbsenceCase& c, std::ostream* os) {
    *os << c.name;
}

// One soft per whole second away (60 minutes at most), times one plus the recent videos (one).
const AbsenceCase kAbsences[] = {
    {"HalfAnHourAndAlmostAMinute", 30 * 60 + 59, 3600.0, "+3.6k", "+360"},
    {"FiveHoursAreCappedAtAnHour", 5 * 3600, 7200.0, "+7.2k", "+720"},
    // The video counts for ten hours; after that each second away pays one.
    {"ElevenHoursTheVideoNoLongerCounts", 11 * 3600, 3600.0, "+3.6k", "+360"},
    {"UnderAMinute", 59, 0.0, "", ""},
    {"WallClockSetBack", -3600, 0.0, "", ""},
};

class AbsenceOffer : public ::testing::TestWithParam<AbsenceCase> {};

TEST_P(AbsenceOffer, IsPricedFromTheTimeAwayAndPaysNothingByItself) {
    const AbsenceCase& c = GetParam();
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    const double soft = game.Get<DataManager>().SoftCurrency();
    const double subscribers = game.Get<DataManager>().SubscribersCurrency();

    game.Driver().Restart(c.secondsAway);
    const auto& data = game.Get<DataManager>();
    EXPECT_EQ(data.SoftCurrency(), soft);
    EXPECT_EQ(data.SubscribersCurrency(), subscribers);
    EXPECT_DOUBLE_EQ(game.Get<IdleManager>().CurrencyAmount(), c.offeredSoft);
    // The passive income goes on whether or not there is an offer.
    EXPECT_TRUE(game.Get<IdleManager>().IsIdleTimerRunning());
    nlohmann::json offer = game.PopUp(kOffer);
    if (c.offeredSoft == 0.0) {
        EXPECT_TRUE(offer.is_null()) << offer.dump();
        return;
    }
    ASSERT_FALSE(offer.is_null());
    const auto& texts = offer["texts"];
    EXPECT_TRUE(Lists(texts, c.softText)) << texts;
    EXPECT_TRUE(Lists(texts, c.subscribersText)) << texts;
}

INSTANTIATE_TEST_SUITE_P(Absence, AbsenceOffer, ::testing::ValuesIn(kAbsences),
                         [](const auto& test) { return std::string(test.param.name); });

struct AnswerCase {
    const char* name;
    const char* button;
    engine::NullAdsOutcome advert;
    double factor;  // of the offer paid; 0: nothing
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

const AnswerCase kAnswers[] = {
    {"Accept", "Accept", engine::NullAdsOutcome::Complete, 1.0},
    {"AdvertWatched", "AcceptWithAdWatch", engine::NullAdsOutcome::Complete, 2.0},
    {"AdvertSkipped", "AcceptWithAdWatch", engine::NullAdsOutcome::Skip, 0.0},
};

class AbsenceAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AbsenceAnswer, PaysTheOfferTimesTheFactor) {
    const AnswerCase& c = GetParam();
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    game.Driver().Restart(30 * 60 + 59);
    engine::NullAdsService& ads = game.Ads();
    ads.SetOutcome(c.advert);
    const auto& data = game.Get<DataManager>();
    const double soft = data.SoftCurrency();
    const double subscribers = data.SubscribersCurrency();

    ASSERT_NO_FATAL_FAILURE(
        game.TapNow(std::string("PopUps/ReturnX2PopUp/Card/Buttons/") + c.button));
    EXPECT_DOUBLE_EQ(data.SoftCurrency(), soft + 3600.0 * c.factor);
    EXPECT_DOUBLE_EQ(data.SubscribersCurrency(), subscribers + 360.0 * c.factor);
    if (c.factor > 0.0) {
        EXPECT_TRUE(game.PopUp(kOffer).is_null());
    }
    if (std::string_view(c.button) == "AcceptWithAdWatch") {
        EXPECT_EQ(ads.LastPlacement(), "Return_X2");
    }
}

INSTANTIATE_TEST_SUITE_P(Absence, AbsenceAnswer, ::testing::ValuesIn(kAnswers),
                         [](const auto& test) { return std::string(test.param.name); });

// A returning player goes through the whole start-up without any input.
TEST(Absence, AReturningPlayerIsPlayingAtOnce) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    const nlohmann::json state = game.State();
    for (const char* panel : {"MainScreen", "BottomMenu", "CurrencyPanel"}) {
        EXPECT_TRUE(game.HasPanel(panel)) << panel;
    }
    EXPECT_FALSE(game.HasPanel("AccountSettings"));
    EXPECT_TRUE(state["PopUps"].empty()) << state["PopUps"];
    EXPECT_EQ(state["ChannelName"], "Cozy Corner");
    const auto& buttons = state["Buttons"];
    EXPECT_TRUE(Lists(buttons, kRecordButton)) << buttons;
}

// Pausing and resuming both stamp the exit time, so an absence the game comes back from by
// itself is not paid at the next start; one that ends with the game closed is.
TEST(Absence, TimeAwayCountsFromTheLastPauseOrResume) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.FinishOneVideo());
    ASSERT_NO_FATAL_FAILURE(game.Do("away 1859"));
    ASSERT_NO_FATAL_FAILURE(game.Do("restart"));
    EXPECT_TRUE(game.PopUp(kOffer).is_null());
    ASSERT_NO_FATAL_FAILURE(game.Do("restart 1859"));
    EXPECT_FALSE(game.PopUp(kOffer).is_null());

    for (const char* line : {"restart soon", "restart -5", "restart 5 6"}) {
        EXPECT_NE(game.Run(line).find("error"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace vc::test
