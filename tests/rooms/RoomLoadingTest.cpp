/*
 * Loads rooms through RoomsManager from a small model folder written to disk, and checks what ends
 * up in the world, in the model library's reference counts and in the log. The fixture puts the
 * asset loader, model library and world into a test engine and binds the room manager to the data
 * manager; the room table comes from VC_CONTENT_DIR, the models from the written folder. Loading
 * moves on only as a test turns frames by hand, so a test asks for a room, runs some frames and
 * then looks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/log/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/Outline.h"
#include "engine/scene/World.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/RoomsManager.h"
#include "game/Models/ItemModel.h"
#include "game/SO/RoomEquipmentDataSO.h"
#include "support/TestEngine.h"
#include "support/TinyGlb.h"

using namespace vc;

namespace {

// A room template with two items, an idle and a music spot and a plaque place; item 1 has three
// stage models, item 2 none (its files are missing), and every item has the box.
void WriteContent(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "models/rooms");
    std::filesystem::create_directories(dir / "models/items");
    test::TinyGlb room;
    auto top = test::TinyGlb::Make("LivingRoom");
    // These values come back in the tests as the camera's background colour and the main light's
    // direction, so changing them here means changing those checks.
    top.extras = R"({"sky": "#336699", "lightEuler": [-60, 20, 0]})";
    int root = room.Add(top);
    auto floor = test::TinyGlb::Make("Floor", root, 0, -0.5f, 0);
    floor.box = true;
    room.Add(floor);
    room.Add(test::TinyGlb::Make("Item_Room_1_Item_1", root, 1.5f, 0, 0));
    room.Add(test::TinyGlb::Make("Item_Room_1_Item_2", root, -1.5f, 0, 0));
    // A marker whose name matches no item: the room must still load, with two items rather than
    // three.
    room.Add(test::TinyGlb::Make("Item_Nothing", root));
    room.Add(test::TinyGlb::Make("Spot_Idle", root, 0, 0, 1));
    room.Add(test::TinyGlb::Make("Spot_Music", root, 0.5f, 0, 1));
    room.Add(test::TinyGlb::Make("Plaque", root, 0, 1.5f, -2.9f));
    // The odd position and the field of view in the extras are what the framing test expects once
    // the content's own framings are gone.
    auto marker = test::TinyGlb::Make("Camera_Main", root, 9, 8, 9);
    marker.extras = R"({"yfov": 33.5})";
    room.Add(marker);
    ASSERT_TRUE(room.Write((dir / "models/rooms/LivingRoom.glb").string()));
    test::TinyGlb sport;
    sport.Add(test::TinyGlb::Make("SportRoom"));
    // Parent 0 is the index of the SportRoom node, the first one added. The plaque sits elsewhere
    // than in the living room, so a test can see it move.
    sport.Add(test::TinyGlb::Make("Plaque", 0, 2, 1, -2.9f));
    ASSERT_TRUE(sport.Write((dir / "models/rooms/SportRoom.glb").string()));
    for (std::string name : {"Room_1_Item_1_0", "Room_1_Item_1_1", "Room_1_Item_1_2", "Box"}) {
        test::TinyGlb item;
        auto body = test::TinyGlb::Make(name);
        body.box = true;
        item.Add(body);
        ASSERT_TRUE(item.Write((dir / "models/items" / (name + ".glb")).string()));
    }
    // The file exists but cannot be parsed, which is a different case from a missing template.
    std::ofstream(dir / "models/rooms/Kitchen.glb") << "not a model";
}

// Members are built from top to bottom: dir needs the test engine's data folder, and models needs
// both assets and dir. They are destroyed in reverse, so the managers go before the world and the
// loaders.
struct RoomLoading : ::testing::Test {
    test::TestEngine t;
    std::filesystem::path dir = t.DataDir() / "content";
    engine::AssetLoader assets;
    engine::ModelLibrary models{assets, dir.string()};
    engine::World world;
    DataManager data;
    RoomsManager rooms;

    void SetUp() override {
        WriteContent(dir);
        // The engine's services are filled in before the managers are given the engine and woken.
        t.Engine().assets = &assets;
        t.Engine().models = &models;
        t.Engine().world = &world;
        data.SetEngine(&t.Engine());
        rooms.SetEngine(&t.Engine());
        rooms.Bind({data});
        ASSERT_TRUE(rooms.LoadRooms(std::string(VC_CONTENT_DIR) + "/rooms.json"));
        RoomItemSettings items;
        // Three stages per item, so the stage index runs from 0 to 2 whatever the level.
        items.stages = 3;
        rooms.SetItemSettings(items);
        data.Awake();
        rooms.Awake();
        data.Start();
    }
    // The room manager is bound to the data manager, so it is destroyed first.
    void TearDown() override {
        rooms.Destroy();
        data.Destroy();
    }

    // One frame in a fixed order: the clock is set first, the loader hands over finished files,
    // then waiting routines run and the world updates. A load therefore never completes without a
    // call to this.
    void Frame(float dt = 1.0f / 60.0f) {
        t.Clock().BeginFrame(dt);
        assets.Update();
        t.Routines().Tick(engine::RoutineRunner::Phase::Update);
        world.Update(dt);
    }
    // Rounds to whole frames at 60 a second: 0.1 s is 6 frames, 0.4 s is 24. Rounding keeps a
    // product just below a whole number from losing a frame.
    void Frames(float seconds) {
        for (int i = 0; i < std::lround(seconds * 60.0f); ++i) {
            Frame();
        }
    }
    // Asks for a room and runs the frames it needs. The callback fires during those frames, not in
    // the call, so it copies the pointer, and the counter behind it must outlive the load; null
    // means nobody counts.
    void Load(RoomEnum room, int* called = nullptr) {
        rooms.EquipmentPrepare(RoomEquipmentDataSO(room, 1.0f), [called] {
            if (called != nullptr) {
                ++*called;
            }
        });
        Frames(0.1f);  // the room, then the models its items show
    }
    // The path starts below the world's root, and a path that leads nowhere gives null, which the
    // swap test relies on.
    engine::SceneObject* Object(const std::string& path) { return world.Root().Find(path); }
    // Dereferences without a check, so a room must be loaded and contain the item. The reference
    // is good only as long as that room stays.
    RoomItem& Item(EquipmentEnum e) { return *rooms.CurrentRoomModel()->FindItem(e); }
};

}  // namespace

// Goes without the Load helper, because it has to look between the request and the first frame,
// when neither the callback nor the room may be there yet.
TEST_F(RoomLoading, ARoomLoadsInALaterFrameWithItsItemsLightAndSky) {
    int called = 0;
    std::vector<RoomEnum> changed;
    rooms.RoomChangedAction.Subscribe([&](RoomEnum room) { changed.push_back(room); });
    rooms.EquipmentPrepare(RoomEquipmentDataSO(RoomEnum::LivingRoom, 1.0f), [&] { ++called; });
    EXPECT_EQ(called, 0);
    EXPECT_EQ(rooms.CurrentRoomModel(), nullptr);
    Frames(0.1f);
    EXPECT_EQ(called, 1);
    ASSERT_NE(rooms.CurrentRoomModel(), nullptr);
    // Comparing the whole list also proves that the change was announced just once.
    EXPECT_EQ(changed, std::vector<RoomEnum>{RoomEnum::LivingRoom});
    EXPECT_EQ(rooms.GetCurrentRoomItems().size(), 2u);  // the unknown marker is skipped
    auto* anchor = Object("LivingRoom/Items/Item_Room_1_Item_1");
    ASSERT_NE(anchor, nullptr);
    EXPECT_NEAR(anchor->WorldPosition().x, 1.5f, 1e-5f);
    EXPECT_NE(Object("LivingRoom/Items/Item_Room_1_Item_1/Stage2"), nullptr);
    // No equipment data was stored for this item, so it counts as locked: the box stands and its
    // stages are hidden.
    EXPECT_TRUE(Object("LivingRoom/Items/Item_Room_1_Item_1/Box")->ActiveSelf());  // locked
    EXPECT_FALSE(Object("LivingRoom/Items/Item_Room_1_Item_1/Stage0")->ActiveSelf());
    // The template's extras win over content.
    EXPECT_EQ(rooms.MainCamera()->BackgroundColor().ToHexRGB(), "336699");
    // The template tilts the light by 60 degrees, and sin 60 is about 0.87, so the y part lies
    // well below -0.5.
    EXPECT_LT(world.MainLight()->Direction().y, -0.5f);
    EXPECT_EQ(models.References("models/rooms/LivingRoom.glb"), 1);
    // The room holds one reference to its template, but each of the two items takes its own to the
    // shared box.
    EXPECT_EQ(models.References("models/items/Box.glb"), 2);
}

// Runs through three swaps in a row, each starting from the room the one before left: a good one,
// one without a template, and one with a broken file.
TEST_F(RoomLoading, SwapsReleaseTheOldRoomBrokenModelsShowEmptyRoomsMissingTemplatesChangeNothing) {
    Load(RoomEnum::LivingRoom);
    Load(RoomEnum::SportRoom);
    // The counts must fall to zero, or models of rooms long left would stay in memory.
    EXPECT_EQ(models.References("models/rooms/LivingRoom.glb"), 0);
    EXPECT_EQ(models.References("models/items/Box.glb"), 0);
    EXPECT_EQ(Object("LivingRoom"), nullptr);
    EXPECT_NE(Object("SportRoom"), nullptr);

    engine::LogCapture log;
    int called = 0;
    Load(RoomEnum::MagicRoom, &called);  // still to come: no template
    // Without a template the request is dropped: no callback, and the sport room stays current.
    EXPECT_EQ(called, 0);
    EXPECT_EQ(rooms.CurrentRoomModel()->GetRoomEnum(), RoomEnum::SportRoom);
    EXPECT_TRUE(log.Contains("no template for room MagicRoom"));

    Load(RoomEnum::Kitchen, &called);  // a broken file
    // Unlike a missing template, a broken file still completes the swap. The callback runs, the
    // new room is current but has no items, and the old room's model is released.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log.Contains("Model models/rooms/Kitchen.glb not loaded"));
    EXPECT_EQ(rooms.CurrentRoomModel()->GetRoomEnum(), RoomEnum::Kitchen);
    EXPECT_TRUE(rooms.GetCurrentRoomItems().empty());
    EXPECT_EQ(models.References("models/rooms/SportRoom.glb"), 0);
}

TEST_F(RoomLoading, OpenItemsShowTheirStageAndUnlocksAndUpgradesPlayAfterTheDelay) {
    RoomData* living = data.GetRoomDataByType(RoomEnum::LivingRoom);
    // Stored before the load, since the room picks each item's stage from this data while it is
    // built.
    living->EquipmentDatas.push_back({EquipmentEnum::Room_1_Item_1, 40, 0});
    Load(RoomEnum::LivingRoom);
    RoomItem& first = Item(EquipmentEnum::Room_1_Item_1);
    // Level 40 reaches the fourth stage; with three models the third shows, and no box.
    EXPECT_EQ(first.CurrentIndex(), 2);
    EXPECT_FALSE(first.BoxItem()->ActiveSelf());
    EXPECT_TRUE(Object("LivingRoom/Items/Item_Room_1_Item_1/Stage2/Model"));

    RoomItem& second = Item(EquipmentEnum::Room_1_Item_2);
    engine::LogCapture log;
    // Queued twice on purpose: a repeated entry must not disturb the unlock.
    rooms.AddEquipmentToUnlockQueue({EquipmentEnum::Room_1_Item_2, 1, 1});
    rooms.AddEquipmentToUnlockQueue({EquipmentEnum::Room_1_Item_2, 1, 1});
    rooms.UnlockEquipments();
    // The delay is bracketed: after 0.4 s nothing has changed and the index is still -1, no stage
    // shown; after 0.6 s in total stage 0 is there.
    Frames(0.4f);
    EXPECT_EQ(second.CurrentIndex(), -1);  // still waiting
    Frames(0.2f);
    EXPECT_EQ(second.CurrentIndex(), 0);
    EXPECT_FALSE(second.BoxItem()->ActiveSelf());
    EXPECT_TRUE(second.ShownModel()->OutlineEnabled());
    EXPECT_TRUE(second.OpeningParticle().IsAlive());
    // Its stage files are missing: logged, the stage stays an empty object.
    EXPECT_TRUE(log.Contains("Model models/items/Room_1_Item_2_0.glb not loaded: no such file"));

    // The stage already shown plays nothing; a higher stage plays once however often queued.
    second.OpeningParticle().Stop();
    // Stop ends the emission and Clear removes the particles still in the air. Without both, the
    // unlock's burst could pass for a new one in the check below.
    second.OpeningParticle().Clear();
    // Level 1 belongs to stage 0, which is already showing.
    rooms.UpgradeItem(EquipmentEnum::Room_1_Item_2, 1);
    Frames(0.6f);
    EXPECT_FALSE(second.OpeningParticle().IsAlive());
    // Level 5 reaches the second stage, index 1, and the first must then be hidden.
    rooms.AddEquipmentToUpgradeQueue({EquipmentEnum::Room_1_Item_2, 5, 1});
    rooms.AddEquipmentToUpgradeQueue({EquipmentEnum::Room_1_Item_2, 5, 1});
    rooms.UpgradeEquipments();
    Frames(0.6f);
    EXPECT_EQ(second.CurrentIndex(), 1);
    EXPECT_FALSE(Object("LivingRoom/Items/Item_Room_1_Item_2/Stage0")->ActiveSelf());

    rooms.DisablePropsHighlights();
    EXPECT_FALSE(second.ShownModel()->OutlineEnabled());
    // Past the last model the last one shows (logged), as a reload would show it.
    engine::LogCapture past;
    // Level 40 asks for stage index 3, but the last is 2, so 2 shows and the log names the missing
    // 3. Level 400 further down ends at 2 as well.
    rooms.UpgradeItem(EquipmentEnum::Room_1_Item_2, 40);
    Frames(0.6f);
    EXPECT_EQ(second.CurrentIndex(), 2);
    EXPECT_TRUE(past.Contains("Room LivingRoom: Room_1_Item_2 has no stage 3"));
    rooms.UpgradeItem(EquipmentEnum::Room_1_Item_2, 400);
    Frames(0.6f);
    EXPECT_EQ(second.CurrentIndex(), 2);
}

// Selects through the item's trigger directly, so no pointer or camera is involved.
TEST_F(RoomLoading, TappedItemsAreRelayedAndOutlinedSpotsFallBackToIdle) {
    Load(RoomEnum::LivingRoom);
    std::vector<EquipmentEnum> selected;
    rooms.RoomItemSelectAction.Subscribe([&](RoomEnum room, EquipmentEnum e) {
        EXPECT_EQ(room, RoomEnum::LivingRoom);
        selected.push_back(e);
    });
    RoomItem& item = Item(EquipmentEnum::Room_1_Item_1);
    item.ItemTrigger()->Select();
    EXPECT_EQ(selected, std::vector<EquipmentEnum>{EquipmentEnum::Room_1_Item_1});
    EXPECT_TRUE(item.BoxPropItem()->OutlineEnabled());  // no stage shown: the box lights up
    item.ItemTrigger()->Deselect();
    EXPECT_FALSE(item.BoxPropItem()->OutlineEnabled());

    const RoomAnimationData* music = rooms.GetRoomAnimationData(TopicEnum::Music);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->_animationPoint->Name(), "Spot_Music");
    engine::LogCapture log;
    // The template has places for idle and music only, so dancing gets the idle place and a log
    // line instead of null.
    const RoomAnimationData* dance = rooms.GetRoomAnimationData(TopicEnum::Dance);
    ASSERT_NE(dance, nullptr);
    EXPECT_EQ(dance->_animationPoint->Name(), "Spot_Idle");
    EXPECT_TRUE(log.Contains("Room LivingRoom has no character place for Dance"));
    // Pets have no such fallback here: the result is null, and callers must be ready for it.
    EXPECT_EQ(rooms.GetPetRoomAnimationData(TopicEnum::Music), nullptr);
}

TEST_F(RoomLoading, ThePlaqueOfTheCurrentAwardFollowsTheRoom) {
    Load(RoomEnum::LivingRoom);
    // Counts the active plaques anew at each call, so one lambda serves before and after the
    // unlock.
    auto shown = [&] {
        int count = 0;
        for (auto* plaque : rooms.ProgressButtons()) {
            count += plaque->ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(shown(), 0);  // award index 0: no plaque
    // The saved index alone changes nothing in the room; UnlockProgressButton then shows the
    // plaque with that index, 3 being the fourth.
    data.SaveButtonProgress(3);
    rooms.UnlockProgressButton();
    // This reference is used again after the room swap: the plaque is the same object, moved to
    // the new room's marker.
    engine::SceneObject& fourth = *rooms.ProgressButtons()[3];
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(fourth.ActiveSelf());
    EXPECT_NEAR(fourth.WorldPosition().z, -2.9f, 1e-5f);
    EXPECT_TRUE(rooms.CurrentRoomModel()->ProgressButtonParticles()->IsAlive());
    Load(RoomEnum::SportRoom);
    EXPECT_NEAR(fourth.WorldPosition().x, 2.0f, 1e-5f);
    EXPECT_TRUE(fourth.ActiveSelf());
}

// The room is only disabled while the wardrobe shows, not unloaded, so it can come back without
// running a frame.
TEST_F(RoomLoading, TheWardrobeSceneReplacesTheRoomAndGivesItBack) {
    Load(RoomEnum::LivingRoom);
    rooms.EnableWardrobeRoom();
    EXPECT_EQ(rooms.RoomState(), RoomState::Wardrobe);
    EXPECT_FALSE(rooms.CurrentRoomModel()->IsEnabled());
    ASSERT_NE(rooms.WardrobeRoot(), nullptr);
    EXPECT_TRUE(rooms.WardrobeRoot()->ActiveSelf());
    rooms.DisableWardrobeRoom();
    EXPECT_EQ(rooms.RoomState(), RoomState::ActionRoom);
    EXPECT_TRUE(rooms.CurrentRoomModel()->IsEnabled());
    EXPECT_FALSE(rooms.WardrobeRoot()->ActiveSelf());
    // The room's own sky colour has to be in place again after the wardrobe.
    EXPECT_EQ(rooms.MainCamera()->BackgroundColor().ToHexRGB(), "336699");
}

TEST_F(RoomLoading, FramingsComeFromContentElseFromTheTemplatesCameraMarkers) {
    Load(RoomEnum::LivingRoom);
    auto content = rooms.Framing("RoomZoomOut");
    ASSERT_TRUE(content);
    EXPECT_FLOAT_EQ(content->position.x, 14.0f);  // content/rooms.json
    // Emptying the content's framings uncovers the fallback: the same name now yields the
    // Camera_Main marker's position and field of view.
    rooms.SetFramings({});
    auto marker = rooms.Framing("RoomZoomOut");
    ASSERT_TRUE(marker);
    EXPECT_FLOAT_EQ(marker->position.x, 9.0f);
    EXPECT_FLOAT_EQ(marker->fieldOfView, 33.5f);
    EXPECT_FALSE(rooms.Framing("WardrobeZoomIn"));  // no content, no marker: none
}
