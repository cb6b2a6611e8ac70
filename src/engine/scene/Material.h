#pragma once

#include <glm/exponential.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/math/Color.h"

namespace vc::engine {

// A surface: base colour (linear RGBA) and emission (linear RGB). Vertex colours multiply in.
struct Material {
    std::string name;
    glm::vec4 baseColor{1.0f};
    glm::vec3 emissive{0.0f};
};

// A display colour (a picker's, the theme's, a content file's hex) as a material's linear one.
inline glm::vec3 LinearColor(const Color& display) {
    return glm::pow(glm::vec3(display.r, display.g, display.b), glm::vec3(2.2f));
}

}  // namespace vc::engine
