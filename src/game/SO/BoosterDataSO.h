#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Enums/BoosterClassEnum.h"
#include "game/Enums/BoostersEnum.h"

namespace vc {

// The configuration of one booster (content/boosters.json).
struct BoosterDataSO {
    // Put into the booster's description; the offer loop writes the amount of a cool
    // integration here.
    std::string PriceTranslateString;
    std::string _boosterRusSprite;
    std::string _boosterEngSprite;
    BoostersEnum _boosterType = BoostersEnum::EnergyShaker_Video;
    BoosterClassEnum _boosterClassType = BoosterClassEnum::MainBooster;
    std::int32_t _activeTime = 0;
    std::int32_t _showTime = 0;
    std::int32_t _mainValue = 1;
    std::vector<BoostersEnum> _conflictedBoosters;

    BoostersEnum BoosterType() const { return _boosterType; }
    BoosterClassEnum BoosterClassType() const { return _boosterClassType; }
    std::int32_t ActiveTime() const { return _activeTime; }
    std::int32_t ShowTime() const { return _showTime; }
    std::int32_t MainValue() const { return _mainValue; }
    const std::vector<BoostersEnum>& ConflictedBoosters() const { return _conflictedBoosters; }
};

}  // namespace vc
