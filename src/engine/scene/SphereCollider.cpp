/*
 * Finds where a ray first meets a sphere placed by its object's world matrix, by projecting the
 * centre onto the ray and stepping back half a chord.
 */
#include "engine/scene/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"

namespace vc::engine {

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const glm::mat4& m = Object().WorldMatrix();
    glm::vec3 center = glm::vec3(m * glm::vec4(_center, 1.0f));
    float scale = std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    float radius = _radius * scale;
    glm::vec3 toCenter = center - ray.origin;
    // This is a distance, and the subtraction below holds, only when the ray's direction has unit
    // length.
    float along = glm::dot(toCenter, ray.direction);
    float distanceSq = glm::dot(toCenter, toCenter) - along * along;
    float radiusSq = radius * radius;
    if (distanceSq > radiusSq) {
        return std::nullopt;
    }
    float half = std::sqrt(radiusSq - distanceSq);
    // With radius 1 and the centre 5 straight ahead, along is 5, half is 1 and t is 4.
    float t = along - half;
    if (t < 0.0f) {
        t = along + half;  // the ray starts inside
    }
    if (t < 0.0f) {
        return std::nullopt;
    }
    return t;
}

}  // namespace vc::engine
