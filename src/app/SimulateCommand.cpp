/*
 * Lets a scripted player run through hours of game time and leaves a timeline, a report, a log and
 * the resulting save in the output folder. The command checks its options, prepares the folders,
 * hands two callbacks to RunSimulation for progress on the terminal, then copies the save and
 * writes the report. The game works in a temporary folder named after the process, which is
 * removed at the end. Status 2 means the output folder could not be made, 1 that the run or the
 * report failed.
 */
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/Simulation.h"
#include "app/SimulationReport.h"
#include "app/ToolCommands.h"
#include "app/ToolSupport.h"
#include "engine/log/Log.h"
#include "game/Enums/RoomEnum.h"

namespace vc::app {
namespace {

// 24 * 365 = 8760 hours, one year of game time. The lower bound given to --hours, 1/60, is one
// minute.
constexpr double kMaxHours = 24.0 * 365.0;

void PrintRooms(const SimulationResult& result) {
    std::cout << "Time to each room:\n";
    for (const auto& member : EnumInfo<RoomEnum>::kMembers) {
        if (member.value == RoomEnum::Default) {
            continue;
        }
        // Times are keyed by the room's name. No entry means the room was not reached, and a time
        // of zero or less means it was open from the start.
        const auto it = result.roomOpenedAt.find(std::string(member.name));
        std::printf("  %-14s %s\n", std::string(member.name).c_str(),
                    it == result.roomOpenedAt.end()
                        ? "not opened"
                        : (it->second <= 0.0 ? "open from the start"
                                             : SimulationReport::Duration(it->second).c_str()));
    }
}

}  // namespace

int RunSimulateCommand(int argc, char** argv) {
    CLI::App cli{"Play the real game headless at full speed with a scripted player and chart it",
                 "viewcount simulate"};
    std::string strategy;
    std::string out;
    SimulationOptions options;
    bool quiet = false;
    cli.add_option("--strategy", strategy, "greedy, video-only or idle")
        ->required()
        ->check(CLI::IsMember({"greedy", "video-only", "idle"}));
    cli.add_option("--hours", options.hours, "Game time to simulate")
        ->required()
        ->check(CLI::Range(1.0 / 60.0, kMaxHours));
    cli.add_option("--out", out, "Folder for timeline.csv, report.html and the simulated save")
        ->required();
    cli.add_option("--remote-config", options.remoteConfigUrl,
                   "Balance configuration to play with: http(s):// or file:// URL");
    cli.add_option("--seed", options.seed, "Seed of the random number generator");
    cli.add_option("--sample", options.sampleSeconds, "Game seconds between timeline rows")
        ->check(CLI::Range(1.0, 86400.0));
    cli.add_option("--frame", options.frameSeconds,
                   "Game seconds per frame, 0.02 to 0.5 (default 0.2)")
        ->check(CLI::Range(0.02, 0.5));
    cli.add_flag("--stop-at-end", options.stopAtEnd,
                 "Stop once every room and topic of the chain is open");
    cli.add_flag("--quiet", quiet, "No progress on the terminal");
    int exitCode = 0;
    if (!ParseTool(cli, argc, argv, exitCode)) {
        return exitCode;
    }
    // Dereferenced without a test because IsMember has already limited the names; one added to
    // that list must be known to ParseStrategy too.
    options.strategy = *ParseStrategy(strategy);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // The folder itself is tested, not the result of creating it: one that exists already is fine,
    // while a plain file of that name is caught.
    if (!std::filesystem::is_directory(out, ec)) {
        std::cerr << "viewcount simulate: cannot create the folder '" << out << "'\n";
        return 2;
    }
    // The game saves often; a memory-backed folder keeps the disk out of the measurement, and
    // the save is copied next to the report afterwards.
    const std::filesystem::path memory = std::filesystem::is_directory("/dev/shm", ec)
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path(ec);
    const std::filesystem::path saveDir = std::filesystem::path(out) / "save";
    // The process id keeps simulations that run at the same time out of each other's saves.
    options.dataDir = (memory / ("viewcount-simulate-" + std::to_string(::getpid()))).string();
    // Leftovers of an earlier process with the same id would otherwise be loaded as a game in
    // progress.
    std::filesystem::remove_all(options.dataDir, ec);
    // The copy below does not overwrite, so files from an earlier run into this folder would make
    // it fail.
    std::filesystem::remove_all(saveDir, ec);
    engine::LogOptions log;
    log.filePath = (std::filesystem::path(out) / "simulation.log").string();
    log.console = false;
    engine::Log::Configure(log);

    // Hours become seconds, the unit the callbacks receive: for --hours 10 the total is 36000, and
    // 9000 done prints 25%.
    const double total = options.hours * 3600.0;
    auto progress = [&](double done) {
        // Runs of two hours or less skip the progress lines but still announce each room. Both go
        // to standard error, so standard output keeps just the summary.
        if (!quiet && options.hours > 2.0) {
            std::fprintf(stderr, "simulated %s of %s (%.0f%%)\n",
                         SimulationReport::Duration(done).c_str(),
                         SimulationReport::Duration(total).c_str(), 100.0 * done / total);
        }
    };
    auto roomOpened = [&](const std::string& room, double at) {
        if (!quiet) {
            std::fprintf(stderr, "%s opened after %s\n", room.c_str(),
                         SimulationReport::Duration(at).c_str());
        }
    };
    const SimulationResult result = RunSimulation(options, progress, roomOpened);
    // Copied before the result is looked at, so a run that ended with a problem leaves its save to
    // look into as well. It must also precede the removal below.
    std::filesystem::copy(options.dataDir, saveDir, std::filesystem::copy_options::recursive, ec);
    std::filesystem::remove_all(options.dataDir, ec);
    if (!result.problem.empty()) {
        std::cerr << "viewcount simulate: the scripted player could not start: " << result.problem
                  << "\n";
        return 1;
    }
    std::string error;
    if (!SimulationReport::Write(out, options, result, error)) {
        std::cerr << "viewcount simulate: " << error << "\n";
        return 1;
    }
    // The lower limit on wall time prevents a division by zero. As an example, 36000 game seconds
    // in 20 s print as 1800x.
    std::printf("Simulated %s (%s) in %.2f s: %.0fx real time, %lld frames\n",
                SimulationReport::Duration(result.gameSeconds).c_str(), strategy.c_str(),
                result.wallSeconds, result.gameSeconds / std::max(result.wallSeconds, 1e-9),
                result.frames);
    // A negative tutorial time stands for a tutorial that was not finished.
    std::printf("%zu purchases, %d goals collected, %d channel awards; tutorial done after %s\n",
                result.purchases.size(), result.goalsCollected, result.awardsTaken,
                result.tutorialDoneAt < 0.0
                    ? "never"
                    : SimulationReport::Duration(result.tutorialDoneAt).c_str());
    PrintRooms(result);
    // Negative when the run ended before everything was open; the line is then left out.
    if (result.completedAt >= 0.0) {
        std::printf("Every room and topic open after %s\n",
                    SimulationReport::Duration(result.completedAt).c_str());
    }
    std::printf("Wrote %s/timeline.csv, purchases.csv and report.html\n", out.c_str());
    return 0;
}

}  // namespace vc::app
