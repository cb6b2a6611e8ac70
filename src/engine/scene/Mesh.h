#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace vc::engine {

// Triangles with per-vertex attributes, GL-free. `colors` (baked occlusion and bounce light)
// and the skinning streams may be empty. Each sub-mesh draws a range of indices with one of
// its renderer's materials.
struct Mesh {
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        int material = 0;
    };

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::u16vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    bool IsSkinned() const { return !joints.empty() && joints.size() == positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    void RecalculateBounds();
};

}  // namespace vc::engine
