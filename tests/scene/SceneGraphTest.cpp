/*
 * Exercises the scene tree through a live World: transforms, the change counter, camera
 * projection, ray casts and particle ticking. The tests build objects under the root, attach
 * components, drive time with World::Update and then read positions, hits or particles back.
 * MakeCamera gives the projection and ray tests a shared viewpoint, so their expected numbers
 * follow from a camera at z = 10 and a screen centre of (540, 960). Objects and components are
 * held by reference while the tree owns them, so a reference is good only as long as its object
 * lives.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/SphereCollider.h"
#include "engine/scene/World.h"

using namespace vc::engine;

namespace {

// Compares per component, so a failure names the axis that is off; eps bounds each axis and not
// the length of the difference.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A camera 10 m in front of the origin, looking at it.
Camera& MakeCamera(World& world) {
    // No rotation is set, so the view runs along -Z, from z = 10 towards the origin. The returned
    // reference must not outlive the world.
    SceneObject& object = world.Root().CreateChild("Camera");
    object.SetLocalPosition({0.0f, 0.0f, 10.0f});
    Camera& camera = object.AddComponent<Camera>();
    world.SetMainCamera(&camera);
    return camera;
}

}  // namespace

TEST(SceneGraph, PathsFindAndWorldMatricesFollowTheParent) {
    World world;
    SceneObject& room = world.Root().CreateChild("LivingRoom");
    SceneObject& item = room.CreateChild("Items").CreateChild("Item_Room_1_Item_3");
    SceneObject& stage = item.CreateChild("Stage2");
    EXPECT_EQ(stage.Path(), "LivingRoom/Items/Item_Room_1_Item_3/Stage2");
    EXPECT_EQ(world.Root().Find("LivingRoom/Items/Item_Room_1_Item_3/Stage2"), &stage);
    EXPECT_EQ(world.Root().Find("LivingRoom/Nothing"), nullptr);
    EXPECT_EQ(room.FindDeep("Stage2"), &stage);

    stage.SetLocalPosition({1.0f, 0.0f, 0.0f});
    room.SetLocalPosition({0.0f, 2.0f, 0.0f});
    // Stage2 sits at local (1, 0, 0): scaling gives (2, 0, 0), the turn gives (0, 0, -2), and the
    // room's shift lifts it to (0, 2, -2).
    item.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    item.SetLocalScale(glm::vec3(2.0f));
    // Turned a quarter about Y and doubled: +X becomes -Z, twice as far.
    ExpectNear(stage.WorldPosition(), {0.0f, 2.0f, -2.0f});
    ExpectNear(item.LocalEulerAngles(), {0.0f, 90.0f, 0.0f});

    // Switching off an ancestor hides the descendants without touching their own flag, so
    // switching it back on restores them as they were.
    room.SetActive(false);
    EXPECT_FALSE(stage.ActiveInHierarchy());
    EXPECT_TRUE(stage.ActiveSelf());
}

TEST(SceneGraph, VersionGrowsOnlyWhenSomethingChanges) {
    World world;
    SceneObject& a = world.Root().CreateChild("A");
    auto before = world.Version();
    // Passing time alone is no change: with nothing to tick, the counter has to stay put.
    world.Update(0.1f);
    EXPECT_EQ(world.Version(), before);
    a.SetLocalPosition({1, 2, 3});
    EXPECT_GT(world.Version(), before);
    before = world.Version();
    // The reference `a` dangles from here on, so what follows asks only the world and its root.
    a.Destroy();
    EXPECT_GT(world.Version(), before);
    EXPECT_TRUE(world.Root().Children().empty());
}

TEST(SceneGraph, ScreenRayAndWorldToScreenAgree) {
    World world;
    Camera& camera = MakeCamera(world);
    glm::vec3 centre = camera.WorldToScreen({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, 540.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-3f);
    // The third component is the depth in front of the camera in world units: from z = 10 to the
    // origin is 10.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    glm::vec3 point{1.5f, -2.0f, 1.0f};
    glm::vec3 screen = camera.WorldToScreen(point);
    Ray ray = camera.ScreenRay({screen.x, screen.y});
    // The ray through a point's screen position passes through the point.
    glm::vec3 onRay = ray.GetPoint(glm::length(point - ray.origin));
    ExpectNear(onRay, point, 1e-3f);
    EXPECT_LT(camera.WorldToScreen({0.0f, 0.0f, 20.0f}).z, 0.0f);  // behind
}

TEST(SceneGraph, RaycastHitsTheNearestColliderOnTheMaskWithinReach) {
    World world;
    Camera& camera = MakeCamera(world);
    SceneObject& box = world.Root().CreateChild("Box");
    // The second vector is the full size, not the half: a unit box turned by 45 degrees has its
    // edge sqrt(0.5), about 0.707, from its centre, as the distance below expects.
    box.AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
    box.SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    SceneObject& ball = world.Root().CreateChild("Ball");
    ball.SetLocalPosition({0.0f, 0.0f, 3.0f});
    ball.AddComponent<SphereCollider>(glm::vec3(0.0f), 0.5f);
    ball.SetLayer(2);
    const Physics& physics = world.GetPhysics();
    Ray ray = camera.ScreenRay({540.0f, 960.0f});

    auto hit = physics.Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &ball);
    // The ball's near side is at z = 3 + 0.5, so the ray travels 10 - 3.5 = 6.5.
    EXPECT_NEAR(hit->distance, 6.5f, 1e-3f);

    // The mask has one bit per layer: bit 0 admits the box on its default layer and leaves out the
    // ball on layer 2.
    hit = physics.Raycast(ray, 1000.0f, 1u << 0);  // the ball's layer masked out
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &box);
    EXPECT_NEAR(hit->distance, 10.0f - std::sqrt(0.5f), 1e-3f);  // the rotated box's corner

    // A reach of 5 ends before the ball's surface at 6.5.
    EXPECT_FALSE(physics.Raycast(ray, 5.0f));  // out of reach
    ball.SetActive(false);
    box.SetActive(false);
    EXPECT_FALSE(physics.Raycast(ray));
    EXPECT_FALSE(physics.Raycast(camera.ScreenRay({10.0f, 10.0f})));
}

TEST(SceneGraph, ParticlesBurstFallAndDie) {
    World world;
    SceneObject& object = world.Root().CreateChild("Sparks");
    ParticleEmitter::Settings settings;
    // Each burst is a time in seconds and a count: 12 particles at the start, 3 more at half a
    // second.
    settings.bursts = {{0.0f, 12}, {0.5f, 3}};
    settings.duration = 0.6f;
    settings.lifetime = 1.0f;
    // Without random speed or spread the particles rise along one line, which lets the height be
    // worked out by formula further down.
    settings.speedRandomness = 0.0f;
    settings.spreadAngle = 0.0f;
    settings.startSize = 0.2f;
    settings.endSize = 0.0f;
    auto& emitter = object.AddComponent<ParticleEmitter>(settings);
    emitter.Play();
    // The burst at time zero comes out of Play itself, before any update.
    ASSERT_EQ(emitter.Particles().size(), 12u);
    EXPECT_NEAR(emitter.SizeOf(emitter.Particles()[0]), 0.2f, 1e-5f);
    for (int i = 0; i < 36; ++i) {
        world.Update(1.0f / 60.0f);
    }
    // After 36 steps of 1/60 s, 0.6 s have passed: both bursts are out (12 + 3) and the oldest
    // particle is still short of its 1 s lifetime.
    EXPECT_EQ(emitter.Particles().size(), 15u);
    EXPECT_FALSE(emitter.IsPlaying());
    // Straight up at 2 m/s against 4 m/s² gravity: at its peak after half a second.
    EXPECT_NEAR(emitter.Particles()[0].position.y, 0.6f * 2.0f - 0.5f * 4.0f * 0.36f, 0.05f);
    // Two more seconds make 2.6 s, well past 1.5 s, when the late burst reaches the end of its
    // life.
    for (int i = 0; i < 120; ++i) {
        world.Update(1.0f / 60.0f);
    }
    EXPECT_FALSE(emitter.IsAlive());
    // A burnt-out emitter must stop counting as a change, or the version would grow on every
    // frame.
    auto version = world.Version();
    world.Update(1.0f / 60.0f);
    EXPECT_EQ(world.Version(), version);
}

// The world skips branches with nothing to tick; a branch moved around keeps ticking wherever
// it hangs in the world, and stops once taken out of it or switched off.
TEST(SceneGraph, MovedBranchesKeepTickingWhileInTheWorld) {
    World world;
    SceneObject& shelf = world.Root().CreateChild("Shelf");
    SceneObject& table = world.Root().CreateChild("Table");
    SceneObject& lamp = shelf.CreateChild("Lamp");
    auto& emitter = lamp.CreateChild("Glow").AddComponent<ParticleEmitter>();
    emitter.Play();
    ASSERT_FALSE(emitter.Particles().empty());
    // Reads through the emitter reference each time; that works across the moves because detaching
    // hands over ownership of the object without relocating it.
    auto age = [&emitter] { return emitter.Particles()[0].age; };
    world.Update(0.1f);
    EXPECT_NEAR(age(), 0.1f, 1e-5f);

    table.AddChild(lamp.Detach());
    world.Update(0.1f);
    EXPECT_NEAR(age(), 0.2f, 1e-5f);  // ticks under its new parent
    shelf.CreateChild("Book");
    world.Update(0.1f);
    EXPECT_NEAR(age(), 0.3f, 1e-5f);  // the old parent's changes do not matter

    table.SetActive(false);
    world.Update(0.1f);
    EXPECT_NEAR(age(), 0.3f, 1e-5f);
    table.SetActive(true);
    // Holding the pointer keeps the detached branch, and with it the emitter, alive while it
    // belongs to no parent.
    std::unique_ptr<SceneObject> away = table.Find("Lamp")->Detach();
    world.Update(0.1f);
    EXPECT_NEAR(age(), 0.3f, 1e-5f);  // out of the world
    shelf.AddChild(std::move(away));
    world.Update(0.1f);
    // Time spent switched off or detached is not caught up: four of the six updates counted,
    // giving 0.4.
    EXPECT_NEAR(age(), 0.4f, 1e-5f);
}
