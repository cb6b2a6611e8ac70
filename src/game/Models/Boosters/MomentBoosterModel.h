#pragma once

#include "game/Models/Boosters/BaseBoosterModel.h"

namespace vc {

// The icon of a one-off booster; a cool integration shows what it would pay ("Price"). Taken,
// it leaves no icon.
class MomentBoosterModel final : public BaseBoosterModel {
public:
    MomentBoosterModel(engine::EngineContext& engine, engine::UIElement& root)
        : BaseBoosterModel(engine, root, BoosterClassEnum::MomentBooster) {}

    void Activate(const BoosterDataSO& data) override {
        BaseBoosterModel::Activate(data);
        const bool priced = data.BoosterType() == BoostersEnum::CoolIntegration_Moment;
        SetPartActive("Price", priced);
        if (priced) {
            SetText("Price/Text", data.PriceTranslateString);
        }
    }
    void Lock(int seconds) override {
        SetPartActive("Price", false);
        BaseBoosterModel::Lock(seconds);
        Deactivate();
    }
};

}  // namespace vc
