#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/Simulation.h"
#include "engine/log/Log.h"

namespace {

// Silences the log and names a run folder in memory, as the simulate command does, so the disk
// is not what is measured.
std::filesystem::path QuietRunDir(const std::string& tag) {
    vc::engine::LogOptions log;
    log.console = false;
    vc::engine::Log::Configure(log);
    std::error_code ec;
    const std::filesystem::path memory = std::filesystem::is_directory("/dev/shm", ec)
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path();
    return memory / ("viewcount-bench-" + tag + "-" + std::to_string(::getpid()));
}

// One simulated game hour per iteration; "speedup" is game time per wall second.
void BM_SimulateOneHour(benchmark::State& state, vc::app::SimulationStrategy strategy) {
    const auto dir = QuietRunDir("sim");
    vc::app::SimulationOptions options;
    options.strategy = strategy;
    options.hours = 1.0;
    options.dataDir = dir.string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
        const vc::app::SimulationResult result = vc::app::RunSimulation(options);
        if (!result.problem.empty()) {
            state.SkipWithError(result.problem.c_str());
            break;
        }
        benchmark::DoNotOptimize(result.samples.size());
    }
    state.counters["speedup"] = benchmark::Counter(3600.0 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    std::filesystem::remove_all(dir);
}

// The greedy player from a new channel until every room and topic is open; "speedup" is game
// time per wall second, "game_hours" the time it took the player.
void BM_GreedyToTheEnd(benchmark::State& state) {
    const auto dir = QuietRunDir("end");
    vc::app::SimulationOptions options;
    options.strategy = vc::app::SimulationStrategy::Greedy;
    options.hours = 48.0;
    options.stopAtEnd = true;
    options.dataDir = dir.string();
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
        const vc::app::SimulationResult result = vc::app::RunSimulation(options);
        if (!result.problem.empty() || result.completedAt < 0.0) {
            state.SkipWithError("the greedy player did not reach the end");
            break;
        }
        gameSeconds += result.gameSeconds;
    }
    state.counters["speedup"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_hours"] = benchmark::Counter(
        gameSeconds / 3600.0 /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)));
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_GreedyToTheEnd)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_CAPTURE(BM_SimulateOneHour, video_only, vc::app::SimulationStrategy::VideoOnly)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SimulateOneHour, greedy, vc::app::SimulationStrategy::Greedy)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SimulateOneHour, idle, vc::app::SimulationStrategy::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
