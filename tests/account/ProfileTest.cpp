/*
 * Checks the profile panel and its awards: subscribers added through the data manager move the
 * award index, fill the progress bar, open award pop-ups in turn and change the stored index. The
 * Profile fixture installs a small fixed ladder before the game begins, so the expected figures do
 * not depend on the shipped awards. PrepareData sets the starting point quietly, and gains after
 * it are the ones that open pop-ups. Further tests cover the totals, renaming, buttons and face
 * tweens, and the AwardContent tests check the shipped ladder and the reports for bad entries.
 */
#include <gtest/gtest.h>

#include "AccountFixture.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/Modules/PopUpSystem/PopUpBucket.h"

namespace vc::test {
namespace {

// The distances between the thresholds matter as much as the thresholds: progress is the share of
// the current distance covered, which is 100 for the first award, 900 for the second and 9000 for
// the third.
std::vector<ButtonProgressDataSO> Ladder() {
    return {
        {"like", ButtonProgressEnum::ProgressButton_1, 100},
        {"star", ButtonProgressEnum::ProgressButton_2, 1000},
        {"crown", ButtonProgressEnum::ProgressButton_3, 10000},
    };
}

// The profile with the award ladder 100, 1000, 10000.
class Profile : public ::testing::Test {
protected:
    // The ladder and the handlers are set before Begin, so the game starts with these awards and
    // no report is missed.
    void SetUp() override {
        game.profile._buttonProgressDataSOs = Ladder();
        game.profile.ButtonProgressUpdateAction.Subscribe([this](float p) { bar.push_back(p); });
        game.profile.ButtonUnlockAction.Subscribe(unlocks.Handler());
        game.Begin();
    }

    // The subscribers are added first, so PrepareData finds them already there and no pop-up opens
    // for them.
    void Prepare(double subscribers) {
        Gain(subscribers);
        game.profile.PrepareData();
    }
    void Gain(double subscribers) {
        // With zero the data manager is not called at all, so a test that starts from nothing sees
        // no balance change.
        if (subscribers != 0.0) {
            game.data.AddCurrecy(subscribers, CurrencyEnum::Subcrisbers);
        }
    }
    // Successive awards share this one pop-up, so after Accept the same object may be open again
    // with another label.
    PopUpBucket& AwardPopUp() { return game.popUps.GetPopUp(PopUpEnum::YouTubeButton); }
    std::string AwardPopUpLabel() {
        return AwardPopUp().CanvasElement()->Find("Card/Title")->Get<engine::Text>()->GetText();
    }
    // Accepts the award pop-up shown and lets the next one come up.
    void Accept() {
        AwardPopUp().FindButton(ButtonEnum::Accept)->Button()->Press();
        game.Step();
    }
    // Read from the preferences, not from the panel, to show that the index would survive a
    // restart.
    int StoredProgress() { return game.t.Prefs().GetInt(DataManager::kButtonProgressKey); }

