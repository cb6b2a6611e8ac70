/*
 * Walks a player through the account setup panel, from the start page over name, gender and skin
 * colour to the finish, and checks what the panel announces, shows and stores on the way. The
 * AccountSetup fixture hooks up its counters first, then Begin starts the game and prepares the
 * panel. From there a test either calls Next and Previous directly or taps and types through the
 * UI tree, and reads the outcome from element paths, preferences and the data manager. The
 * AccountContent tests do without that fixture class and check the shipped page list and the
 * messages logged for bad ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AccountFixture.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace vc::test {
namespace {

using engine::UIElement;

// Matched as a substring, so a log line counts whatever stands before or after this text.
constexpr const char* kPagesTroubleText = "Troubles with setup account panel";

class AccountSetup : public ::testing::Test {
protected:
    // The handlers go in before Begin because the panel may announce while it is being prepared: a
    // returning player's setup has been counted by the time Begin returns, and a later
    // subscription would miss it.
    void SetUp() override {
        game.account.AccountSetupAction.Subscribe(setups.Handler());
        game.account.FirstLoginAction.Subscribe(firstLogins.Handler());
        game.account.FirstStepCompleted.Subscribe(firstSteps.Handler());
    }

    // The stored flag is what makes the panel treat the player as returning, so it has to be in
    // the preferences before the panel is prepared.
    void Begin(bool returning = false) {
        if (returning) {
            game.t.Prefs().SetInt(AccountSettingsPanel::kAccountSetupKey, 1);
        }
        game.Begin();
        game.account.PrepareAccountSettings();
    }

    bool Shown(const std::string& path) { return game.Find(path).ActiveSelf(); }
    // Zero means the button is centred; a positive value means it has moved right, as it does when
    // Back is shown beside it.
    float NextX() {
        return game.Find("AccountSettings/Navigation/Next").Transform().AnchoredPosition().x;
    }
    engine::InputField& NameField() {
        return *game.Find("AccountSettings/NamePage/Card/ChannelInput").Get<engine::InputField>();
    }
    // From the start page to the name page with this text in the field.
    void ToNamePage(const std::string& name) {
        game.account.Next();
        // ASSERT_EQ needs a function returning void, and a failure leaves just this helper, not
        // the test that called it.
        ASSERT_EQ(game.account.CurrentPage(), AccountStateEnum::ChannelName);
        NameField().SetText(name);
    }

    AccountFixture game;
    Counter setups;
    Counter firstLogins;
    Counter firstSteps;
};

TEST_F(AccountSetup, ReturningPlayerIsAnnouncedAtOnce) {
    Begin(true);
    EXPECT_EQ(setups.count, 1);
    EXPECT_EQ(firstLogins.count, 0);
    EXPECT_FALSE(game.account.IsCanvasEnable());
}

TEST_F(AccountSetup, NewPlayerSeesTheFirstPage) {
    Begin();
    EXPECT_EQ(setups.count, 0);
    // First login and finished setup are separate announcements: a new player raises the first at
    // once and the second after the last page, a returning player just the second.
    EXPECT_EQ(firstLogins.count, 1);
    EXPECT_TRUE(game.account.IsCanvasEnable());
    EXPECT_TRUE(game.Find("AccountSettings/Backdrop").Get<engine::Canvas>()->Enabled());
    EXPECT_EQ(game.account.CurrentPage(), AccountStateEnum::StartPanel);
    EXPECT_TRUE(Shown("AccountSettings/StartPage"));
    EXPECT_FALSE(Shown("AccountSettings/NamePage"));
    EXPECT_FALSE(Shown("AccountSettings/Navigation/Next"));
    EXPECT_FALSE(Shown("AccountSettings/Navigation/Back"));
    // The wheel coasts only while the setup is shown, and it showed its first colour.
    EXPECT_FALSE(game.palette.IsAccountSetup);
    const std::vector<engine::Color>& tones = game.palette.Colors();
    // A quarter of the way through the list, to match the marker's offset of 0.25 turns: with 8
    // tones this is index 2.
    EXPECT_EQ(game.account.CurrentColor(), tones[tones.size() / 4]);
}

TEST_F(AccountSetup, WholeSetupByTaps) {
    Begin();
    ASSERT_TRUE(game.ui.Tap("AccountSettings/StartPage/Start"));
    EXPECT_EQ(firstSteps.count, 1);
    ASSERT_TRUE(game.ui.TypeText("AccountSettings/NamePage/Card/ChannelInput", "Cat Tales"));
    ASSERT_TRUE(game.ui.Tap("AccountSettings/Navigation/Next"));
    EXPECT_EQ(game.data.ChannelName(), "Cat Tales");

    std::vector<GenderEnum> genders;
    game.account.SelectGenderAction.Subscribe([&](GenderEnum g) { genders.push_back(g); });
    ASSERT_TRUE(game.ui.Tap("AccountSettings/GenderPage/Cards/Female"));
    // Comparing the whole list also proves that one tap reports one choice, not several.
    EXPECT_EQ(genders, std::vector<GenderEnum>{GenderEnum::Female});
    EXPECT_TRUE(Shown("AccountSettings/GenderPage/Cards/Female/Selected"));
    EXPECT_FALSE(Shown("AccountSettings/GenderPage/Cards/Male/Selected"));
    ASSERT_TRUE(game.ui.Tap("AccountSettings/Navigation/Next"));

    // The shipped marker sits at the top of the wheel, so at rest it points at the segment a
    // quarter turn round; a clockwise drag of a bit more than that brings up the one half a turn
    // round.
    const std::vector<engine::Color>& tones = game.palette.Colors();
    EXPECT_NEAR(game.palette.pickerHueOffset, 0.25f, 1e-4f);
    EXPECT_EQ(game.account.CurrentColor(), tones[tones.size() / 4]);
    const engine::Vector2 centre =
        game.Find("AccountSettings/SkinPage/WheelArea/Wheel").Transform().WorldPosition();
    // Angle 0 is straight above the centre, since x follows the sine and y the cosine, so a
    // growing angle moves the pointer clockwise on a circle of radius 300.
    game.ui.PointerDown(centre + engine::Vector2{0.0f, 300.0f});
    for (int step = 1; step <= 10; ++step) {
        // The drag covers 1.75 radians, or about 0.279 of a turn. Added to the marker's 0.25 that
        // gives 0.529, which with 8 tones is 4.2 segments round, so segment 4, the tones.size() /
        // 2 expected after the release. A frame runs after each move of 0.175 radians, so the
        // wheel is still turning when it is let go.
        const float angle = 1.75f * static_cast<float>(step) / 10.0f;
        game.ui.PointerMove(centre +
                            engine::Vector2{300.0f * std::sin(angle), 300.0f * std::cos(angle)});
        game.Step();
    }
    game.ui.PointerUp(game.ui.PointerPosition());
    // Read before another frame runs, so the remaining spin has not yet moved the wheel on.
    EXPECT_EQ(game.account.CurrentColor(), tones[tones.size() / 2]);
    ASSERT_TRUE(game.ui.Tap("AccountSettings/Navigation/Next"));
    EXPECT_TRUE(Shown("AccountSettings/FinishPage"));
    EXPECT_FALSE(Shown("AccountSettings/Navigation/Next"));
    EXPECT_FALSE(Shown("AccountSettings/Navigation/Back"));

    EXPECT_NE(game.palette.omega, 0.0f);  // the flick still turns the wheel
    // Subscribed after the drag, so its own colour changes are not counted. The wheel still has
    // speed at this point, and the zero expected after a further second shows that finishing puts
    // an end to the reports.
    int colourChanges = 0;
    game.account.SkinColorChangedAction.Subscribe([&](const engine::Color&) { ++colourChanges; });
    ASSERT_TRUE(game.ui.Tap("AccountSettings/FinishPage/Finish"));
    game.Advance(1.0f);
    EXPECT_EQ(colourChanges, 0);
    EXPECT_EQ(setups.count, 1);
    // The same value that Begin(true) writes, so the next start would take the returning player's
    // route.
    EXPECT_EQ(game.t.Prefs().GetInt(AccountSettingsPanel::kAccountSetupKey), 1);
    EXPECT_FALSE(game.account.IsCanvasEnable());
    EXPECT_FALSE(game.Find("AccountSettings/Backdrop").Get<engine::Canvas>()->Enabled());
    EXPECT_EQ(game.account.CurrentGender(), GenderEnum::Female);
    EXPECT_EQ(firstSteps.count, 1);
    // A stray second press cannot finish twice.
    game.account.Next();
    EXPECT_EQ(setups.count, 1);
}

TEST_F(AccountSetup, BlankNamesAreRefusedOthersKeptAsTyped) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // Blank covers more than ASCII spaces: the third case is made of a no-break space, an
    // ideographic space and a zero-width space. Accepted names are not trimmed or squeezed, so " a
    // " keeps its outer spaces and "My  Show" both inner ones.
    const Case cases[] = {
        {"", false},   {"   ", false},     {"\u00A0\u3000\u200B", false},
        {" a ", true}, {"My  Show", true},
    };
    for (const Case& c : cases) {
        // Each case needs its own game, because an accepted name moves the page on and changes the
        // stored name. The fixture's own game is never started here.
        AccountFixture fresh;
        fresh.Begin();
        fresh.account.PrepareAccountSettings();
        fresh.account.Next();
        fresh.Find("AccountSettings/NamePage/Card/ChannelInput")
            .Get<engine::InputField>()
            ->SetText(c.name);
        fresh.account.Next();
        EXPECT_EQ(fresh.account.CurrentPage() == AccountStateEnum::CharacterGender, c.accepted)
            << '"' << c.name << '"';
        // A refusal starts the flash and an accepted name starts no animation, so this is the
        // exact opposite of accepted.
        EXPECT_EQ(fresh.account.IsInAnimation(), !c.accepted) << '"' << c.name << '"';
        EXPECT_EQ(fresh.data.ChannelName(), c.accepted ? c.name : "Your new Channel");
    }
}

TEST_F(AccountSetup, RefusedNameFlashesRedAndShakesOnce) {
    Begin();
    ToNamePage("   ");
    UIElement& field = game.Find("AccountSettings/NamePage/Card/ChannelInput");
    // Taken before the refusal, so the later comparison can demand exactly the same position.
    const float laidOutX = NextX();
    ASSERT_TRUE(game.ui.Tap("AccountSettings/Navigation/Next"));
    // The field keeps the keyboard so the player can type a name straight away.
    EXPECT_TRUE(NameField().IsFocused());
    // Nothing moved: still the name page with the next button centred and no way back.
    EXPECT_EQ(game.account.CurrentPage(), AccountStateEnum::ChannelName);
    EXPECT_EQ(NextX(), laidOutX);
    EXPECT_FALSE(Shown("AccountSettings/Navigation/Back"));

    game.Advance(0.1f);
    EXPECT_NE(field.Transform().LocalScale().x, 1.0f);
    const engine::Color midway = field.Get<engine::Image>()->Color();
    // Red stays full while green drops, which is what tints the white field red.
    EXPECT_EQ(midway.r, 1.0f);
    EXPECT_LT(midway.g, 1.0f);
    game.account.Next();  // ignored while the flash runs
    // This brings the total to 0.3 seconds, when the colour is back to white but the shake still
    // runs; at 0.55 seconds both are over. The press ignored above must not restart either, or
    // these times would no longer fit.
    game.Advance(0.2f);
    EXPECT_EQ(field.Get<engine::Image>()->Color(), engine::Color::White());
    EXPECT_TRUE(game.account.IsInAnimation());
    game.Advance(0.25f);
    EXPECT_FALSE(game.account.IsInAnimation());
    EXPECT_EQ(field.Transform().LocalScale().x, 1.0f);
    EXPECT_EQ(field.Get<engine::Image>()->Color(), engine::Color::White());
}

TEST_F(AccountSetup, BackFromTheThirdPageRecentresNext) {
    Begin();
    ToNamePage("Show");
    EXPECT_EQ(NextX(), 0.0f);
    EXPECT_FALSE(Shown("AccountSettings/Navigation/Back"));
    game.account.Next();
    // The state is a zero-based position in the page list: start is 0, name is 1, gender is 2.
    // Back appears from 2 on, and Next makes room for it.
    EXPECT_EQ(game.account.CurrentSetupState(), 2);
    EXPECT_GT(NextX(), 0.0f);
    EXPECT_TRUE(Shown("AccountSettings/Navigation/Back"));

    game.account.Previous();
    EXPECT_EQ(game.account.CurrentSetupState(), 1);
    EXPECT_EQ(NextX(), 0.0f);
    EXPECT_FALSE(Shown("AccountSettings/Navigation/Back"));
    EXPECT_TRUE(Shown("AccountSettings/NamePage"));
    EXPECT_TRUE(NameField().IsFocused());
}

TEST_F(AccountSetup, PreviousOnTheFirstPageDoesNothing) {
    Begin();
    game.account.Previous();
    EXPECT_EQ(game.account.CurrentSetupState(), 0);
    EXPECT_TRUE(Shown("AccountSettings/StartPage"));
    EXPECT_EQ(firstSteps.count, 0);
}

TEST_F(AccountSetup, StoredNamesCannotCarryTagsOrRunLong) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Angle brackets become the look-alikes U+2039 and U+203A, so text markup in a name is shown
    // as plain characters. The long name is cut to 24 characters, not bytes: its Cyrillic letters
    // take two bytes each in UTF-8, so the 24 kept take 45 bytes and no letter is split.
    const Case cases[] = {
        {"<color=red>Boss</color>", "\u2039color=red\u203ABoss\u2039/color\u203A"},
        {"<sprite=3> Official", "\u2039sprite=3\u203A Official"},
        {"Весёлый канал про котиков и собак", "Весёлый канал про котико"},
        {"Plain", "Plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AccountSettingsPanel::SanitizeChannelName(c.typed), c.stored) << c.typed;
    }
}

TEST(AccountContent, ShippedFilesLoadCleanly) {
    // Capturing starts before the game is built, so messages logged while content loads are caught
    // as well.
    engine::LogCapture log;
    AccountFixture game;
    game.Begin();
    for (const std::string& line : log.Messages()) {
        // Other parts of the game may log freely; a line fails the test just when it contains one
        // of these words. The search is case-sensitive, hence both spellings of some.
        for (const char* mine : {"account", "Account", "Awards", "Skin tones", "Profile", "profile",
                                 "ColorPalette", "GenderPanel", kPagesTroubleText}) {
            EXPECT_EQ(line.find(mine), std::string::npos) << line;
        }
    }
    const std::vector<AccountStateEnum> pages = game.account._queueSetupList;
    EXPECT_GE(pages.size(), 4u);
    EXPECT_EQ(pages.front(), AccountStateEnum::StartPanel);
    EXPECT_EQ(pages.back(), AccountStateEnum::FinishPanel);
    EXPECT_GE(game.palette.Colors().size(), 8u);
}

TEST(AccountContent, BadSetupPagesAreNamed) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Positions in the messages count from zero, so the unknown page "Lobby" in second place is
    // reported as setupPages[1]. A repeated page, a value that is not a list and a negative
    // duration are each reported too.
    const Case cases[] = {
        {R"({"setupPages": ["StartPanel", "Lobby"]})", "setup.json: setupPages[1]"},
        {R"({"setupPages": ["StartPanel", "StartPanel"]})", "setupPages[1] (StartPanel)"},
        {R"({"setupPages": 3})", "setup.json: setupPages: expected a list"},
        {R"({"setupPages": [], "animationDuration": -1})", "animationDuration"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // Parsing needs no running game. The second argument of the load call names the source and
        // appears at the front of the messages.
        AccountSettingsPanel panel;
        panel.LoadContentFromString(c.json, "setup.json");
        EXPECT_TRUE(log.Contains(c.message)) << c.json;
    }
}

TEST(AccountContent, TooFewPagesAreReported) {
    engine::LogCapture log;
    AccountFixture game;
    // Two pages, neither of them the start page. The list has to be in place before Begin, as the
    // complaint is expected by the time Begin returns.
    game.account._queueSetupList = {AccountStateEnum::ChannelName, AccountStateEnum::FinishPanel};
    game.Begin();
    EXPECT_TRUE(log.Contains(AccountSettingsPanel::kPagesTrouble));
}

}  // namespace
}  // namespace vc::test
