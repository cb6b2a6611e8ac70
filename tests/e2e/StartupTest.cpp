/*
 * Checks what a new game holds, what a restart keeps and how the driver answers bad commands.
 * State is read as JSON through the driver, and single values from the managers.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "engine/time/Clock.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"

using vc::test::DriverFixture;

TEST(Startup, FirstRunShowsTheNewChannel) {
    DriverFixture game;
    auto state = game.State();
    EXPECT_EQ(state["SoftCurrency"], 0.0);
    EXPECT_EQ(state["HardCurrency"], 0.0);
    EXPECT_EQ(state["SubscribersCurrency"], 0.0);
    EXPECT_EQ(state["TotalRecordedVideos"], 1);
    EXPECT_EQ(state["CalendarDay"], -1);
    EXPECT_EQ(state["ChannelName"], "Your new Channel");
    EXPECT_EQ(state["IsDataLoaded"], true);
    ASSERT_EQ(state["UnlockedRooms"].size(), 2u);
    EXPECT_EQ(state["UnlockedRooms"][0]["room"], "LivingRoom");
    EXPECT_EQ(state["UnlockedRooms"][1]["room"], "FootballRoom");
}

TEST(Startup, RestartKeepsTheWallClockAndStorage) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount("Night Owl"));
    game.Get<vc::DataManager>().AddCurrecy(1234, vc::CurrencyEnum::Soft);
    // Read back from the manager, so the check compares with what the game really held before the
    // restart.
    const double soft = game.Get<vc::DataManager>().SoftCurrency();
    // Taken just before the restart: it should become the stored exit time and is the start of the
    // 600 seconds away.
    const vc::engine::WallTime left = game.Driver().Scene().Engine().clock->Now();

    ASSERT_EQ(game.Run("restart 600"), "");

    const auto state = game.State();
    EXPECT_EQ(state["IsDataLoaded"], true);
    EXPECT_EQ(state["ChannelName"], "Night Owl");
    EXPECT_EQ(state["SoftCurrency"], soft);
    const auto& data = game.Get<vc::DataManager>();
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(data.LastExitTime().has_value());
    EXPECT_EQ(*data.LastExitTime(), left);
    // The time away, then the one frame a start runs (wall time keeps whole milliseconds).
    const double frame = vc::app::HeadlessDriver::kFrameDelta;
    EXPECT_NEAR(game.Driver().Scene().Engine().clock->Now().SecondsSince(left), 600.0 + frame,
                0.001);
}

TEST(Driver, MalformedCommandsAreReportedNotFatal) {
    DriverFixture game;
    // A missing number, a negative one, a word in place of a number, an unknown command and a drag
    // with too few values.
    for (const char* line : {"advance", "advance -3", "away soon", "fly", "drag X 1"}) {
        EXPECT_NE(game.Run(line).find("error"), std::string::npos) << line;
    }
    EXPECT_EQ(game.Run("# a comment"), "");
}