    AccountFixture game;
    std::vector<float> bar;
    Counter unlocks;
};

TEST(ProfileAwards, PrepareReportsTheProgressTowardsTheNextAward) {
    struct Case {
        double subscribers;
        int index;
        std::vector<float> bar;
    };
    // The index counts the awards reached, so 3 means that the ladder is finished. 50 of 100 gives
    // 0.5, and 550 gives (550 - 100) / 900 = 0.5 on the way to the second award. With no
    // subscribers nothing is reported, and from the last threshold on the bar is reported full,
    // once.
    const Case cases[] = {
        {0.0, 0, {}},         {50.0, 0, {0.5f}},    {550.0, 1, {0.5f}},
        {10000.0, 3, {1.0f}}, {40000.0, 3, {1.0f}},
    };
    for (const Case& c : cases) {
        // A new game for each case, since both the balance and the granted awards would carry
        // over.
        AccountFixture fresh;
        fresh.profile._buttonProgressDataSOs = Ladder();
        std::vector<float> reports;
        fresh.profile.ButtonProgressUpdateAction.Subscribe([&](float p) { reports.push_back(p); });
        fresh.Begin();
        if (c.subscribers != 0.0) {
            fresh.data.AddCurrecy(c.subscribers, CurrencyEnum::Subcrisbers);
        }
        fresh.profile.PrepareData();
        EXPECT_EQ(fresh.profile.ProgressButtonIndex(), c.index) << c.subscribers;
        EXPECT_EQ(reports, c.bar) << c.subscribers;
        const auto& lines = fresh.profile.ButtonItems();
        ASSERT_EQ(lines.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lines[i].IsOpen(), i < c.index) << c.subscribers << " line " << i;
        }
        // Each bar shows the way to its own award: full when reached, the report's share on
        // the next one, empty beyond.
        for (int i = 0; i < 3; ++i) {
            // For 550 subscribers the three lines should read 1, 0.5 and 0.
            float expected = i < c.index ? 1.0f : 0.0f;
            if (i == c.index && !c.bar.empty()) {
                expected = c.bar.back();
            }
            EXPECT_FLOAT_EQ(lines[i].Progress(), expected) << c.subscribers << " line " << i;
        }
        // Awards found by PrepareData are granted without a pop-up, even at 40000, where all three
        // are reached.
        EXPECT_FALSE(fresh.popUps.GetPopUp(PopUpEnum::YouTubeButton).IsOpen());
    }
}

TEST_F(Profile, AwardLinesShowNameAndThreshold) {
    game.profile.PrepareData();
    EXPECT_EQ(game.TextAt("Profile/Card/Awards/Viewport/Content/Award_ProgressButton_2/Name"),
              game.localization.Localize("Profile.ProgressButton_2"));
    // The threshold of 1000 is shortened to 1k and follows a sprite tag for the currency.
    EXPECT_EQ(game.TextAt("Profile/Card/Awards/Viewport/Content/Award_ProgressButton_2/Threshold"),
              "<sprite name=Subcrisbers>1k");
    // The texts sit in rows named Award_ plus the award's id, while the plain AwardRow element
    // must stay hidden.
    EXPECT_FALSE(game.Find("Profile/Card/Awards/Viewport/Content/AwardRow").ActiveSelf());
}

TEST_F(Profile, ReachingTheSecondAwardOpensOnePopUpAndStoresIndexTwo) {
    Prepare(550.0);
    // Drops the 0.5 reported by PrepareData, so what remains comes from the gain alone.
    bar.clear();
    // 550 + 450 is exactly 1000, so this also proves that meeting a threshold is enough. Two
    // reports follow: 1 for the award just filled, then (1000 - 1000) / 9000 = 0 for the next.
    Gain(450.0);
    EXPECT_EQ(game.profile.ProgressButtonIndex(), 2);
    EXPECT_EQ(StoredProgress(), 2);
    EXPECT_EQ(bar, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_TRUE(game.profile.ButtonItems()[1].IsOpen());
    EXPECT_TRUE(AwardPopUp().IsOpen());
    EXPECT_EQ(AwardPopUpLabel(), game.localization.Localize("Profile.ProgressButton_2"));
    EXPECT_EQ(game.Sounds("YoutubeButton"), 1);
    Accept();
    EXPECT_EQ(unlocks.count, 1);
    EXPECT_FALSE(AwardPopUp().IsOpen());
    EXPECT_EQ(game.profile.PendingAwardPopUps(), 0u);
}

TEST_F(Profile, AFortuneAtOnceOpensEveryAwardInTurn) {
    Prepare(0.0);
    Gain(20000.0);
    // The index and the stored value jump to the end at once; just the pop-ups wait for one
    // another.
    EXPECT_EQ(game.profile.ProgressButtonIndex(), 3);
    EXPECT_EQ(StoredProgress(), 3);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        // Stops the test here if the next pop-up has not come up, before its label is read and its
        // button pressed.
        ASSERT_TRUE(AwardPopUp().IsOpen()) << i;
        shown.push_back(AwardPopUpLabel());
        Accept();
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{game.localization.Localize("Profile.ProgressButton_1"),
                                        game.localization.Localize("Profile.ProgressButton_2"),
                                        game.localization.Localize("Profile.ProgressButton_3")}));
    EXPECT_FALSE(AwardPopUp().IsOpen());
    EXPECT_EQ(unlocks.count, 3);
    EXPECT_EQ(game.Sounds("YoutubeButton"), 3);
}

TEST_F(Profile, SubscribersBeforePrepareAreLeftToPrepare) {
    Gain(5000.0);
    // The index is -1 until PrepareData has run, and gains before that neither report progress nor
    // grant awards. PrepareData then counts both thresholds below 5000 and arrives at 2.
    EXPECT_EQ(game.profile.ProgressButtonIndex(), -1);
    EXPECT_FALSE(AwardPopUp().IsOpen());
    EXPECT_TRUE(bar.empty());
    game.profile.PrepareData();
    EXPECT_EQ(game.profile.ProgressButtonIndex(), 2);
    EXPECT_FALSE(AwardPopUp().IsOpen());
}

