/*
 * Taps the 3D room of a headless game and follows the camera's framing. The fixture writes small
 * room and box models to a temporary folder, starts the game on them and sets up an account. Tests
 * read item records from the game's state and turn the recorded screen position into a tapscene
 * command, so a tap lands where the game itself places the item. Selection is read back from fresh
 * state, the framing from the camera controller.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/DriverFixture.h"
#include "engine/log/Log.h"
#include "game/Controllers/CameraController.h"
#include "game/Controllers/RaycastInputController.h"
#include "game/Managers/RoomsManager.h"
#include "support/TinyGlb.h"

using namespace vc;

namespace {

// A living room with two items far apart, and the box model; no stage models.
std::filesystem::path WriteModels() {
    // The process id keeps test processes that run side by side out of each other's folder. Tests
    // within one process share the name, which works because each removes the folder when it ends.
    auto root =
        std::filesystem::temp_directory_path() / ("vc_scene_tap_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "models/rooms");
    std::filesystem::create_directories(root / "models/items");
    test::TinyGlb room;
    // The value Add returns is what ties the floor, items and spot to this node, so it has to be
    // added first.
    int top = room.Add(test::TinyGlb::Make("LivingRoom"));
    auto floor = test::TinyGlb::Make("Floor", top, 0, -0.25f, 0);
    floor.box = true;
    room.Add(floor);
    room.Add(test::TinyGlb::Make("Item_Room_1_Item_1", top, 2.0f, 0, -1.0f));
    room.Add(test::TinyGlb::Make("Item_Room_1_Item_2", top, -1.0f, 0, 2.0f));
    room.Add(test::TinyGlb::Make("Spot_Idle", top));
    room.Write((root / "models/rooms/LivingRoom.glb").string());
    test::TinyGlb box;
    auto body = test::TinyGlb::Make("Box");
    body.box = true;
    box.Add(body);
    box.Write((root / "models/items/Box.glb").string());
    return root;
}

struct SceneTap : ::testing::Test {
    // Member initialisers run before SetUp, so the models are on disk by the time the game is
    // created.
    std::filesystem::path models = WriteModels();
    std::unique_ptr<test::DriverFixture> game;

    void SetUp() override {
        game = std::make_unique<test::DriverFixture>(
            test::DriverFixture::Options{.modelsRoot = models});
        ASSERT_NO_FATAL_FAILURE(game->SetUpAccount());
        game->Run("advance 1");
    }
    void TearDown() override {
        // The game goes first, so its models folder is not removed while it is still running.
        game.reset();
        std::filesystem::remove_all(models);
    }
    // Returns a copy taken at the time of the call, so a check made after a tap has to call it
    // again. An unlisted name is recorded with ADD_FAILURE and gives a null value, because fatal
    // assertions cannot be used in a function that returns something.
    nlohmann::json Item(const std::string& name) {
        nlohmann::json state = game->State();
        for (const auto& item : state["RoomItems"]) {
            if (item["item"] == name) {
                return item;
            }
        }
        ADD_FAILURE() << name << " not listed";
        return {};
    }
    // Gives back the command's reply, which is empty when the command was accepted.
    std::string TapAt(const nlohmann::json& item) {
        return game->Run("tapscene " + std::to_string(item["screen"][0].get<double>()) + " " +
                         std::to_string(item["screen"][1].get<double>()));
    }
};

}  // namespace

TEST_F(SceneTap, TapsSelectRoomItemsAsAFingerWouldAndEmptySpaceKeepsTheSelection) {
    auto first = Item("Room_1_Item_1");
    EXPECT_EQ(first["path"], "LivingRoom/Items/Item_Room_1_Item_1");
    EXPECT_EQ(first["stage"], -1);
    EXPECT_EQ(first["box"], true);
    EXPECT_EQ(first["visible"], true);
    EXPECT_EQ(first["selected"], false);

    EXPECT_EQ(TapAt(first), "");
    EXPECT_EQ(Item("Room_1_Item_1")["selected"], true);
    // The item's card covers the room until it is closed.
    ASSERT_TRUE(test::Lists(game->State()["Panels"], "EquipmentInfo"));
    game->Run("tap EquipmentInfo/Close");
    EXPECT_EQ(TapAt(Item("Room_1_Item_2")), "");
    // One selection at a time: choosing the second item lets go of the first.
    EXPECT_EQ(Item("Room_1_Item_1")["selected"], false);
    EXPECT_EQ(Item("Room_1_Item_2")["selected"], true);

    int untracked = 0;
    // Subscribed after both item taps, so the count of one belongs to the tap on the floor alone.
    game->Get<RaycastInputController>().UntrackedAreaInputedAction.Subscribe([&] { ++untracked; });
    // The second item's card is open by now and would cover the floor as the first one did.
    game->Run("tap EquipmentInfo/Close");
    game->Run("tapscene 540 1150");  // the floor in the middle: no item there
    EXPECT_EQ(untracked, 1);
    EXPECT_EQ(Item("Room_1_Item_2")["selected"], true);
    EXPECT_NE(game->Run("tapscene 540"), "");  // malformed
}

// Runs one cycle: overview, recording, then pause. Recording zooms in, shows the overlay and takes
// the pointers away; pausing brings the overview back.
TEST_F(SceneTap, RecordingMovesTheCameraAndTheOverlayAndThePointersFollowTheOverview) {
    auto& camera = game->Get<CameraController>();
    EXPECT_EQ(camera.CurrentFraming(), "RoomZoomOut");
    EXPECT_FALSE(camera.IsRecPanelShown());
    EXPECT_TRUE(test::Lists(game->State()["Panels"], "EquipmentPointers"));

    ASSERT_NO_FATAL_FAILURE(game->RecordFirstTopic());
    EXPECT_EQ(camera.CurrentFraming(), "RoomZoomIn");
    EXPECT_TRUE(camera.IsRecPanelShown());
    EXPECT_FALSE(test::Lists(game->State()["Panels"], "EquipmentPointers"));

    ASSERT_NO_FATAL_FAILURE(game->Tap(test::kPauseButton));
    EXPECT_EQ(camera.CurrentFraming(), "RoomZoomOut");
    EXPECT_FALSE(camera.IsRecPanelShown());
    // Framing and overlay are checked straight after the pause, the pointers only after the game
    // has advanced.
    game->Run("advance 1");
    EXPECT_TRUE(test::Lists(game->State()["Panels"], "EquipmentPointers"));
}

// The wardrobe's last zoom outlives its closing: zoom in, close, and opening again gives
// WardrobeZoomIn; zoom out, close, and opening again gives WardrobeZoomOut. Closing returns to
// RoomZoomOut in between.
TEST_F(SceneTap, TheWardrobeKeepsItsFramingAndAMissingFramingKeepsTheCamera) {
    auto& camera = game->Get<CameraController>();
    camera.EnableWardrobeZoomInCamera();  // hair and glasses are framed close
    camera.DisableWardrobeCamera();
    EXPECT_EQ(camera.CurrentFraming(), "RoomZoomOut");
    camera.WardrobeOpenedCameraSwitch();
    EXPECT_EQ(camera.CurrentFraming(), "WardrobeZoomIn");
    camera.EnableWardrobeZoomOutCamera();
    camera.DisableWardrobeCamera();
    camera.WardrobeOpenedCameraSwitch();
    EXPECT_EQ(camera.CurrentFraming(), "WardrobeZoomOut");

    camera.DisableWardrobeCamera();
    game->Get<RoomsManager>().SetFramings({});  // the test room has no camera markers either
    // The capture has to exist before the call whose message it should hold.
    engine::LogCapture log;
    camera.EnableRoomZoomInCamera();
    // The framing reported is still the earlier one, so a request that cannot be met does not
    // change the state.
    EXPECT_EQ(camera.CurrentFraming(), "RoomZoomOut");
    EXPECT_TRUE(log.Contains("Camera framing RoomZoomIn missing for room LivingRoom"));
    game->Run("advance 1");  // the game goes on
}
