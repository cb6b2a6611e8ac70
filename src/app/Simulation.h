#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vc::app {

// How the scripted player plays.
enum class SimulationStrategy {
    Greedy,     // records videos and buys the cheapest item it can afford whenever it can
    VideoOnly,  // records videos back to back, tapping to speed them up
    Idle,       // sets the channel up, then never touches the game
};

struct SimulationOptions {
    SimulationStrategy strategy = SimulationStrategy::VideoOnly;
    double hours = 1.0;
    std::string remoteConfigUrl;
    std::string dataDir;  // a fresh folder for the simulated save
    std::uint64_t seed = 7;
    double sampleSeconds = 60.0;  // game time between timeline rows
    float frameSeconds = 0.2f;    // one game frame; the fixed steps stay 0.02 s
    double tapsPerSecond = 3.0;   // while recording
};

// One row of the timeline.
struct SimulationSample {
    double gameSeconds = 0.0;
    double soft = 0.0;
    double hard = 0.0;
    double subscribers = 0.0;
    double incomePerTick = 0.0;
    int roomsOpen = 0;
    int videos = 0;
    std::map<std::string, float> roomLevels;
};

struct SimulationResult {
    std::vector<SimulationSample> samples;
    std::map<std::string, double> roomOpenedAt;  // game seconds
    std::vector<double> purchasesAt;             // game seconds
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    long long frames = 0;
    bool purchasesListed = false;  // the game's state listed items to buy at least once
    std::string problem;           // empty when the run went through
};

std::optional<SimulationStrategy> ParseStrategy(const std::string& name);
const char* StrategyName(SimulationStrategy strategy);

// Runs the real game (the headless driver's scene on a manual clock) for `hours` of game time
// as fast as it goes. `progress` is called now and then with the game seconds done.
SimulationResult RunSimulation(const SimulationOptions& options,
                               const std::function<void(double)>& progress = {});

}  // namespace vc::app
