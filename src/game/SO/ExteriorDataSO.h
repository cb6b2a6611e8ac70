#pragma once

#include <glm/vec3.hpp>

#include "engine/math/Color.h"

namespace vc {

// A room's light and sky: the scene light's Euler angles (degrees, X then Y then Z about the
// fixed axes, as the art tools write them) and the camera's background colour.
struct ExteriorDataSO {
    glm::vec3 LightDicrection{-50.0f, 35.0f, 0.0f};
    engine::Color SkyBoxColor{1.0f, 0.93f, 0.88f, 1.0f};
};

}  // namespace vc
