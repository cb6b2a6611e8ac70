/*
 * Checks that rooms are loaded across frames: a request returns at once, a later frame brings the
 * room and the callback, and a failed request leaves the current room as it was. The fixture plugs
 * a UI tree and an asset loader into the test engine, and the tests move time on only through
 * Frame(). Failures are read from the log, because the callback does not run for them.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"
#include "engine/ui/UITree.h"
#include "game/GameScene.h"
#include "game/Managers/RoomsManager.h"
#include "game/SO/RoomEquipmentDataSO.h"
#include "support/TestEngine.h"

using namespace vc;

namespace {

struct RoomLoading : ::testing::Test {
    test::TestEngine t;
    engine::UITree ui;
    engine::AssetLoader assets;
    RoomsManager rooms;

    void SetUp() override {
        t.Engine().ui = &ui;
        t.Engine().assets = &assets;
        rooms.SetEngine(&t.Engine());
        // Kitchen is listed but its template cannot be loaded, and MagicRoom is not listed at all,
        // which gives the tests two different ways to fail.
        rooms.SetRooms({{RoomEnum::LivingRoom, "Rooms/LivingRoom", {}},
                        {RoomEnum::SportRoom, "Rooms/SportRoom", {}},
                        {RoomEnum::Kitchen, "Rooms/Missing", {}}});
        rooms.Awake();
    }
    // Runs before the fixture's members are destroyed, so the rooms are given up while the UI tree
    // and the loader still exist.
    void TearDown() override { rooms.Destroy(); }

    void Frame() {
        t.Clock().BeginFrame(1.0f / 60.0f);
        // Assets go first so that a routine waiting for a load can see it finished in the same
        // frame; the tests count on one Frame() being enough.
        assets.Update();
        t.Routines().Tick(engine::RoutineRunner::Phase::Update);
    }
};

}  // namespace

TEST_F(RoomLoading, ARoomLoadsInALaterFrameThenCallsBack) {
    int called = 0;
    std::vector<RoomEnum> changed;
    rooms.RoomChangedAction.Subscribe([&](RoomEnum room) { changed.push_back(room); });
    rooms.EquipmentPrepare(RoomEquipmentDataSO(RoomEnum::LivingRoom, 1.0f), [&] { ++called; });
    EXPECT_EQ(called, 0);
    EXPECT_EQ(rooms.CurrentRoomModel(), nullptr);
    Frame();
    EXPECT_EQ(called, 1);
    ASSERT_NE(rooms.CurrentRoomModel(), nullptr);
    EXPECT_EQ(rooms.CurrentRoomModel()->GetRoomEnum(), RoomEnum::LivingRoom);
    EXPECT_EQ(changed, std::vector<RoomEnum>{RoomEnum::LivingRoom});
    EXPECT_NE(ui.Find("Scene/Room_LivingRoom"), nullptr);
}

TEST_F(RoomLoading, ASwapReleasesTheOldRoomAndAFailedLoadKeepsIt) {
    rooms.EquipmentPrepare(RoomEquipmentDataSO(RoomEnum::LivingRoom, 1.0f), [] {});
    Frame();
    rooms.EquipmentPrepare(RoomEquipmentDataSO(RoomEnum::SportRoom, 1.0f), [] {});
    Frame();
    EXPECT_EQ(assets.References("Rooms/LivingRoom"), 0);
    EXPECT_EQ(assets.References("Rooms/SportRoom"), 1);
    EXPECT_EQ(ui.Find("Scene/Room_LivingRoom"), nullptr);

    engine::LogCapture log;
    // Assigning keeps the loader at the same address, so the pointer in the engine context stays
    // valid.
    assets = engine::AssetLoader();  // the kitchen's template is not there
    int called = 0;
    rooms.EquipmentPrepare(RoomEquipmentDataSO(RoomEnum::Kitchen, 1.0f), [&] { ++called; });
    Frame();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(rooms.CurrentRoomModel()->GetRoomEnum(), RoomEnum::SportRoom);
    EXPECT_TRUE(log.Contains("Asset not found: Rooms/Missing"));
}

TEST_F(RoomLoading, ARoomWithoutATemplateIsLoggedAndNothingChanges) {
    engine::LogCapture log;
    int called = 0;
    rooms.EquipmentPrepare(RoomEquipmentDataSO(RoomEnum::MagicRoom, 1.0f), [&] { ++called; });
    Frame();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(rooms.CurrentRoomModel(), nullptr);
    EXPECT_TRUE(log.Contains("no template for room MagicRoom"));
}
