#pragma once

#include <glm/vec3.hpp>

namespace vc {

// One named camera framing: where the camera stands, what it looks at, its vertical field of
// view and how long entering the framing blends.
struct CameraFramingData {
    glm::vec3 position{14.0f, 12.6f, 14.0f};
    glm::vec3 target{0.0f, 0.9f, 0.0f};
    float fieldOfView = 38.0f;
    float blendTime = 0.6f;
};

}  // namespace vc
