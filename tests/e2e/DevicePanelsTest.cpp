/*
 * End-to-end checks of the rating offer, the privacy gate and the cross-promotion button, run
 * through a headless game. Tests build their own DriverFixture, press controls by path, and read
 * the outcome from the state report, scene components, saved preferences or the list of opened
 * addresses. The helpers play whole videos so that the rating tests can reach a given video-end
 * count. They fail through ASSERT macros, which return from the helper alone, so callers wrap them
 * in ASSERT_NO_FATAL_FAILURE to stop too.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "app/AppControl.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/CrossPromotionUIController.h"
#include "game/Managers/DataManager.h"
#include "game/UI/Panels/PrivacyPolicyPanel.h"
#include "game/UI/Panels/RateUsUIController.h"
#include "game/UI/Panels/VideoEndPanel.h"

namespace vc::test {
namespace {

engine::EngineContext& Context(DriverFixture& game) {
    return game.Driver().Services().Context();
}

const std::vector<std::string>& Opened(DriverFixture& game) {
    return game.Driver().Services().Control().Opened();
}

// Answers award and other pop-ups that come up between videos.
void DismissPopUps(DriverFixture& game) {
    // A press may bring up another pop-up, so the count is read anew on each round. Five rounds
    // bound the loop; pop-ups still open after that are left without failing the test.
    for (int i = 0; i < 5 && game.OpenPopUpCount() > 0; ++i) {
        const nlohmann::json state = game.State();
        const std::string prefix = "PopUps/" + state["PopUps"].back()["name"].get<std::string>();
        std::string press;
        for (const auto& button : state["Buttons"]) {
            const std::string path = button.get<std::string>();
            // The first button under the pop-up's path is taken, and any later one with "Accept"
            // in its path replaces it. Listed as Decline, Accept, AcceptWithAdWatch, the choice
            // ends on AcceptWithAdWatch; a pop-up with a lone close button gets that one.
            if (path.rfind(prefix, 0) == 0 &&
                (press.empty() || path.find("Accept") != std::string::npos)) {
                press = path;
            }
        }
        ASSERT_FALSE(press.empty()) << state.dump();
        ASSERT_NO_FATAL_FAILURE(game.Tap(press));
        game.Driver().Advance(1.0);
    }
}

void RecordAndCollect(DriverFixture& game) {
    ASSERT_NO_FATAL_FAILURE(DismissPopUps(game));
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    // The skip offer (its advert completes at once here) keeps twenty videos quick.
    game.Driver().Advance(0.5);
    ASSERT_NO_FATAL_FAILURE(game.Tap("BottomMenu/Skip"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("PopUps/Booster/Card/Buttons/AcceptWithAdWatch"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }));
    // Pop-ups that arrived with the end of the video are answered before the reward, since the tap
    // below fails the test if it is refused.
    ASSERT_NO_FATAL_FAILURE(DismissPopUps(game));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectButton));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.VideoEndOpen(); }));
    // Every third video brings the viewers' comments; these tests are about the rating.
    if (Lists(game.State()["Panels"], "Comments")) {
        ASSERT_NO_FATAL_FAILURE(DismissPopUps(game));
        ASSERT_NO_FATAL_FAILURE(game.Tap("Comments/Card/Close"));
    }
}

// Records until the video-end counter reaches `count`.
void RecordUntil(DriverFixture& game, int count) {
    // Returns at once when the counter is already at or past the target, so later calls with
    // higher counts continue from where the last one stopped.
    while (game.Get<VideoEndPanel>().VideoCount() < count) {
        ASSERT_NO_FATAL_FAILURE(RecordAndCollect(game));
        // An offer that comes up short of the target is declined so that recording can go on. One
        // that comes up at the target stays open for the caller: going from 5 to 10 returns with
        // the tenth video's offer still on screen.
        if (game.Get<RateUsUIController>().IsCanvasEnable() &&
            game.Get<VideoEndPanel>().VideoCount() < count) {
            ASSERT_NO_FATAL_FAILURE(game.Tap("RateUs/Card/Decline"));
        }
    }
}

}  // namespace

TEST(RateUs, ComesEveryFifthVideoUntilAcceptedAndPaysOnce) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(RecordUntil(game, 4));
    EXPECT_FALSE(game.HasPanel("RateUs"));
    ASSERT_NO_FATAL_FAILURE(RecordUntil(game, 5));
    ASSERT_TRUE(game.HasPanel("RateUs"));
    EXPECT_EQ(game.Get<RateUsUIController>().FilledStars(), 1);
    ASSERT_NO_FATAL_FAILURE(game.Tap("RateUs/Card/Stars/Star3"));
    // Star names count from zero, so pressing Star3 fills four stars.
    EXPECT_EQ(game.Get<RateUsUIController>().FilledStars(), 4);
    ASSERT_NO_FATAL_FAILURE(game.Tap("RateUs/Card/Decline"));
    EXPECT_FALSE(game.HasPanel("RateUs"));

    ASSERT_NO_FATAL_FAILURE(RecordUntil(game, 10));
    ASSERT_TRUE(game.HasPanel("RateUs"));
    // The four stars chosen the first time are not carried over: the offer opens with one again.
    EXPECT_EQ(game.Get<RateUsUIController>().FilledStars(), 1);
    // Read right before accepting, because the rewards of ten videos have already moved the
    // balance.
    const double before = game.Get<DataManager>().SoftCurrency();
    ASSERT_NO_FATAL_FAILURE(game.Tap("RateUs/Card/Accept"));
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().SoftCurrency(), before + 5000.0);
    EXPECT_EQ(Context(game).prefs->GetInt(RateUsUIController::kRateUsKey, 0), 1);
    ASSERT_EQ(Opened(game).size(), 1u);
    EXPECT_EQ(Opened(game)[0].rfind("https://", 0), 0u);

    // The fifteenth video checks the running game; the twentieth, after a restart, checks that the
    // acceptance is read back from saved data.
    ASSERT_NO_FATAL_FAILURE(RecordUntil(game, 15));
    EXPECT_FALSE(game.HasPanel("RateUs"));
    game.Driver().Restart();
    ASSERT_NO_FATAL_FAILURE(RecordUntil(game, 20));
    EXPECT_FALSE(game.HasPanel("RateUs"));
}

// Doubling the fifth video's reward with an advert leads to the offer too.
TEST(RateUs, AlsoComesAfterADoubledReward) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(RecordUntil(game, 4));
    // The steps of RecordAndCollect are spelled out here because the reward has to be taken with
    // CollectAdsButton instead of the plain collect button.
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    game.Driver().Advance(0.5);
    ASSERT_NO_FATAL_FAILURE(game.Tap("BottomMenu/Skip"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("PopUps/Booster/Card/Buttons/AcceptWithAdWatch"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }));
    ASSERT_NO_FATAL_FAILURE(DismissPopUps(game));
    ASSERT_NO_FATAL_FAILURE(game.Tap("VideoEndPanel/Card/CollectAdsButton"));
    // HasPanel builds the full state report on each check; the five-second limit holds that to 300
    // frames.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.HasPanel("RateUs"); }, 5.0));
    EXPECT_EQ(game.Get<VideoEndPanel>().VideoCount(), 5);
}

// Without a store address to open the offer would be a dead end: it is never shown.
TEST(RateUs, AStoreAddressThatIsNotHttpKeepsItAway) {
    for (const char* link :
         {"RateUs=", "RateUs=ftp://store.example.com/app", "RateUs=javascript:alert(1)"}) {
        SCOPED_TRACE(link);
        // A new game for each address, so the video count and the saved preferences start afresh.
        DriverFixture game({.links = {link}, .tutorialDone = true});
        ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
        ASSERT_NO_FATAL_FAILURE(RecordUntil(game, 5));
        EXPECT_FALSE(game.HasPanel("RateUs"));
        EXPECT_TRUE(Opened(game).empty());
    }
}

TEST(PrivacyGate, ANewPlayerMustAcceptAndIsNotAskedAgain) {
    // SetUpAccount is left out on purpose: its first step accepts the policy.
    DriverFixture game;
    EXPECT_TRUE(game.Get<PrivacyPolicyPanel>().IsShown());
    // The fallback of -1 differs from both stored values, so reading 0 shows that the key has been
    // written as not accepted.
    EXPECT_EQ(Context(game).prefs->GetInt(PrivacyPolicyPanel::kAcceptKey, -1), 0);
    // Nothing underneath can be pressed meanwhile.
    EXPECT_NE(game.Run("tap AccountSettings/StartPage/Start"), "");
    int accepted = 0;
    game.Get<PrivacyPolicyPanel>().OnAccept.Subscribe([&] { ++accepted; });
    ASSERT_NO_FATAL_FAILURE(game.Tap("PrivacyPolicy/Card/Open"));
    EXPECT_EQ(Opened(game), std::vector<std::string>{"https://viewcount.example.com/privacy"});
    ASSERT_NO_FATAL_FAILURE(game.Tap("PrivacyPolicy/Card/Accept"));
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(game.Get<PrivacyPolicyPanel>().IsShown());

    game.Driver().Restart();
    // The panel is looked up again because the restart has built a new scene.
    EXPECT_FALSE(game.Get<PrivacyPolicyPanel>().IsShown());
    EXPECT_EQ(Context(game).prefs->GetInt(PrivacyPolicyPanel::kAcceptKey, -1), 1);
}

TEST(PrivacyGate, DecliningQuitsAndTheQuestionComesBack) {
    DriverFixture game;
    bool quit = false;
    // Execute is called directly because Run drops the quit flag.
    game.Driver().Execute("tap PrivacyPolicy/Card/Decline", quit);
    EXPECT_TRUE(quit);
    EXPECT_EQ(Context(game).prefs->GetInt(PrivacyPolicyPanel::kAcceptKey, -1), 0);
    game.Driver().Restart();
    EXPECT_TRUE(game.Get<PrivacyPolicyPanel>().IsShown());
}

TEST(PrivacyGate, NoPolicyAddressHidesItsLinkButNotTheGate) {
    DriverFixture game({.links = {"PrivacyPolicy=file:///etc/passwd"}});
    EXPECT_TRUE(game.Get<PrivacyPolicyPanel>().IsShown());
    EXPECT_FALSE(Lists(game.State()["Buttons"], "PrivacyPolicy/Card/Open"));
    EXPECT_TRUE(Lists(game.State()["Buttons"], "PrivacyPolicy/Card/Accept"));
}

TEST(CrossPromotion, IconsTakeTurnsAndThePressOpensTheOneShown) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    auto& promo = game.Get<CrossPromotionUIController>();
    ASSERT_TRUE(promo.IsShown());
    std::vector<int> shown{promo.CurrentIndex()};
    for (int i = 0; i < 3; ++i) {
        const int previous = shown.back();
        ASSERT_TRUE(game.AdvanceUntil([&] { return promo.CurrentIndex() != previous; }, 10.0));
        shown.push_back(promo.CurrentIndex());
    }
    // Three apps share the button: after index 2 the turn wraps to 0, and the press below must
    // open the app at that index.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    ASSERT_NO_FATAL_FAILURE(game.Tap("MainScreen/CrossPromotion/Button"));
    ASSERT_EQ(Opened(game).size(), 1u);
    EXPECT_NE(Opened(game)[0].find("com.kestra.game"), std::string::npos);
}

TEST(CrossPromotion, AppsWithoutAnHttpAddressAreLeftOut) {
    // An empty address and a mailto one both drop out, which leaves a single app to show and open.
    DriverFixture onlyOne(
        {.links = {"CrossPromo_Kestra=", "CrossPromo_All=mailto:team@example.com"}});
    ASSERT_NO_FATAL_FAILURE(onlyOne.SetUpAccount());
    ASSERT_TRUE(onlyOne.Get<CrossPromotionUIController>().IsShown());
    ASSERT_NO_FATAL_FAILURE(onlyOne.Tap("MainScreen/CrossPromotion/Button"));
    ASSERT_EQ(Opened(onlyOne).size(), 1u);
    EXPECT_NE(Opened(onlyOne)[0].find("com.lumo.game"), std::string::npos);

    // With no app left the whole button goes, from the component as well as from the buttons on
    // offer.
    DriverFixture none({.links = {"CrossPromo_Kestra=", "CrossPromo_Lumo=", "CrossPromo_All="}});
    ASSERT_NO_FATAL_FAILURE(none.SetUpAccount());
    EXPECT_FALSE(none.Get<CrossPromotionUIController>().IsShown());
    EXPECT_FALSE(Lists(none.State()["Buttons"], "MainScreen/CrossPromotion/Button"));
}

}  // namespace vc::test