TEST_F(Profile, AwardsAlreadyGrantedAreNotGrantedAgainAfterSpending) {
    // The stored index has to be there before PrepareData reads it. The 150 subscribers added next
    // would earn the first award alone, yet the index stays at 2, because awards are not taken
    // back.
    game.data.SaveButtonProgress(2);
    Prepare(150.0);
    EXPECT_EQ(game.profile.ProgressButtonIndex(), 2);
    EXPECT_TRUE(game.profile.ButtonItems()[1].IsOpen());
    // The balance rises from 150 to 1150 and passes 1000, the threshold of an award already
    // granted, so no pop-up may open. The bar goes on from there towards 10000: 150 / 9000 is
    // about 0.017.
    Gain(1000.0);
    EXPECT_FALSE(AwardPopUp().IsOpen());
    EXPECT_EQ(StoredProgress(), 2);
    EXPECT_FLOAT_EQ(bar.back(), (1150.0f - 1000.0f) / 9000.0f);
}

TEST_F(Profile, OpeningShowsTheTotalsAndFollowsTheLanguage) {
    game.data.AddCurrecy(1500.0, CurrencyEnum::Subcrisbers);
    game.data.AddCurrecy(2500000.0, CurrencyEnum::Soft);
    game.profile.OpenPanel();
    EXPECT_EQ(game.TextAt("Profile/Card/Stats/Topic/Value"),
              game.localization.Localize("Profile.NoTopic"));
    game.data.SetMostViewedTopic(TopicEnum::Music);
    // Opened a second time so that the topic set in between is picked up.
    game.profile.OpenPanel();
    EXPECT_TRUE(game.profile.IsCanvasEnable());
    EXPECT_EQ(game.TextAt("Profile/Card/Stats/Subscribers/Value"), "1.5k");
    EXPECT_EQ(game.TextAt("Profile/Card/Stats/Views/Value"), "2.5m");
    EXPECT_EQ(game.TextAt("Profile/Card/Stats/Videos/Value"), "0");
    EXPECT_EQ(game.TextAt("Profile/Card/Stats/Topic/Value"),
              game.localization.Localize("Topics.Music"));
    // Makes sure the award lines are filled before the language changes, as one of them is checked
    // below.
    game.profile.PrepareData();

    // The panel is not opened again after this, so every text checked below has to change while it
    // is showing.
    game.localization.SetLanguage("ru");
    EXPECT_EQ(game.TextAt("Profile/Card/Stats/Topic/Value"),
              game.localization.Localize("Topics.Music"));
    EXPECT_EQ(game.TextAt("Profile/Card/Awards/Viewport/Content/Award_ProgressButton_1/Name"),
              "Первые фанаты");
    EXPECT_EQ(game.TextAt("Profile/Card/Header/Title"), "Профиль");
}

TEST_F(Profile, RenamingStoresTheEditedName) {
    game.profile.PrepareData();
    EXPECT_EQ(game.Find("Profile/Card/NameField").Get<engine::InputField>()->GetText(),
              "Your new Channel");
    game.profile.OpenPanel();
    ASSERT_TRUE(game.ui.TypeText("Profile/Card/NameField", "Cooking <b>Club</b>"));
    // The same bracket replacement as at setup, and the field then shows the stored name instead
    // of what was typed.
    EXPECT_EQ(game.data.ChannelName(), "Cooking \u2039b\u203AClub\u2039/b\u203A");
    EXPECT_EQ(game.Find("Profile/Card/NameField").Get<engine::InputField>()->GetText(),
              game.data.ChannelName());
}

// A blank name is refused as at set-up: the old name stays, the field flashes and keeps focus.
TEST_F(Profile, BlankNamesAreRefused) {
    game.profile.PrepareData();
    game.profile.OpenPanel();
    // A name other than the default, so that a refusal which puts back the last name can be told
    // from one that resets it.
    ASSERT_TRUE(game.ui.TypeText("Profile/Card/NameField", "Cozy Corner"));
    engine::UIElement& field = game.Find("Profile/Card/NameField");
    // The field's own colour at rest is remembered, so the test holds whatever tint the layout
    // gives it.
    const engine::Color rest = field.Get<engine::Image>()->Color();
    for (const char* blank : {"", "   ", "\u00A0\u200B"}) {
        SCOPED_TRACE(blank);
        ASSERT_TRUE(game.ui.TypeText("Profile/Card/NameField", blank));
        EXPECT_EQ(game.data.ChannelName(), "Cozy Corner");
        EXPECT_EQ(field.Get<engine::InputField>()->GetText(), "Cozy Corner");
        EXPECT_TRUE(field.Get<engine::InputField>()->IsFocused());
        game.Advance(0.1f);
        EXPECT_NE(field.Transform().LocalScale().x, 1.0f);
        EXPECT_EQ(field.Get<engine::Image>()->Color().r, 1.0f);
        // Long enough for the flash and shake to end, so the next blank name starts from a field
        // at rest.
        game.Advance(1.0f);
        EXPECT_EQ(field.Transform().LocalScale().x, 1.0f);
        EXPECT_EQ(field.Get<engine::Image>()->Color(), rest);
    }
}

