/*
 * Checks the way from a glTF file to objects in a world, first by reading a file directly and then
 * through the caching library. The fixture writes one good model and one broken file into a folder
 * of its own. The reader test follows the data through to an animated skin, while the library
 * tests look at late delivery, sharing, reference counts and failures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/GltfReader.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/log/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "support/TinyGlb.h"

using namespace vc;
using namespace vc::engine;

namespace {

// The folder name holds the process id and the test's name, so tests running side by side don't
// delete each other's files. It is declared before the library, which is built from it.
struct ModelFiles : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("vc_models_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    AssetLoader assets;
    ModelLibrary library{assets, dir.string()};

    void SetUp() override {
        std::filesystem::create_directories(dir / "models");
        test::TinyGlb room;
        auto top = test::TinyGlb::Make("Room");
        top.extras = R"({"sky": "#336699", "lightEuler": [-50, 30, 0]})";
        int root = room.Add(top);
        auto floor = test::TinyGlb::Make("Floor", root);
        floor.box = true;
        floor.color[2] = 1.0f;
        floor.emissive[1] = 2.0f;
        room.Add(floor);
        auto item = test::TinyGlb::Make("Item_Room_1_Item_1", root, 1, 0, 2);
        item.yawDegrees = 90;
        room.Add(item);
        // Adds a skinned body with the joints Root and Tip and a clip named Wave, which the reader
        // test looks for.
        room.skinned = true;
        ASSERT_TRUE(room.Write((dir / "models/room.glb").string()));
        // Starts like a real file but has no valid content after that, so the failure comes from
        // parsing, not from opening.
        std::ofstream(dir / "models/broken.glb") << "glTF not really";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Loads in one step for the tests, yet proves that the result arrives only with the loader's
    // update, even for a cached model. It uses EXPECT because ASSERT can't be used in a function
    // that returns a value; an unfinished task gives null.
    std::shared_ptr<const Model> LoadNow(const std::string& address) {
        auto task = library.LoadAsync(address);
        EXPECT_FALSE(task.IsDone());  // never inside the call
        assets.Update();
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() ? task.Result() : nullptr;
    }
};

}  // namespace

TEST_F(ModelFiles, ReadsNodesExtrasMeshesMaterialsSkinsAndClips) {
    std::string error;
    auto model = GltfReader::ReadFile((dir / "models/room.glb").string(), error);
    ASSERT_TRUE(model) << error;
    EXPECT_NE(model->RootExtras().find("#336699"), std::string::npos);
    // The floor box has 12 triangles, two for each of six sides, and the skinned body adds 2.
    EXPECT_EQ(model->TriangleCount(), 12u + 2u);
    const auto& floor = model->meshes[0];
    EXPECT_EQ(floor.mesh->colors.size(), floor.mesh->positions.size());
    EXPECT_FLOAT_EQ(floor.mesh->colors[0].r, 1.0f);  // normalised shorts read as 0..1
    EXPECT_FLOAT_EQ(floor.materials[0].baseColor.b, 1.0f);
    EXPECT_FLOAT_EQ(floor.materials[0].emissive.g, 2.0f);
    // The box has sides of length 1 around its centre, so it reaches 0.5 each way.
    EXPECT_FLOAT_EQ(floor.mesh->boundsMax.x, 0.5f);
    ASSERT_EQ(model->skins.size(), 1u);
    EXPECT_EQ(model->skins[0].skin->jointNames, (std::vector<std::string>{"Root", "Tip"}));
    auto wave = model->FindClip("Wave");
    ASSERT_TRUE(wave);
    EXPECT_FLOAT_EQ(wave->length, 1.0f);

    World world;
    // The new object gets the name passed in, and the file's top nodes hang below it. That is why
    // the paths start with Room, and why Body is found beside it.
    SceneObject& top = model->Instantiate(world.Root(), "LivingRoom");
    SceneObject* item = top.Find("Room/Item_Room_1_Item_1");
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->WorldPosition().z, 2.0f, 1e-5f);
    EXPECT_NE(top.Find("Room/Floor")->GetComponent<MeshRenderer>(), nullptr);

    // The clip turns the tip joint; the skin follows it.
    auto* body = top.Find("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    Animator& animator = top.AddComponent<Animator>();
    animator.AddState("Wave", "wave");
    animator.SetClip("wave", wave);
    // 30 frames are half of the one-second clip, which brings the tip joint to 45 degrees.
    for (int i = 0; i < 30; ++i) {
        world.Update(1.0f / 60.0f);
    }
    std::vector<glm::mat4> joints;
    body->JointMatrices(joints);
    ASSERT_EQ(joints.size(), 2u);
    // The tip vertex (0.1, 1, 0) swings left round the tip joint at (0, 1, 0).
    glm::vec4 moved = joints[1] * glm::vec4(0.1f, 1.0f, 0.0f, 1.0f);
    // Seen from the joint the vertex is at (0.1, 0); turned by 45 degrees it is at about (0.071,
    // 0.071), so it ends near (0.071, 1.071).
    EXPECT_NEAR(moved.x, 0.1f * std::cos(glm::radians(45.0f)), 1e-3f);
    EXPECT_NEAR(moved.y, 1.0f + 0.1f * std::sin(glm::radians(45.0f)), 1e-3f);
}

TEST_F(ModelFiles, LibraryLoadsLaterSharesCountsAndReleases) {
    auto first = LoadNow("models/room.glb");
    auto second = LoadNow("models/room.glb");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);  // parsed once
    // Each load takes a reference although the model is shared, so each needs its own Release;
    // only the last one drops it from the cache.
    EXPECT_EQ(library.References("models/room.glb"), 2);
    library.Release("models/room.glb");
    EXPECT_TRUE(library.IsCached("models/room.glb"));
    library.Release("models/room.glb");
    EXPECT_FALSE(library.IsCached("models/room.glb"));
}

TEST_F(ModelFiles, MissingBrokenAndUnsafeAddressesLogAndYieldNothing) {
    struct Case {
        std::string address;
        std::string reason;
    };
    for (const Case& c : {Case{"models/none.glb", "no such file"}, Case{"models/broken.glb", ""},
                          Case{"../models/room.glb", "no such file"}}) {
        // A fresh capture for each case, so that a message from an earlier one can't satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(LoadNow(c.address)) << c.address;
        EXPECT_TRUE(log.Contains("Model " + c.address + " not loaded: " + c.reason)) << c.address;
        // A failed load leaves no reference behind, so there is nothing to release.
        EXPECT_EQ(library.References(c.address), 0);
    }
}
