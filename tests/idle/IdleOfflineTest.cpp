/*
 * Checks what a returning player is offered for the time away. Each test records videos with Play,
 * sets the absence with Away, then calls Boot and reads the result from idle and from the pop-up.
 * That order matters, because the amount is looked at right after Boot. The button test goes on to
 * press an answer and compares the balances before and after.
 */
#include <gtest/gtest.h>

#include "idle/IdleFixture.h"

namespace vc::test {
namespace {

using IdleOfflineTest = IdleFixture;

TEST_F(IdleOfflineTest, OfferPaysOneSoftPerWholeMinuteAwayTimesRecentVideos) {
    struct Case {
        const char* name;
        double away;
        int videos;
        int lifeHours;
        double soft;  // 0: no pop-up
    };
    // 30 min 59 s counts as 30 whole minutes, or 1800 s, and 1800 x 3 gives 5400, which fits a
    // factor of the two recent videos plus one. Five hours are cut to 3600 s, and the one-hour
    // video has run out by then, so the factor is 1.
    const Case cases[] = {
        {"30 min 59 s, 2 recent", 30 * 60 + 59, 2, 24, 5400},
        {"5 h, capped at an hour, none recent", 5 * 3600, 1, 1, 3600},
        {"59 s", 59, 2, 24, 0},
        {"clock set back 2 h", -2 * 3600, 2, 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.videos, c.lifeHours);
        Away(c.away);
        Boot();
        EXPECT_EQ(idle->CurrencyAmount(), c.soft);
        EXPECT_EQ(ReturnOffered(), c.soft > 0);
        EXPECT_TRUE(idle->IsIdleTimerRunning());
        // Videos left over from this case would raise the next case's factor.
        ForgetVideos();
    }
}

TEST_F(IdleOfflineTest, OfferTextsShowSoftAndSubscribers) {
    Play(2);
    Away(30 * 60 + 59);
    Boot();
    ASSERT_TRUE(ReturnOffered());
    EXPECT_EQ(ReturnText(PopUpTextEnum::MainInfo), "+5.4k");
    // Subscribers come to a tenth of the soft amount: 5400 / 10 = 540.
    EXPECT_EQ(ReturnText(PopUpTextEnum::AdditiveInfo), "+540");
}

TEST_F(IdleOfflineTest, AnswersPayOnceOrTwiceWithTheAdvert) {
    struct Case {
        ButtonEnum button;
        bool watched;
        double soft;
        double subscribers;
        bool stillOpen;
    };
    const Case cases[] = {
        {ButtonEnum::Accept, false, 5400, 540, false},
        {ButtonEnum::AcceptWithAdWatch, true, 10800, 1080, false},
        {ButtonEnum::AcceptWithAdWatch, false, 0, 0, true},  // skipped: nothing, still offered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.button) + (c.watched ? " watched" : ""));
        Play(2);
        Away(30 * 60 + 59);
        Boot();
        ASSERT_EQ(idle->CurrencyAmount(), 5400);
        adsService.watchToEnd = c.watched;
        adsService.placements.clear();
        // Read after Boot, so the differences below hold only what the button adds.
        const double soft = dm->SoftCurrency();
        const double subscribers = dm->SubscribersCurrency();
        Press(c.button);
        EXPECT_DOUBLE_EQ(dm->SoftCurrency() - soft, c.soft);
        EXPECT_DOUBLE_EQ(dm->SubscribersCurrency() - subscribers, c.subscribers);
        EXPECT_EQ(ReturnOffered(), c.stillOpen);
        if (c.button == ButtonEnum::AcceptWithAdWatch) {
            EXPECT_EQ(adsService.placements, std::vector<std::string>{"Return_X2"});
        }
        ForgetVideos();
    }
}

TEST_F(IdleOfflineTest, NoOfferWithoutAFinishedVideoOrAnExit) {
    Boot();  // never played: no exit time, no video
    EXPECT_FALSE(ReturnOffered());
    EXPECT_FALSE(idle->IsIdleTimerRunning());

    Quit();
    Play(0);
    // An hour is long enough to earn an offer, which leaves the missing video as the reason for
    // none.
    Away(3600);
    Boot();  // left the game but never finished a video
    EXPECT_FALSE(ReturnOffered());
    EXPECT_EQ(idle->CurrencyAmount(), 0);
}

}  // namespace
}  // namespace vc::test
