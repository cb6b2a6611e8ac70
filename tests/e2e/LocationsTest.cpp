/*
 * Checks the panel of room tiles: which tiles show as open or selected, how a tile switches rooms,
 * and when the panel refuses to open. Each test starts from a new account that has run for one
 * second. Rooms are opened by calling UnlockRoom directly, which spares the tests the play that
 * would lead there. After that, the room held by DataManager is compared with what the tiles show.
 */
#include <gtest/gtest.h>

#include "e2e/DriverFixture.h"
#include "engine/log/Log.h"
#include "game/Controllers/TopicsController.h"
#include "game/Managers/DataManager.h"
#include "game/UI/Panels/LocationUIController.h"

using namespace vc;
using vc::test::Lists;

namespace {

constexpr const char* kLocationsButton = "BottomMenu/Bar/Locations";

struct Locations : ::testing::Test {
    test::DriverFixture game;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(game.SetUpAccount());
        game.Run("advance 1");
    }
    // Looks the tile up on each call, so the tests read its present state. The result is
    // dereferenced unchecked, so the room must have a tile.
    LocationUIModel& Tile(RoomEnum room) {
        return game.Get<LocationUIController>().GetLocationModel(room)->View();
    }
    // Returns the whole pop-up as JSON text, so a search finds a phrase wherever it stands in it.
    // A pop-up that is not open gives text without the phrase, and the search fails as it should.
    std::string MainText(const char* popUp) {
        nlohmann::json found = game.PopUp(popUp);
        return found.is_null() ? "" : found.dump();
    }
};

}  // namespace

TEST_F(Locations, ANewGameShowsTheLivingRoomOpenAndSelectedAndEveryOtherTileClosed) {
    ASSERT_NO_FATAL_FAILURE(game.Tap(kLocationsButton));
    // One snapshot serves both panel checks, so they describe the same moment.
    nlohmann::json state = game.State();
    EXPECT_TRUE(Lists(state["Panels"], "Locations"));
    EXPECT_FALSE(Lists(state["Panels"], "MainScreen"));
    EXPECT_TRUE(Tile(RoomEnum::LivingRoom).IsOpenShown());
    EXPECT_TRUE(Tile(RoomEnum::LivingRoom).IsSelectedShown());
    for (RoomEnum room : {RoomEnum::SportRoom, RoomEnum::DanceRoom, RoomEnum::MusicRoom,
                          RoomEnum::Kitchen, RoomEnum::GameRoom, RoomEnum::MagicRoom}) {
        EXPECT_FALSE(Tile(room).IsOpenShown()) << EnumName(room);
        EXPECT_FALSE(Tile(room).IsSelectedShown()) << EnumName(room);
    }
    // The current room's tile does nothing; a room still to come says so.
    ASSERT_NO_FATAL_FAILURE(game.Tap("Locations/Sheet/Tiles/LivingRoom/OpenState"));
    EXPECT_EQ(game.Get<DataManager>().CurrentRoom(), RoomEnum::LivingRoom);
    // The path names the state the tile shows: CloseState for a closed room, OpenState for an open
    // one.
    ASSERT_NO_FATAL_FAILURE(game.Tap("Locations/Sheet/Tiles/GameRoom/CloseState"));
    EXPECT_NE(MainText("Toaster").find("Coming soon"), std::string::npos) << MainText("Toaster");
    ASSERT_NO_FATAL_FAILURE(game.Tap("Locations/Sheet/Close"));
    EXPECT_TRUE(Lists(game.State()["Panels"], "MainScreen"));
}