// The totals follow the game while the profile is open.
TEST_F(Profile, OpenTotalsFollowTheBalances) {
    game.profile.PrepareData();
    game.profile.OpenPanel();
    EXPECT_EQ(game.TextAt("Profile/Card/Stats/Subscribers/Value"), "0");
    // No call to the panel follows, so the open profile has to pick the change up by itself.
    game.data.AddCurrecy(1500.0, CurrencyEnum::Subcrisbers);
    EXPECT_EQ(game.TextAt("Profile/Card/Stats/Subscribers/Value"), "1.5k");
}

TEST_F(Profile, ButtonsCloseAndOpenTheSettings) {
    Counter settings;
    game.profile.SettingsPanelOpenAction.Subscribe(settings.Handler());
    game.profile.OpenPanel();
    ASSERT_TRUE(game.ui.Tap("Profile/Card/Header/Settings"));
    EXPECT_EQ(settings.count, 1);
    ASSERT_TRUE(game.ui.Tap("Profile/Card/Header/Close"));
    EXPECT_FALSE(game.profile.IsCanvasEnable());
    // One click for each of the two buttons tapped.
    EXPECT_EQ(game.Sounds("ButtonClick"), 2);
}

TEST_F(Profile, SmallAndBigFaceTweens) {
    engine::UIElement& face = game.ui.Root().CreateChild("CurrencyFace");
    game.profile._smallFaceImageTransform = &face;
    game.profile.SmallImage();
    // Slightly over half a second, enough for the tween to reach its end values. Shrinking lifts
    // the face by 65 and scales it to 0.67 while z stays at 1; BigImage undoes both.
    game.Advance(0.55f);
    EXPECT_FLOAT_EQ(face.Transform().AnchoredPosition().y, 65.0f);
    EXPECT_FLOAT_EQ(face.Transform().LocalScale().x, 0.67f);
    EXPECT_FLOAT_EQ(face.Transform().LocalScale().z, 1.0f);
    game.profile.BigImage();
    game.Advance(0.55f);
    EXPECT_FLOAT_EQ(face.Transform().AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(face.Transform().LocalScale().x, 1.0f);
}

TEST(AwardContent, ShippedLadderRisesThroughTenAwards) {
    // Starts at -1 so that the check for zero also proves that the loader wrote a count.
    int errors = -1;
    const auto ladder =
        ButtonProgressDataSO::LoadList(ButtonProgressDataSO::DefaultPath(), &errors);
    EXPECT_EQ(errors, 0);
    ASSERT_EQ(ladder.size(), 10u);
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        // The awards must be listed in enum order without gaps, and each must cost strictly more
        // than the one before it.
        EXPECT_EQ(EnumToInt(ladder[i].ButtonProgressEnum()), static_cast<int>(i));
        if (i > 0) {
            EXPECT_GT(ladder[i].UnlockSubscribersCost(), ladder[i - 1].UnlockSubscribersCost());
        }
    }
}

TEST(AwardContent, BadAwardsAreNamed) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each text holds one mistake: an unknown id, a threshold equal to the previous one, a missing
    // sprite, and a word where a number belongs. An entry with a known id is reported by position
    // and id; the unknown one has just its position.
    const Case cases[] = {
        {R"({"awards": [{"id": "Gold", "sprite": "star", "subscribers": 1}]})",
         "awards.json: awards[0]: id"},
        {R"({"awards": [{"id": "ProgressButton_1", "sprite": "star", "subscribers": 100},
                        {"id": "ProgressButton_2", "sprite": "star", "subscribers": 100}]})",
         "awards[1] (ProgressButton_2): subscribers"},
        {R"({"awards": [{"id": "ProgressButton_1", "subscribers": 100}]})",
         "awards[0] (ProgressButton_1): sprite"},
        {R"({"awards": [{"id": "ProgressButton_1", "sprite": "star", "subscribers": "many"}]})",
         "awards[0] (ProgressButton_1): subscribers"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        int errors = 0;
        ButtonProgressDataSO::ParseList(c.json, "awards.json", &errors);
        EXPECT_EQ(errors, 1) << c.json;
        EXPECT_TRUE(log.Contains(c.message)) << c.json;
    }
}

}  // namespace
}  // namespace vc::test
