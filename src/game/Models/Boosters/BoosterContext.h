#pragma once

namespace vc::engine {
struct EngineContext;
}

namespace vc {

class AdsManager;
class DataManager;
class IdleManager;
class MainUIController;
class RewardCalculator;
class VideoProgressManager;

// What the boosters act on. Every member is set by the boosters controller from its own
// collaborators; a booster whose target is missing logs and does nothing.
struct BoosterContext {
    engine::EngineContext* engine = nullptr;
    AdsManager* ads = nullptr;
    DataManager* data = nullptr;
    IdleManager* idle = nullptr;
    MainUIController* mainScreen = nullptr;
    RewardCalculator* rewards = nullptr;
    VideoProgressManager* recording = nullptr;
};

}  // namespace vc