TEST_F(Locations, OpeningARoomSwitchesToItAndOpeningItAgainChangesNothing) {
    auto& locations = game.Get<LocationUIController>();
    locations.UnlockRoom(RoomEnum::SportRoom);
    game.Run("advance 1");
    EXPECT_EQ(game.Get<DataManager>().CurrentRoom(), RoomEnum::SportRoom);
    EXPECT_TRUE(Tile(RoomEnum::SportRoom).IsOpenShown());
    EXPECT_TRUE(Tile(RoomEnum::SportRoom).IsSelectedShown());
    EXPECT_FALSE(Tile(RoomEnum::LivingRoom).IsSelectedShown());
    // The unlock also raises this pop-up, which later steps have to accept before they go on to
    // the tiles.
    EXPECT_FALSE(game.PopUp("NewRoomPopUp").is_null());

    // Created after the first unlock, so the message can come from the second one alone.
    engine::LogCapture log;
    locations.UnlockRoom(RoomEnum::SportRoom);
    EXPECT_TRUE(log.Contains("UnlockRoom EXISTS"));
    // Back to the living room through its tile.
    ASSERT_NO_FATAL_FAILURE(game.Tap("PopUps/NewRoomPopUp/Card/Buttons/Accept"));
    game.Run("advance 1");
    // Opens the panel by a direct call instead of the menu button, then gives it three seconds
    // before the tile is tapped.
    game.Get<LocationUIController>().OpenPanel();
    game.Run("advance 3");
    ASSERT_NO_FATAL_FAILURE(game.Tap("Locations/Sheet/Tiles/LivingRoom/OpenState"));
    game.Run("advance 1");
    EXPECT_EQ(game.Get<DataManager>().CurrentRoom(), RoomEnum::LivingRoom);
    EXPECT_FALSE(Lists(game.State()["Panels"], "Locations"));  // closed to show the room
}

TEST_F(Locations, DuringARecordingTheLocationsAreRefusedWithAToaster) {
    ASSERT_NO_FATAL_FAILURE(game.RecordFirstTopic());
    // The recording started above must still be running at this tap, as it is the reason for the
    // refusal.
    ASSERT_NO_FATAL_FAILURE(game.Tap(kLocationsButton));
    nlohmann::json state = game.State();
    EXPECT_FALSE(Lists(state["Panels"], "Locations"));
    EXPECT_TRUE(Lists(state["Panels"], "MainScreen"));
    EXPECT_NE(MainText("Toaster").find("while a video is recording"), std::string::npos);
}

TEST_F(Locations, ATileStillOpensItsRoomAfterATopicOfAnotherRoomMovedThePlayer) {
    game.Get<LocationUIController>().UnlockRoom(RoomEnum::SportRoom);
    game.Run("advance 1");
    ASSERT_NO_FATAL_FAILURE(game.Tap("PopUps/NewRoomPopUp/Card/Buttons/Accept"));
    game.Run("advance 1");
    auto& data = game.Get<DataManager>();
    ASSERT_EQ(data.CurrentRoom(), RoomEnum::SportRoom);
    // A living-room topic takes the player back there without the tiles.
    game.Get<TopicsController>().SelectTopic(RoomEnum::LivingRoom, TopicEnum::Music);
    // No taps speed the video up here, so the wait gets a limit of 300, while the later wait for
    // the panel to close uses the default.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.VideoEndOpen(); }, 300));
    ASSERT_NO_FATAL_FAILURE(game.Tap(vc::test::kCollectButton));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.VideoEndOpen(); }));
    // This is what the test depends on: if the player were still in the sport room, tapping its
    // tile would prove nothing, as the current room's tile does nothing.
    ASSERT_EQ(data.CurrentRoom(), RoomEnum::LivingRoom);
    game.Run("advance 5");
    // Comments may come up after the video. The loop goes on until both the pop-up and its close
    // button are gone, and it taps through Run without asserting that the tap hit.
    while (!game.PopUp("Comments").is_null() ||
           Lists(game.State()["Buttons"], "Comments/Card/Close")) {
        game.Run("tap Comments/Card/Close");
        game.Run("advance 1");
    }

    ASSERT_NO_FATAL_FAILURE(game.Tap(kLocationsButton));
    game.Run("advance 3");
    // The selection has to follow the room the topic moved the player to, not the room that was
    // unlocked last.
    EXPECT_TRUE(Tile(RoomEnum::LivingRoom).IsSelectedShown());
    EXPECT_FALSE(Tile(RoomEnum::SportRoom).IsSelectedShown());
    ASSERT_NO_FATAL_FAILURE(game.Tap("Locations/Sheet/Tiles/SportRoom/OpenState"));
    game.Run("advance 1");
    EXPECT_EQ(data.CurrentRoom(), RoomEnum::SportRoom);
}
