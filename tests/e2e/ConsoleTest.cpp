/*
 * Runs text commands through the game's console and checks both the answer and its effect on the
 * game. A helper connects the console to the driver with callbacks, so commands act on the same
 * game that the tests inspect. The tests cover cheats and malformed input, driver commands with
 * the wall clock, and a reset that needs confirming.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "app/AppControl.h"
#include "app/ConsoleCommands.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "game/Managers/DataManager.h"

namespace vc::test {
namespace {

app::ConsoleCommands Console(DriverFixture& game) {
    app::ConsoleCommands::Host host;
    // The callbacks hold the game by reference, so it must outlive the console. Each one looks up
    // the driver's scene or state when called, not when the console is built.
    host.scene = [&game]() -> GameScene& { return game.Driver().Scene(); };
    host.advance = [&game](double seconds) { game.Driver().Advance(seconds); };
    host.away = [&game](double seconds) { game.Driver().Away(seconds); };
    host.state = [&game] { return game.Driver().State(); };
    return app::ConsoleCommands(host);
}

}  // namespace

TEST(Console, CheatsChangeTheGameAndNonsenseIsExplained) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    app::ConsoleCommands console = Console(game);
    EXPECT_EQ(console.Execute("add soft 1500"), "added 1500 soft");
    EXPECT_EQ(console.Execute("add hard 7"), "added 7 hard");
    // A new account starts from zero, so the balances equal the amounts added.
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().SoftCurrency(), 1500.0);
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().HardCurrency(), 7.0);
    EXPECT_EQ(console.Execute("room Kitchen"), "opened Kitchen");
    EXPECT_EQ(game.Get<DataManager>().RoomDatas().count(RoomEnum::Kitchen), 1u);
    EXPECT_EQ(console.Execute("room Kitchen"), "Kitchen is already open");

    // Each entry is wrong in its own way: a negative amount, an unknown currency, a missing
    // amount, an unknown room, a word for a number, an unknown command and a missing target.
    for (const char* nonsense :
         {"add soft -5", "add gold 5", "add soft", "room Attic", "jump soon", "fly away", "tap"}) {
        SCOPED_TRACE(nonsense);
        const std::string answer = console.Execute(nonsense);
        EXPECT_FALSE(answer.empty());
        EXPECT_EQ(answer.rfind("added", 0), std::string::npos);
    }
    // Still 1500: neither the rejected commands nor opening the kitchen touched the balance.
    EXPECT_DOUBLE_EQ(game.Get<DataManager>().SoftCurrency(), 1500.0);
}

TEST(Console, DriverCommandsAndTheWallClock) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    app::ConsoleCommands console = Console(game);
    const engine::WallTime before = game.Driver().Services().Context().clock->Now();
    EXPECT_EQ(console.Execute("jump 3600"), "wall clock moved 3600 s");
    EXPECT_NEAR(game.Driver().Services().Context().clock->Now().SecondsSince(before), 3600.0, 1.0);
    EXPECT_EQ(console.Execute("tap BottomMenu/Bar/Record"), "ok");
    EXPECT_TRUE(game.HasPanel("Topics"));
    // An rfind result of 0 means that the answer begins with "refused".
    EXPECT_EQ(console.Execute("tap Nowhere/AtAll").rfind("refused", 0), 0u);
    EXPECT_EQ(console.Execute("state").front(), '{');
}

TEST(Console, ResetAsksFirstThenStartsOverWithABackup) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount("Doomed Channel"));
    app::ConsoleCommands console = Console(game);
    EXPECT_NE(console.Execute("reset"), "resetting the save");
    EXPECT_EQ(game.Get<DataManager>().ChannelName(), "Doomed Channel");
    EXPECT_EQ(console.Execute("reset yes"), "resetting the save");
    // The new game is looked for only after this call, which handles what the command requested.
    EXPECT_FALSE(game.Driver().HandleAppRequests());
    EXPECT_NE(game.Get<DataManager>().ChannelName(), "Doomed Channel");
    EXPECT_TRUE(game.HasPanel("AccountSettings"));
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "backups"));
}

}  // namespace vc::test
