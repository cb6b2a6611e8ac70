#pragma once

#include "game/Models/Boosters/BaseBoosterModel.h"

namespace vc {

// The icon of a timed booster: once running it counts its time down ("Time").
class TimerBoosterModel final : public BaseBoosterModel {
public:
    TimerBoosterModel(engine::EngineContext& engine, engine::UIElement& root)
        : BaseBoosterModel(engine, root, BoosterClassEnum::MainBooster) {}

    void Activate(const BoosterDataSO& data) override;
    void Lock(int seconds) override;
    void Deactivate() override;
    void Tick(float seconds) override;

    const std::string& ShownTime() const { return _shownTime; }

private:
    void Show();

    bool _counting = false;
    int _total = 0;
    int _elapsed = 0;
    float _sinceStep = 0.0f;
    std::string _shownTime;
};

}  // namespace vc
