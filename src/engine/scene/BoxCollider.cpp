#include "engine/scene/BoxCollider.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <limits>

#include "engine/scene/SceneObject.h"

namespace vc::engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // Slab test in the object's local space, which handles rotation and scale.
    glm::mat4 toLocal = glm::inverse(Object().WorldMatrix());
    glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    glm::vec3 lo = _center - _size * 0.5f;
    glm::vec3 hi = _center + _size * 0.5f;
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-8f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float inv = 1.0f / direction[axis];
        float t0 = (lo[axis] - origin[axis]) * inv;
        float t1 = (hi[axis] - origin[axis]) * inv;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) {
            return std::nullopt;
        }
    }
    // Local parameter to world distance: the ray direction is unit length in world space.
    glm::vec3 hit = glm::vec3(Object().WorldMatrix() * glm::vec4(origin + direction * tMin, 1.0f));
    return glm::length(hit - ray.origin);
}

}  // namespace vc::engine
