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
    Greedy,     // records videos, buys the cheapest useful item, collects goals, moves room to room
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
    bool stopAtEnd = false;       // stop once every room and topic of the chain is open
};

// One unlock or upgrade the scripted player paid for.
struct SimulatedPurchase {
    double gameSeconds = 0.0;
    std::string room;
    std::string item;
    std::string kind;  // "unlock" or "upgrade"
    double price = 0.0;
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
    int purchases = 0;
    std::map<std::string, float> roomLevels;
};

struct SimulationResult {
    std::vector<SimulationSample> samples;
    std::map<std::string, double> roomOpenedAt;  // game seconds
    std::vector<SimulatedPurchase> purchases;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    long long frames = 0;
    double completedAt = -1.0;     // game seconds when the whole chain was open; negative: never
    double tutorialDoneAt = -1.0;  // game seconds when the first-run tutorial ended
    int tutorialStepsForced = 0;   // tutorial steps pressed for the player after a long wait
    int goalsCollected = 0;
    int awardsTaken = 0;
    std::string problem;  // empty when the run went through
};

std::optional<SimulationStrategy> ParseStrategy(const std::string& name);
const char* StrategyName(SimulationStrategy strategy);

// Runs the real game (the headless driver's scene on a manual clock) for `hours` of game time
// as fast as it goes. `progress` is called now and then with the game seconds done, and
// `roomOpened` as each room opens.
SimulationResult RunSimulation(
    const SimulationOptions& options, const std::function<void(double)>& progress = {},
    const std::function<void(const std::string&, double)>& roomOpened = {});

}  // namespace vc::app
