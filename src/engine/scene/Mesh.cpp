/*
 * Computes a mesh's bounding box from its positions; with no positions the box collapses to the
 * origin.
 */
#include "engine/scene/Mesh.h"

#include <glm/common.hpp>

namespace vc::engine {

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = glm::vec3(0.0f);
        return;
    }
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    boundsMin = boundsMax = positions.front();
    for (const auto& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

}  // namespace vc::engine
