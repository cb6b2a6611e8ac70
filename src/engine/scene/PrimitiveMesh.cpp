/*
 * Builds simple meshes in code. Both builders append positions, normals and white vertex colours
 * in step, so one index addresses all three, then add triangles and sub-mesh ranges and compute
 * the bounds last, once all positions exist. The box gives each face its own vertices for hard
 * edges, while the sphere shares a grid of vertices for smooth shading.
 */
#include "engine/scene/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace vc::engine::PrimitiveMesh {
namespace {

// The twelve corners of an icosahedron, unit length.
std::array<glm::vec3, 12> IcosahedronCorners() {
    // The corners are (0, ±1, ±g) and its cyclic shifts: four sign pairs times three shifts make
    // twelve. Unit length lets NearCorner read a dot product as a cosine.
    const float g = std::numbers::phi_v<float>;
    std::array<glm::vec3, 12> out{};
    std::size_t i = 0;
    for (float a : {-1.0f, 1.0f}) {
        for (float b : {-g, g}) {
            out[i++] = glm::normalize(glm::vec3(0.0f, a, b));
            out[i++] = glm::normalize(glm::vec3(a, b, 0.0f));
            out[i++] = glm::normalize(glm::vec3(b, 0.0f, a));
        }
    }
    return out;
}

bool NearCorner(const glm::vec3& direction, const std::array<glm::vec3, 12>& corners) {
    // About a fifth of the surface: roughly a real ball's share of dark patches.
    constexpr float kPatchCos = 0.93f;
    for (const glm::vec3& corner : corners) {
        // A cosine of 0.93 is about 21.6 degrees. Neighbouring corners lie about 63 degrees apart,
        // so the caps never overlap and the first match settles it. The direction must be unit
        // length.
        if (glm::dot(direction, corner) > kPatchCos) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<Mesh> Box(const glm::vec3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            // Index of this face's first vertex. Four fresh vertices per face, 24 in all, keep the
            // normals from being shared across edges.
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
                // Swapping the two in-plane axes on the negative side mirrors the corner order, so
                // the same index pattern faces outwards on both sides.
                p[u] = sign > 0 ? a : b;
                p[v] = sign > 0 ? b : a;
                p *= size;
                // Added after scaling, in final units: a height of 2 spans -1 to 1 first, then 0
                // to 2.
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

std::shared_ptr<Mesh> PatchedSphere(float radius, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "PatchedSphere";
    // Fewer than three segments or two rings would enclose no volume, and zero would divide by
    // zero below.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    for (int r = 0; r <= rings; ++r) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(r) / float(rings);
        // Runs one past the last segment: the closing column repeats the first column's positions,
        // so each row holds segments + 1 vertices. The defaults give 15 rows of 21, 315 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float phi =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / float(segments);
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi));
            mesh->positions.push_back(n * radius);
            mesh->normals.push_back(n);
            mesh->colors.emplace_back(1.0f);
        }
    }
    const auto corners = IcosahedronCorners();
    std::array<std::vector<std::uint32_t>, 2> parts;
    // Row and column to vertex index; with 20 segments, row 1 starts at 21.
    const auto at = [segments](int r, int s) {
        return static_cast<std::uint32_t>(r * (segments + 1) + s);
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1),
                                d = at(r, s + 1);
            // Opposite corners average to the quad's middle, so both triangles land in the same
            // part and patch borders follow the grid. In the rows at the poles one of the two
            // triangles has practically no area.
            const glm::vec3 centre = glm::normalize(mesh->normals[a] + mesh->normals[c]);
            auto& part = parts[NearCorner(centre, corners) ? 1 : 0];
            // Counter-clockwise seen from outside.
            part.insert(part.end(), {a, d, c, a, c, b});
        }
    }
    // A sub-mesh draws one unbroken index range, so the parts are gathered separately and joined
    // here. The part number is also the material index: 0 for the ball, 1 for the patches.
    for (int m = 0; m < 2; ++m) {
        const auto first = static_cast<std::uint32_t>(mesh->indices.size());
        mesh->indices.insert(mesh->indices.end(), parts[m].begin(), parts[m].end());
        mesh->subMeshes.push_back({first, static_cast<std::uint32_t>(parts[m].size()), m});
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace vc::engine::PrimitiveMesh
