/*
 * Checks that closing the topmost panel takes away an opened panel but stops at the main screen.
 * Driver commands set up the account and open the topics, then UIController is called directly and
 * the result is read from the driver's state.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "game/GameScene.h"
#include "game/UI/UIController.h"

using vc::test::DriverFixture;

namespace {
bool HasPanel(const nlohmann::json& state, const std::string& name) {
    for (const auto& panel : state["Panels"]) {
        if (panel == name) {
            return true;
        }
    }
    return false;
}

void SetUpAccount(DriverFixture& game) {
    // The order is that of the start-up pages: each command needs the page that the one before it
    // opened.
    for (const char* line :
         {"tap PrivacyPolicy/Card/Accept", "tap AccountSettings/StartPage/Start",
          "type AccountSettings/NamePage/Card/ChannelInput Back Key",
          "tap AccountSettings/Navigation/Next", "tap AccountSettings/GenderPage/Cards/Male",
          "tap AccountSettings/Navigation/Next", "tap AccountSettings/Navigation/Next",
          "tap AccountSettings/FinishPage/Finish"}) {
        // Run answers with an empty string when a command worked.
        ASSERT_EQ(game.Run(line), "") << line;
    }
}
}  // namespace

TEST(BackKey, ClosesTheTopmostClosablePanelButNeverTheMainScreen) {
    DriverFixture game;
    SetUpAccount(game);
    auto* panels = game.Driver().Scene().Get<vc::UIController>();
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(game.Run("tap BottomMenu/Bar/Record"), "");
    ASSERT_TRUE(HasPanel(game.State(), "Topics"));
    EXPECT_TRUE(panels->CloseTopmostPanel());
    auto state = game.State();
    EXPECT_FALSE(HasPanel(state, "Topics"));
    EXPECT_TRUE(HasPanel(state, "MainScreen"));
    // With nothing left to close the call returns false, which tells the caller that the main
    // screen stayed.
    EXPECT_FALSE(panels->CloseTopmostPanel());
    EXPECT_TRUE(HasPanel(game.State(), "MainScreen"));
}
