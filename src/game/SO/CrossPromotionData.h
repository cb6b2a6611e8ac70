#pragma once

#include <string>

#include "game/Enums/CrossPromoEnum.h"

namespace vc {

// One promoted app: its icon and the name of its store page in the link settings.
struct CrossPromotionData {
    CrossPromoEnum _appType = CrossPromoEnum::None;
    std::string _appIconSprite;
    std::string _appURL;
};

}  // namespace vc
