// What the driver's state offers to press is what a player can reach.
#include <gtest/gtest.h>

#include "DriverFixture.h"

namespace vc::test {
namespace {

constexpr std::string_view kStoreButton = "BottomMenu/Bar/Store";

// The bottom bar slides below the screen while a video records, and back when it ends.
TEST(DriverState, ButtonsSlidOffTheScreenAreNotOffered) {
    DriverFixture game(DriverFixture::TutorialDone());
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    EXPECT_TRUE(Lists(game.State()["Buttons"], kStoreButton));
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    auto buttons = game.State()["Buttons"];
    EXPECT_TRUE(Lists(buttons, "BottomMenu/Skip")) << buttons;
    EXPECT_FALSE(Lists(buttons, kStoreButton)) << buttons;

    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 40));
    ASSERT_NO_FATAL_FAILURE(game.Tap(kCollectButton));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.VideoEndOpen(); }));
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    buttons = game.State()["Buttons"];
    EXPECT_TRUE(Lists(buttons, kStoreButton)) << buttons;
    EXPECT_TRUE(Lists(buttons, kRecordButton)) << buttons;
}

TEST(DriverState, ATapOffTheScreenIsRefused) {
    DriverFixture game;
    ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    ASSERT_NO_FATAL_FAILURE(game.Do("advance 1"));
    EXPECT_NE(game.Run("tap " + std::string(kStoreButton)).find("error"), std::string::npos);
}

}  // namespace
}  // namespace vc::test
