#pragma once

#include "game/Models/Boosters/BaseBoosterModel.h"

namespace vc {

// The icon of a booster that lasts for the recording in progress.
class EndVideoBoosterModel final : public BaseBoosterModel {
public:
    EndVideoBoosterModel(engine::EngineContext& engine, engine::UIElement& root)
        : BaseBoosterModel(engine, root, BoosterClassEnum::VideoBooster) {}
};

}  // namespace vc
