#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/scene/Mesh.h"

namespace vc::engine::PrimitiveMesh {

// A box of `size` standing on its origin (bottom face at y = 0), with flat normals, for props
// that need no model file (award plaques, markers in tests).
std::shared_ptr<Mesh> Box(const glm::vec3& size);

// A ball of `radius` centred on its origin, smooth-shaded. Its triangles around the twelve
// corners of an icosahedron form sub-mesh 1 (a football's patches), the rest sub-mesh 0.
std::shared_ptr<Mesh> PatchedSphere(float radius, int segments = 20, int rings = 14);

}  // namespace vc::engine::PrimitiveMesh
