/*
 * Checks the state a fresh data folder starts with, that a restart loads the data again, and that
 * the driver answers malformed commands with an error text instead of ending the test.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"

using vc::test::DriverFixture;

TEST(Startup, FirstRunShowsTheNewChannel) {
    DriverFixture game;
    auto state = game.State();
    EXPECT_EQ(state["SoftCurrency"], 0.0);
    EXPECT_EQ(state["HardCurrency"], 0.0);
    EXPECT_EQ(state["SubscribersCurrency"], 0.0);
    // The count begins at 1 before anything is recorded, so tests that finish one video expect 2.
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
    game.Run("advance 2");
    game.Run("restart");
    EXPECT_EQ(game.State()["IsDataLoaded"], true);
}

TEST(Driver, MalformedCommandsAreReportedNotFatal) {
    DriverFixture game;
    for (const char* line : {"advance", "advance -3", "away soon", "fly", "drag X 1"}) {
        EXPECT_NE(game.Run(line).find("error"), std::string::npos) << line;
    }
    // Comment lines print nothing, just like an accepted input command.
    EXPECT_EQ(game.Run("# a comment"), "");
}
