#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Collider.h"

namespace vc::engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const glm::vec3& center, float radius) : _center(center), _radius(radius) {}

    const glm::vec3& Center() const { return _center; }
    float Radius() const { return _radius; }

    // The radius scales with the object's largest scale axis.
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace vc::engine
