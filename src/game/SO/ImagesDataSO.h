#pragma once

#include <vector>

#include "game/Data/ImageItemData.h"

namespace vc {

// The parts of the character's image, in display order.
struct ImagesDataSO {
    std::vector<ImageItemData> _imageDatas;
};

}  // namespace vc
