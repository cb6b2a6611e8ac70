#pragma once

#include <cstdint>

namespace vc {

// Kinds of haptic pulse; the game uses the light impact only.
enum class HapticTypes : std::int32_t {
    LightImpact = 0,
};

}  // namespace vc
