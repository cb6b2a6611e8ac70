/*
 * Times a cold start without a window: the data folder is deleted, then the services and the scene
 * are built and begun, all inside the measured loop.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "app/EngineServices.h"
#include "engine/events/Action.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"

// Headless cold start: services, storage, every component, up to DataLoadAction.
static void BM_HeadlessColdStartToDataLoad(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() /
               ("viewcount-bench-start-" + std::to_string(::getpid()));
    for (auto _ : state) {
        // Removing the folder first keeps a save from the previous iteration from turning this
        // into a warm start.
        std::filesystem::remove_all(dir);
        vc::app::ServicesOptions options;
        options.dataDir = dir.string();
        options.manualClock = true;
        vc::app::EngineServices services(options);
        vc::GameScene scene(services.Context());
        bool loaded = false;
        // Subscribed before Begin, so that a load event raised during Begin is not missed.
        scene.Get<vc::DataManager>()->DataLoadAction.Subscribe([&] { loaded = true; });
        scene.Begin();
        benchmark::DoNotOptimize(loaded);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessColdStartToDataLoad)->Unit(benchmark::kMillisecond);
