#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/World.h"
#include "game/Models/RoomModel.h"
#include "platform/sdl/Display.h"

// The 3D world's figures: the furnished living room drawn at 540 x 960 (software GL when run
// offscreen), loading a room to its first frame, swapping rooms, and a tap's ray cast.
// They need the shipped models (content/models); without them the benchmarks are skipped.

namespace {

using namespace vc;

constexpr int kFurnishedStage = 2;

std::string RoomAddress(const char* room) {
    return std::string("models/rooms/") + room + ".glb";
}

bool HaveModels() {
    return std::filesystem::exists(std::string(VC_CONTENT_DIR) + "/" + RoomAddress("LivingRoom"));
}

// A world with the camera and light the rooms manager sets up, and one room at a time.
struct Scene {
    engine::AssetLoader assets;
    std::unique_ptr<engine::ModelLibrary> models = std::make_unique<engine::ModelLibrary>(assets);
    engine::World world;
    engine::Camera* camera = nullptr;
    std::unique_ptr<RoomModel> room;
    std::string address;

    Scene() {
        auto& cameraObject = world.Root().CreateChild("MainCamera");
        cameraObject.SetLocalPosition({14.0f, 12.6f, 14.0f});
        cameraObject.SetLocalRotation(glm::quatLookAt(
            glm::normalize(glm::vec3(0.0f, 1.1f, 0.0f) - glm::vec3(14.0f, 12.6f, 14.0f)),
            {0.0f, 1.0f, 0.0f}));
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetFieldOfView(46.0f);
        camera->SetClipPlanes(1.0f, 80.0f);
        world.SetMainCamera(camera);
        auto& light = world.Root().CreateChild("Light").AddComponent<engine::Light>();
        light.SetEulerAngles({-52.0f, 38.0f, 0.0f});
        world.SetMainLight(&light);
    }

