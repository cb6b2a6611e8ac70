#pragma once

#include <cstdint>

#include "game/Enums/ImageEnum.h"

namespace vc {

// An unlocked part of the character's image.
struct ImageData {
    vc::ImageEnum ImageEnum = vc::ImageEnum::None;
    std::int32_t Level = 0;

    bool operator==(const ImageData&) const = default;
};

}  // namespace vc
