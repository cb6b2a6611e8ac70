/*
 * Plays the headless game with a scripted player for a set stretch of game time and gathers what
 * happened into one result. RunSimulation boots a driver, lets the player finish the channel
 * setup, then alternates a player decision with a scene step while it advances its own game clock.
 * Along the way it takes periodic snapshots, notes when rooms appear and watches for the end of
 * the chain. The player's counters are copied over after the loop, so a run that fails earlier
 * returns little more than its problem text.
 */
#include "app/Simulation.h"

#include <chrono>

#include "app/HeadlessDriver.h"
#include "app/SimulatedPlayer.h"
#include "game/Enums/EnumInfo.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Tasks/Managers/RoomTaskManager.h"

namespace vc::app {
namespace {

// The purchase count is passed in because the player keeps it, not the game's managers.
SimulationSample Sample(double now, const DataManager& data, const IdleManager& idle,
                        int purchases) {
    SimulationSample sample;
    sample.gameSeconds = now;
    sample.soft = data.SoftCurrency();
    sample.hard = data.HardCurrency();
    sample.subscribers = data.SubscribersCurrency();
    sample.incomePerTick = idle.TotalAccural();
    sample.videos = data.TotalRecordedVideos();
    sample.purchases = purchases;
    // Only rooms present in the player's data get an entry, so a name missing from roomLevels
    // means the room was not open at that moment.
    for (const auto& [room, record] : data.RoomDatas()) {
        sample.roomLevels[EnumName(room)] = record.RoomLevel;
    }
    sample.roomsOpen = static_cast<int>(data.RoomDatas().size());
    return sample;
}

}  // namespace

// The match is exact and case-sensitive; other text, the empty string included, gives no value.
// The spellings must stay in step with StrategyName.
std::optional<SimulationStrategy> ParseStrategy(const std::string& name) {
    if (name == "greedy") {
        return SimulationStrategy::Greedy;
    }
    if (name == "video-only") {
        return SimulationStrategy::VideoOnly;
    }
    if (name == "idle") {
        return SimulationStrategy::Idle;
    }
    return std::nullopt;
}

const char* StrategyName(SimulationStrategy strategy) {
    switch (strategy) {
        case SimulationStrategy::Greedy:
            return "greedy";
        case SimulationStrategy::VideoOnly:
            return "video-only";
        case SimulationStrategy::Idle:
            return "idle";
    }
    return "?";
}

SimulationResult RunSimulation(const SimulationOptions& options,
                               const std::function<void(double)>& progress,
                               const std::function<void(const std::string&, double)>& roomOpened) {
    using Steady = std::chrono::steady_clock;
    // Started before the boot, so wallSeconds covers boot and setup as well as play.
    const auto wallStart = Steady::now();
    SimulationResult result;

    ServicesOptions services;
    services.dataDir = options.dataDir;
    services.remoteConfigUrl = options.remoteConfigUrl;
    services.seed = options.seed;
    services.language = "en";
    // Declared before the player, which keeps a pointer to it and so must be destroyed first.
    HeadlessDriver driver(services);
    driver.Boot();
    SimulatedPlayer player(driver, options);
    if (!player.SetUp(result.problem)) {
        return result;
    }
    // Looked up once and used for the whole run, so the loop must not rebuild the scene.
    auto* data = driver.Scene().Get<DataManager>();
    auto* idle = driver.Scene().Get<IdleManager>();
    auto* tasks = driver.Scene().Get<RoomTaskManager>();
    if (data == nullptr || idle == nullptr || tasks == nullptr) {
        result.problem = "the scene has no player state, idle income or room tasks";
        return result;
    }

    const double total = options.hours * 3600.0;
    const double frame = options.frameSeconds;
    double now = 0.0;
    double nextSample = 0.0;
    double nextProgress = 0.0;
    // Starting from zero makes the first frame scan the rooms once; those already recorded at 0.0
    // keep that time and trigger no callback.
    std::size_t roomsSeen = 0;
    for (const auto& [room, record] : data->RoomDatas()) {
        result.roomOpenedAt.emplace(EnumName(room), 0.0);
    }
    // Samples every frame would cost more than the game itself; the chain's end is looked at
    // once a game second.
    double nextEndCheck = 0.0;
    while (now < total) {
        if (now >= nextSample) {
            result.samples.push_back(
                Sample(now, *data, *idle, static_cast<int>(player.Purchases().size())));
            // Adding to the planned time rather than to now keeps the rows from drifting.
            nextSample += options.sampleSeconds;
        }
        if (progress && now >= nextProgress) {
            progress(now);
            nextProgress += total / 20.0;
        }
        // The player acts first, so the step that follows already works with its press.
        player.Act(now);
        driver.Scene().Step(static_cast<float>(frame));
        ++result.frames;
        now += frame;
        if (data->RoomDatas().size() != roomsSeen) {
            roomsSeen = data->RoomDatas().size();
            for (const auto& [room, record] : data->RoomDatas()) {
                // try_emplace keeps the first time a room was seen, and its result limits the
                // callback to new names.
                if (result.roomOpenedAt.try_emplace(EnumName(room), now).second && roomOpened) {
                    roomOpened(EnumName(room), now);
                }
            }
        }
        if (now >= nextEndCheck) {
            nextEndCheck = now + 1.0;
            if (result.completedAt < 0.0 && tasks->IsGameCompleted()) {
                result.completedAt = now;
                if (options.stopAtEnd) {
                    break;
                }
            }
        }
    }
    result.purchases = player.Purchases();
    // A closing row records the end state even when the loop stopped between two sampling times.
    result.samples.push_back(Sample(now, *data, *idle, static_cast<int>(result.purchases.size())));
    result.gameSeconds = now;
    result.tutorialDoneAt = player.TutorialDoneAt();
    result.tutorialStepsForced = player.TutorialStepsForced();
    result.goalsCollected = player.GoalsCollected();
    result.awardsTaken = player.AwardsTaken();
    result.wallSeconds = std::chrono::duration<double>(Steady::now() - wallStart).count();
    if (progress) {
        progress(now);
    }
    return result;
}

}  // namespace vc::app
