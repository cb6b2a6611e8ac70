#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/scene/Mesh.h"

namespace vc::engine::PrimitiveMesh {

// A box of `size` standing on its origin (bottom face at y = 0), with flat normals, for props
// that need no model file (award plaques, markers in tests).
std::shared_ptr<Mesh> Box(const glm::vec3& size);

}  // namespace vc::engine::PrimitiveMesh
