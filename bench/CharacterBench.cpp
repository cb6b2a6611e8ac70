/*
 * Measures what the dressed character costs inside the real game: a frame with it, a frame without
 * it, and a change of one garment. Each benchmark builds its own game, which opens a hidden
 * display, boots a headless driver and plays through the account set-up. From then on the driver
 * advances game time and the display draws the driver's world, so the two halves meet only in that
 * world. Frames are finished but not presented.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "app/HeadlessDriver.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "game/Controllers/CharactersController.h"
#include "game/GameScene.h"
#include "game/Wardrobe/WardrobeManager.h"
#include "game/Wardrobe/WardrobeShopUIController.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/Display.h"

namespace {

using Clock = std::chrono::steady_clock;

// The display and the driver exist together or not at all: when no display can be made, the
// constructor marks the benchmark as skipped and leaves the driver null and the folder path empty.
// Callers must therefore test the display before they use the driver, the world or drawing.
struct Game {
    std::filesystem::path dir;
    // The display is created with a pointer to these sprites, so they are declared before it and
    // destroyed after it.
    vc::engine::SpriteRegistry sprites;
    std::unique_ptr<vc::platform::Display> display;
    std::unique_ptr<vc::app::HeadlessDriver> driver;

    explicit Game(benchmark::State& state) {
        // The last argument 0 keeps a driver already chosen in the environment, so the benchmark
        // can also be run on a real screen.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        sprites.Load(vc::engine::SpriteRegistry::DefaultPath());
        vc::platform::DisplayOptions options;
        options.window.hidden = true;
        options.window.vsync = false;
        display = vc::platform::Display::Create(options, &sprites);
        if (!display) {
            state.SkipWithError("no OpenGL context");
            return;
        }
        dir = std::filesystem::temp_directory_path() /
              ("viewcount-bench-host-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        vc::app::ServicesOptions services;
        services.dataDir = dir.string();
        services.manualClock = true;
        driver = std::make_unique<vc::app::HeadlessDriver>(services);
        driver->Boot();
        std::istringstream script(
            "tap AccountSettings/StartPage/Start\n"
            "type AccountSettings/NamePage/Card/ChannelInput Bench\n"
            "tap AccountSettings/Navigation/Next\n"
            "tap AccountSettings/Navigation/Next\n"
            "tap AccountSettings/Navigation/Next\n"
            "tap AccountSettings/FinishPage/Finish\n"
            "advance 4\n");
        std::ostringstream out;
        driver->Run(script, out);
    }
    ~Game() {
        // The driver is destroyed before its data folder is removed. The path is still empty if
        // the constructor returned early, and then there is nothing to remove.
        driver.reset();
        display.reset();
        if (!dir.empty()) {
            std::filesystem::remove_all(dir);
        }
    }
    vc::engine::World& World() { return *driver->Services().Context().world; }
    void Draw() {
        display->BeginFrame(vc::engine::Color::White(), vc::engine::Color::White());
        display->RenderWorld(World());
        // Waits for the drawing to end, so that its cost falls inside the caller's measurement.
        display->Renderer().Finish();
    }
};

// The furnished living room with the dressed host and the pet, one frame of the 3D pass at
// 540 x 960 (software GL offscreen). The counter is the pass's own CPU time.
void BM_HostInFurnishedRoom3DPass(benchmark::State& state) {
    Game game(state);
    if (!game.display) {
        return;
    }
    double cpu = 0.0;
    double stepMs = 0.0;
    double passCpu = 0.0;
    for (auto _ : state) {
        // Only the game step is timed here. The drawing is measured separately below, while the
        // benchmark's own time covers both.
        auto step = Clock::now();
        game.driver->Advance(1.0 / 60.0);
        stepMs += std::chrono::duration<double, std::milli>(Clock::now() - step).count();
        // A still world may be shown by copying its last picture. Marking it changed makes each
        // iteration pay for a real pass.
        game.World().MarkChanged();
        auto clockStart = std::clock();
        game.Draw();
        // Clock ticks to milliseconds: with 1000000 ticks per second, 25000 ticks are 25 ms.
        passCpu += 1000.0 * double(std::clock() - clockStart) / CLOCKS_PER_SEC;
        cpu += game.display->WorldRenderer().Stats().cpuMilliseconds;
    }
    state.counters["pass_cpu_ms"] = benchmark::Counter(cpu / double(state.iterations()));
    state.counters["game_step_ms"] = stepMs / double(state.iterations());
    // Process CPU (all threads: llvmpipe rasterises on the CPU too) of the pass alone.
    state.counters["pass_process_cpu_ms"] = passCpu / double(state.iterations());
    // Unlike the averages above, this is the count of the last frame only.
    state.counters["draw_calls"] = game.display->WorldRenderer().Stats().drawCalls;
}
// The fixed count gives 120 steps of 1/60 s, two seconds of game time, so the run with the
// character and the run without it cover the same stretch.
BENCHMARK(BM_HostInFurnishedRoom3DPass)->Unit(benchmark::kMillisecond)->Iterations(120);

// The same room with the host and the pet hidden: what they add to the pass.
void BM_FurnishedRoomWithoutHost3DPass(benchmark::State& state) {
    Game game(state);
    if (!game.display) {
        return;
    }
    // Only direct children of the root are looked at. rfind with position 0 tests for a prefix, so
    // "Pet_Cat" matches and "MyPet_Cat" does not.
    for (const auto& child : game.World().Root().Children()) {
        if (child->Name() == "Character" || child->Name().rfind("Pet_", 0) == 0) {
            child->SetActive(false);
        }
    }
    for (auto _ : state) {
        // The game step is timed here too, as in the benchmark above, so the difference between
        // the two includes what the hidden objects cost in the step.
        game.driver->Advance(1.0 / 60.0);
        game.World().MarkChanged();
        game.Draw();
    }
    state.counters["draw_calls"] = game.display->WorldRenderer().Stats().drawCalls;
}
BENCHMARK(BM_FurnishedRoomWithoutHost3DPass)->Unit(benchmark::kMillisecond)->Iterations(120);

// Putting on a clothing item: the wardrobe loads the mesh by its address and binds it to the
// slot's skin; timed from the tap to the end of the first frame drawn with it.
void BM_WearItemToFirstFrame(benchmark::State& state) {
    Game game(state);
    if (!game.display) {
        return;
    }
    auto& scene = game.driver->Scene();
    auto* wardrobe = scene.Get<vc::WardrobeManager>();
    auto* shop = scene.Get<vc::WardrobeShopUIController>();
    auto* looks = scene.Get<vc::CharactersController>();
    const auto top = vc::WardrobeCatergoryEnum::Top;
    std::uint32_t index = 1;
    double bound = 0.0;
    for (auto _ : state) {
        // Alternates 2, 1, 2, 1, so that each iteration asks for a different top from the one
        // before. Both items must exist in the wardrobe.
        index = index == 1 ? 2 : 1;
        const vc::WardrobeItemDataSO* item = wardrobe->FindItem(top, index);
        // Looked up before the clock starts, because the loop below needs the address to know when
        // the new mesh has arrived.
        std::string address = item->MeshAssetReference(looks->SelectedCharacter());
        auto start = Clock::now();
        shop->SelectShopItemAction.Invoke(top, index);
        // Loading finishes over later frames, so the game is stepped until the wardrobe holds the
        // wanted address, for ten frames at most. If it already holds it after the tap, no frame
        // is run.
        for (int frame = 0; frame < 10 && wardrobe->HeldAddress(top) != address; ++frame) {
            game.driver->Advance(1.0 / 60.0);
        }
        bound += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        game.Draw();
        // Both figures count from the same start: if binding ends at 5 ms and drawing at 12 ms,
        // bind_ms gains 5 and the iteration is reported as 12. The look-up above and the check
        // below stay out of it.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // The slot must show the very mesh the wardrobe says is worn, otherwise the run ends with
        // an error instead of a time.
        if (looks->Slot(top)->GetMesh() != wardrobe->Dressed(top).Mesh) {
            state.SkipWithError("the item did not show");
            break;
        }
    }
    // Load and bind alone, without the frame's drawing.
    state.counters["bind_ms"] = bound / double(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_WearItemToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

}  // namespace
