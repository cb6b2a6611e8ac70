#pragma once

#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

namespace vc::engine {

// Bind data of a skinned mesh: one inverse bind matrix per joint, in joint order.
struct Skin {
    std::string name;
    std::vector<std::string> jointNames;
    std::vector<glm::mat4> inverseBindMatrices;
};

}  // namespace vc::engine