    // Loads a room with every item open at one stage, as the rooms manager would.
    void Load(const char* name, RoomEnum which) {
        auto task = models->LoadAsync(RoomAddress(name));
        while (!task.IsDone()) {
            assets.Update();
        }
        if (room) {
            room.reset();
            models->Release(address);
        }
        address = RoomAddress(name);
        auto& root = world.Root().CreateChild(name);
        if (task.Result()) {
            task.Result()->Instantiate(root, "Model");
        }
        room = std::make_unique<RoomModel>(which, root, ExteriorDataSO{}, RoomItemSettings{},
                                           models.get(), nullptr);
        for (RoomItem* item : room->RoomItems()) {
            item->PrepareItem(kFurnishedStage);
        }
        while (assets.PendingCount() > 0) {
            assets.Update();
        }
    }
};

struct Content {
    engine::SpriteRegistry sprites;
    engine::Theme theme;
    Content() {
        sprites.Load(engine::SpriteRegistry::DefaultPath());
        theme.Load(engine::Theme::DefaultPath());
    }
};

std::unique_ptr<platform::Display> OpenDisplay(const Content& content, benchmark::State& state) {
    if (!HaveModels()) {
        state.SkipWithError("no shipped room models under content/models");
        return nullptr;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::DisplayOptions options;
    options.window.width = 540;
    options.window.height = 960;
    options.window.hidden = true;
    options.window.vsync = false;
    auto display = platform::Display::Create(options, &content.sprites);
    if (!display) {
        state.SkipWithError("no OpenGL context");
    }
    return display;
}

void DrawWorld(platform::Display& display, const Content& content, const engine::World& world) {
    display.WorldRenderer().Invalidate();  // every frame drawn in full, as an animated one is
    display.BeginFrame(content.theme.GetColor("letterbox"),
                       content.theme.GetColor("background_top"));
    display.RenderWorld(world);
    display.Renderer().Finish();
    display.Present();
}

// One 3D pass of the furnished living room; time is wall time with the GPU finished.
void BM_ScenePassFurnishedLivingRoom(benchmark::State& state) {
    Content content;
    auto display = OpenDisplay(content, state);
    if (!display) {
        return;
    }
    Scene scene;
    scene.Load("LivingRoom", RoomEnum::LivingRoom);
    DrawWorld(*display, content, scene.world);  // uploads once
    double submit = 0.0;
    for (auto _ : state) {
        DrawWorld(*display, content, scene.world);
        submit += display->WorldRenderer().Stats().cpuMilliseconds;
    }
    const auto& stats = display->WorldRenderer().Stats();
    state.counters["render_call_ms"] = submit / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["msaa"] = display->WorldRenderer().Samples();
}
BENCHMARK(BM_ScenePassFurnishedLivingRoom)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same room standing still under a changing interface: its last picture is copied.
void BM_ScenePassStillRoom(benchmark::State& state) {
    Content content;
    auto display = OpenDisplay(content, state);
    if (!display) {
        return;
    }
    Scene scene;
    scene.Load("LivingRoom", RoomEnum::LivingRoom);
    DrawWorld(*display, content, scene.world);
    for (auto _ : state) {
        display->BeginFrame(content.theme.GetColor("letterbox"),
                            content.theme.GetColor("background_top"));
        display->RenderWorld(scene.world);
        display->Renderer().Finish();
        display->Present();
    }
    state.counters["reused"] = display->WorldRenderer().Stats().reused ? 1 : 0;
}
BENCHMARK(BM_ScenePassStillRoom)->Unit(benchmark::kMillisecond)->UseRealTime();

// From asking for a room (nothing cached) to its first frame on screen.
void BM_RoomLoadToFirstFrame(benchmark::State& state) {
    Content content;
    auto display = OpenDisplay(content, state);
    if (!display) {
        return;
    }
    for (auto _ : state) {
        Scene scene;
        scene.Load("LivingRoom", RoomEnum::LivingRoom);
        DrawWorld(*display, content, scene.world);
    }
}
BENCHMARK(BM_RoomLoadToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Swapping the shown room for another and drawing it, alternately, with the first one released.
void BM_RoomSwap(benchmark::State& state) {
    Content content;
    auto display = OpenDisplay(content, state);
    if (!display) {
        return;
    }
    Scene scene;
    scene.Load("LivingRoom", RoomEnum::LivingRoom);
    bool living = false;
    for (auto _ : state) {
        if (living) {
            scene.Load("LivingRoom", RoomEnum::LivingRoom);
        } else {
            scene.Load("SportRoom", RoomEnum::SportRoom);
        }
        living = !living;
        DrawWorld(*display, content, scene.world);
    }
}
BENCHMARK(BM_RoomSwap)->Unit(benchmark::kMillisecond)->UseRealTime();

// A tap's ray cast against the furnished living room, headless, through each item in turn.
void BM_RaycastFurnishedRoom(benchmark::State& state) {
    if (!HaveModels()) {
        state.SkipWithError("no shipped room models under content/models");
        return;
    }
    Scene scene;
    scene.Load("LivingRoom", RoomEnum::LivingRoom);
    std::vector<engine::Ray> rays;
    for (RoomItem* item : scene.room->RoomItems()) {
        glm::vec3 screen = scene.camera->WorldToScreen(item->TapPoint());
        rays.push_back(scene.camera->ScreenRay({screen.x, screen.y}));
    }
    rays.push_back(scene.camera->ScreenRay({540.0f, 200.0f}));  // a miss
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        auto hit = scene.world.GetPhysics().Raycast(rays[i], 1000.0f, 1u << RoomItem::kLayer);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
        i = (i + 1) % rays.size();
    }
    state.counters["hit_rate"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastFurnishedRoom)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One frame of the world's own update (animators, particles, trails) with the furnished room:
// what every headless frame pays.
void BM_WorldUpdateFurnishedRoom(benchmark::State& state) {
    if (!HaveModels()) {
        state.SkipWithError("no shipped room models under content/models");
        return;
    }
    Scene scene;
    scene.Load("LivingRoom", RoomEnum::LivingRoom);
    for (auto _ : state) {
        scene.world.Update(1.0f / 60.0f);
    }
}
BENCHMARK(BM_WorldUpdateFurnishedRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
