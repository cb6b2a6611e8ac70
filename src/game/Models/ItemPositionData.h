#pragma once

#include <cstdint>

namespace vc {

// Where a pet item sits on one pet.
struct ItemPositionData {
    std::uint32_t PetIndex = 0;
    float Position[3] = {0.0f, 0.0f, 0.0f};
    float Rotation[3] = {0.0f, 0.0f, 0.0f};
    float Scale[3] = {1.0f, 1.0f, 1.0f};
};

}  // namespace vc
