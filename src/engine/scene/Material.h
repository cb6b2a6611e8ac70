#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace vc::engine {

// A surface: base colour (linear RGBA) and emission (linear RGB). Vertex colours multiply in.
struct Material {
    std::string name;
    glm::vec4 baseColor{1.0f};
    glm::vec3 emissive{0.0f};
};

}  // namespace vc::engine
