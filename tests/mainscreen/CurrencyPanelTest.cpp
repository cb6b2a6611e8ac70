/*
 * Tests the currency bar together with what hangs on it: the counting animation, the pop-up for a
 * currency that runs short, the advert reward and the idle speed header. A test changes a balance
 * or asks for more than there is through dm, the panel reacts through its subscriptions, and the
 * test reads the resulting texts from the element tree. Counts run on the fixture's manual clock,
 * so time has to be advanced before a final text is compared.
 */
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/Utils/ShortScale.h"
#include "mainscreen/MainScreenFixture.h"

namespace vc {
namespace {

constexpr std::string_view kSoftCount = "CurrencyPanel/TopBar/Soft/Count";

// Formats an expected balance as short text, so the tests can compare against whatever the data
// manager starts with instead of fixed figures.
std::string Shown(double value) {
    return ShortScale::ParseDouble(value, 2, 1000);
}

class CurrencyPanelTest : public ::testing::Test, public test::MainScreenFixture {};

TEST(CurrencyLayouts, BuildWithoutErrors) {
    // The capture must exist before the fixture, because the layouts are built in the fixture's
    // constructor. That is why this test does not use the fixture class.
    engine::LogCapture log;
    test::MainScreenFixture fixture;
    // The streamed part is evaluated only when the check fails, and then the log holds at least
    // one message.
    EXPECT_FALSE(log.Contains("UI layout")) << log.Messages().front();
    EXPECT_FALSE(log.Contains("Currency panel"));
    EXPECT_FALSE(log.Contains("Main screen"));
    EXPECT_FALSE(log.Contains("Flying currency"));
    EXPECT_EQ(fixture.currency._currencyBuckets.size(), 3u);
    EXPECT_EQ(fixture.flying._softCurrencyObjects.size(), 10u);
}

TEST_F(CurrencyPanelTest, ShowsTheBalancesWhenTheDataLoads) {
    EXPECT_EQ(TextAt(kSoftCount), Shown(dm.SoftCurrency()));
    EXPECT_EQ(TextAt("CurrencyPanel/TopBar/Hard/Count"), Shown(dm.HardCurrency()));
    EXPECT_EQ(TextAt("CurrencyPanel/TopBar/Subscribers/Count"), Shown(dm.SubscribersCurrency()));
}

// Income ticks arrive every second while a count takes one second of real time: the last
// count started wins, whatever the time scale.
TEST_F(CurrencyPanelTest, TwoIncomeTicksWithinOneCountEndAtTheBalance) {
    // The second pass stops scaled time altogether, so the count can only finish if it runs on
    // real time.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        t.Clock().SetTimeScale(timeScale);
        const double start = dm.SoftCurrency();
        dm.AddCurrecy(1000, CurrencyEnum::Soft);
        Advance(0.5f);
        // The shown text is rounded to a short form, so the midpoint is checked against bounds and
        // not an exact value.
        const double halfway = UpdateCurrency::ReadShownValue(TextAt(kSoftCount));
        EXPECT_GT(halfway, start);
        EXPECT_LT(halfway, start + 1000);
        dm.AddCurrecy(2000, CurrencyEnum::Soft);
        // 0.5 + 0.7 = 1.2 s since the first tick, but only 0.7 s into the second count of one
        // second. If the end of the first count stopped the second, the last check would fail.
        Advance(0.7f);  // the first count has ended, the second one still runs
        EXPECT_NE(TextAt(kSoftCount), Shown(dm.SoftCurrency()));
        Advance(1.0f);
        EXPECT_EQ(TextAt(kSoftCount), Shown(dm.SoftCurrency()));
    }
}

TEST_F(CurrencyPanelTest, OtherCurrenciesLeaveTheBarAlone) {
    const std::string before = TextAt(kSoftCount);
    dm.AddCurrecy(50, CurrencyEnum::Dollars);
    Advance(1.5f);
    EXPECT_EQ(TextAt(kSoftCount), before);
}

TEST_F(CurrencyPanelTest, NotEnoughHardOffersFiveGemsAndTheAdvertAddsExactlyFive) {
    const double hard = dm.HardCurrency();
    // The shortfall is 1000 gems, yet the offer is a fixed 5, which is also what the advert pays.
    EXPECT_FALSE(dm.CheckCurrencyAvailability(hard + 1000, CurrencyEnum::Hard));

    ASSERT_TRUE(NoCurrency().IsOpen());
    EXPECT_EQ(TextAt("NoCurrencyTest/Label"), "Not enough gems");
    EXPECT_EQ(TextAt("NoCurrencyTest/Main"), localization.Localize("Store.More.Hard"));
    EXPECT_EQ(TextAt("NoCurrencyTest/Additive"), "5 <sprite=0>");
    EXPECT_EQ(Element("NoCurrencyTest/Picture").Get<engine::Image>()->Sprite(), "Hard");

    ASSERT_TRUE(Tap("NoCurrencyTest/Watch"));
    EXPECT_EQ(adsService.LastPlacement(), "Currency_Replenishment_Reward");
    // No frame is run after the tap: the test advert service answers within it, so the reward is
    // already there.
    EXPECT_EQ(dm.HardCurrency(), hard + 5);
    EXPECT_FALSE(NoCurrency().IsOpen());
    EXPECT_TRUE(flying.IsFlying());
}

TEST_F(CurrencyPanelTest, AFailedAdvertGrantsNothingAndKeepsTheOffer) {
    for (auto outcome : {engine::NullAdsOutcome::Skip, engine::NullAdsOutcome::FailToShow}) {
        adsService.SetOutcome(outcome);
        const double hard = dm.HardCurrency();
        // On the second pass the pop-up is still open from the first, and asking again must leave
        // the advert button usable.
        dm.CheckCurrencyAvailability(hard + 1, CurrencyEnum::Hard);
        ASSERT_TRUE(Tap("NoCurrencyTest/Watch"));
        EXPECT_EQ(dm.HardCurrency(), hard);
        EXPECT_TRUE(NoCurrency().IsOpen());
    }
}

TEST_F(CurrencyPanelTest, AcceptSendsThePlayerToRecord) {
    int topics = 0;
    currency.OpenTopicsAction.Subscribe([&topics] { ++topics; });
    dm.CheckCurrencyAvailability(dm.SubscribersCurrency() + 40, CurrencyEnum::Subcrisbers);
    // For subscribers the text shows the actual shortfall: asking for the balance plus 40 gives
    // 40.
    EXPECT_EQ(TextAt("NoCurrencyTest/Additive"), "40 <sprite=3>");
    ASSERT_TRUE(Tap("NoCurrencyTest/Accept"));
    EXPECT_EQ(topics, 1);
    EXPECT_FALSE(NoCurrency().IsOpen());
}

TEST_F(CurrencyPanelTest, ACurrencyWithoutAPictureOpensNoOffer) {
    dm.CheckCurrencyAvailability(1, CurrencyEnum::Dollars);
    EXPECT_FALSE(NoCurrency().IsOpen());
}

TEST_F(CurrencyPanelTest, ButtonsAskForTheStoreAndTheProfile) {
    int store = 0;
    int profile = 0;
    currency.StorePanelOpenAction.Subscribe([&store] { ++store; });
    currency.ProfilePanelOpenAction.Subscribe([&profile] { ++profile; });
    ASSERT_TRUE(Tap("CurrencyPanel/TopBar/Soft"));
    ASSERT_TRUE(Tap("CurrencyPanel/TopBar/Hard"));
    ASSERT_TRUE(Tap("CurrencyPanel/TopBar/Account"));
    // Soft and hard both lead to the store, hence two events.
    EXPECT_EQ(store, 2);
    EXPECT_EQ(profile, 1);
}

TEST_F(CurrencyPanelTest, SliderFollowsTheAwardProgress) {
    currency.SetSliderValue(0.5f);
    EXPECT_FLOAT_EQ(
        Element("CurrencyPanel/TopBar/Subscribers/Progress").Get<engine::Slider>()->Value(), 0.5f);
}

// Five fire pictures share the relevance range 0..10 in steps of 2.
TEST_F(CurrencyPanelTest, IdleSpeedHeaderShowsFireAndTrend) {
    ASSERT_EQ(header._fireSprites.size(), 5u);
    EXPECT_EQ(header.SpriteStep(), 2);
    struct Case {
        int relevance;
        std::size_t picture;
        std::string trend;
    };
    // The picture index is relevance divided by the step: 7 / 2 gives 3. At 10 the division gives
    // 5, one past the end, so the last picture, 4, is used. The trend text never goes below x1,
    // even for relevance 0.
    for (const Case& c :
         {Case{7, 3, "x7"}, Case{0, 0, "x1"}, Case{1, 0, "x1"}, Case{10, 4, "x10"}}) {
        SCOPED_TRACE(c.relevance);
        header.UpdateRelevanceView(c.relevance);
        EXPECT_EQ(Element("MainScreen/IdleSpeedHeader/Fire/Icon").Get<engine::Image>()->Sprite(),
                  header._fireSprites[c.picture]);
        EXPECT_EQ(TextAt("MainScreen/IdleSpeedHeader/Fire/Trends/Text"), c.trend);
    }
    header.SetIdleInfo(1234.5, 1.5);
    EXPECT_EQ(TextAt("MainScreen/IdleSpeedHeader/Idle/Text"), Shown(1234.5) + "/sec");
}

TEST_F(CurrencyPanelTest, IdleSpeedHeaderOpensAndCloses) {
    auto* group = Element("MainScreen/IdleSpeedHeader").Get<engine::CanvasGroup>();
    main.CloseIdleSpeedHeader();
    // Read without advancing the clock, so opening and closing take effect at once.
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    main.OpenIdleSpeedHeader();
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
}

TEST(CurrencyHeaderPictures, NoPicturesLeaveTheFireAlone) {
    CurrencyHeader header;
    header.Awake();
    // With no pictures the step is 0, so the update below must not divide by it.
    EXPECT_EQ(header.SpriteStep(), 0);
    header.UpdateRelevanceView(7);  // nothing bound, nothing to show: no crash
}

TEST(UpdateCurrencyShownValue, ReadsBalanceTexts) {
    struct Case {
        std::string_view shown;
        double value;
    };
    // The suffix scales the number: 1.25k is 1.25 x 1000 = 1250. Text that is not a plain balance,
    // such as a rate or an empty string, reads as 0.
    for (const Case& c : {Case{"0", 0}, Case{"950", 950}, Case{"1.25k", 1250}, Case{"3m", 3e6},
                          Case{"12/sec", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_DOUBLE_EQ(UpdateCurrency::ReadShownValue(c.shown), c.value);
    }
}

TEST_F(CurrencyPanelTest, CountingFromTheShownValueRaisesNoEvent) {
    int updated = 0;
    updateCurrency.ValueUpdatedAction.Subscribe([&updated] { ++updated; });
    engine::Text* text = Element(kSoftCount).Get<engine::Text>();
    // The count starts from the number in the text itself, so the text is given a known start.
    text->SetText("0");
    updateCurrency.UpdateUICurrencyValue(text, 500);
    // A little more than the one second a count takes.
    Advance(1.2f);
    EXPECT_EQ(text->GetText(), "500");
    EXPECT_EQ(updated, 0);
}

}  // namespace
}  // namespace vc
