/*
 * Plays the settings card's copy and paste buttons in headless games and checks what they do to
 * the save. One test reads the copied line from a source game, sets it on a target game's
 * clipboard and confirms the replacement there. The other pastes texts that must be refused, then
 * a good save that is cancelled, and checks that the game keeps its own data.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/services/ClipboardService.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "game/Managers/DataManager.h"
#include "game/UI/Panels/SettingsPanel.h"

namespace vc::test {
namespace {

engine::ClipboardService& Clipboard(DriverFixture& game) {
    return *game.Driver().Services().Context().clipboard;
}

// Starts from the main screen of a game whose account is set up. A failed assertion here leaves
// only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE too.
void OpenSettings(DriverFixture& game) {
    ASSERT_NO_FATAL_FAILURE(game.Tap("CurrencyPanel/TopBar/Account"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Profile/Card/Header/Settings"));
}

// A status element that is not found reads as an empty string, the same as one with no text.
std::string Status(DriverFixture& game) {
    engine::UIElement* e =
        game.Driver().Services().Context().ui->Root().Find("Settings/Card/SaveStatus");
    return e != nullptr ? e->Get<engine::Text>()->GetText() : "";
}

}  // namespace

TEST(SaveClipboard, ACopiedSaveMovesTheChannelToAnotherGame) {
    DriverFixture source;
    ASSERT_NO_FATAL_FAILURE(source.SetUpAccount("Moving Channel"));
    source.Get<DataManager>().AddCurrecy(1234.0, CurrencyEnum::Soft);
    ASSERT_NO_FATAL_FAILURE(OpenSettings(source));
    ASSERT_NO_FATAL_FAILURE(source.Tap("Settings/Card/CopySave"));
    const std::string line = Clipboard(source).GetText();
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(Status(source).find("Settings."), std::string::npos);

    DriverFixture target;
    ASSERT_NO_FATAL_FAILURE(target.SetUpAccount("Old Channel"));
    ASSERT_NO_FATAL_FAILURE(OpenSettings(target));
    Clipboard(target).SetText(line);
    ASSERT_NO_FATAL_FAILURE(target.Tap("Settings/Card/PasteSave"));
    ASSERT_TRUE(target.Get<SettingsPanel>().IsPasteConfirmShown());
    ASSERT_NO_FATAL_FAILURE(target.Tap("Settings/Card/Confirm/Replace"));
    EXPECT_EQ(target.Get<DataManager>().ChannelName(), "Moving Channel");
    EXPECT_DOUBLE_EQ(target.Get<DataManager>().SoftCurrency(), 1234.0);
    EXPECT_FALSE(target.HasPanel("AccountSettings"));
    // Replacing a save leaves a backups folder; the refusal test uses its absence as a sign that
    // nothing was replaced.
    EXPECT_TRUE(std::filesystem::exists(target.DataDir() / "backups"));
}

TEST(SaveClipboard, APasteThatIsNoSaveIsRefusedAndChangesNothing) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount("Safe Channel"));
    ASSERT_NO_FATAL_FAILURE(OpenSettings(game));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/CopySave"));
    const std::string good = Clipboard(game).GetText();
    // The searched text is 11 characters long, quotes and colon included, so only the version
    // number changes. If it is not found the result is empty, and the assertion below stops the
    // test instead of pasting an empty text twice.
    const std::string newer = [&] {
        std::string text = good;
        const auto at = text.find("\"version\":1");
        return at == std::string::npos ? std::string() : text.replace(at, 11, "\"version\":5");
    }();
    ASSERT_FALSE(newer.empty());
    // Nothing at all, plain text, a save cut short by 20 characters, and a whole save with a
    // higher version.
    const std::string pastes[] = {"", "hello", good.substr(0, good.size() - 20), newer};
    std::set<std::string> statuses;
    for (const std::string& paste : pastes) {
        SCOPED_TRACE(paste.substr(0, 40));
        Clipboard(game).SetText(paste);
        ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/PasteSave"));
        EXPECT_FALSE(game.Get<SettingsPanel>().IsPasteConfirmShown());
        // A set drops repeats, so four entries at the end mean four different messages.
        statuses.insert(Status(game));
    }
    // Each kind of refusal says its own reason.
    EXPECT_EQ(statuses.size(), 4u);
    EXPECT_EQ(game.Get<DataManager>().ChannelName(), "Safe Channel");
    EXPECT_FALSE(std::filesystem::exists(game.DataDir() / "backups"));

    // The same save that was copied is accepted as far as the confirmation; Cancel must then leave
    // everything as it was.
    Clipboard(game).SetText(good);
    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/PasteSave"));
    ASSERT_NO_FATAL_FAILURE(game.Tap("Settings/Card/Confirm/Cancel"));
    EXPECT_EQ(game.Get<DataManager>().ChannelName(), "Safe Channel");
    EXPECT_FALSE(std::filesystem::exists(game.DataDir() / "backups"));
}

}  // namespace vc::test
