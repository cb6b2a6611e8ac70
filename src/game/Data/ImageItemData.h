#pragma once

#include "game/Data/BaseUpgradeItemData.h"
#include "game/Enums/ImageEnum.h"

namespace vc {

// A part of the character's image.
class ImageItemData final : public BaseUpgradeItemData<ImageEnum> {
public:
    using BaseUpgradeItemData::BaseUpgradeItemData;
};

}  // namespace vc
