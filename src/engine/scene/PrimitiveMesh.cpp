#include "engine/scene/PrimitiveMesh.h"

namespace vc::engine::PrimitiveMesh {

std::shared_ptr<Mesh> Box(const glm::vec3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            auto base = static_cast<std::uint32_t>(mesh->positions.size());
            glm::vec3 normal(0.0f);
            normal[axis] = static_cast<float>(sign);
            for (int corner = 0; corner < 4; ++corner) {
                glm::vec3 p;
                p[axis] = 0.5f * static_cast<float>(sign);
                int u = (axis + 1) % 3;
                int v = (axis + 2) % 3;
                // Wound counter-clockwise seen from outside on either side.
                float a = (corner == 1 || corner == 2) ? 0.5f : -0.5f;
                float b = corner >= 2 ? 0.5f : -0.5f;
                p[u] = sign > 0 ? a : b;
                p[v] = sign > 0 ? b : a;
                p *= size;
                p.y += size.y * 0.5f;
                mesh->positions.push_back(p);
                mesh->normals.push_back(normal);
                mesh->colors.emplace_back(1.0f);
            }
            mesh->indices.insert(mesh->indices.end(),
                                 {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    mesh->subMeshes.push_back({0, static_cast<std::uint32_t>(mesh->indices.size()), 0});
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace vc::engine::PrimitiveMesh
