/*
 * Describes a box in its object's local space and finds where a world-space ray first meets it, as
 * a world distance.
 */
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Collider.h"

namespace vc::engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const glm::vec3& center, const glm::vec3& size) : _center(center), _size(size) {}

    const glm::vec3& Center() const { return _center; }
    const glm::vec3& Size() const { return _size; }
    void SetBox(const glm::vec3& center, const glm::vec3& size) {
        _center = center;
        _size = size;
    }

    std::optional<float> Intersect(const Ray& ray) const override;

private:
    glm::vec3 _center{0.0f};
    // Full edge lengths: the default reaches 0.5 from the center each way.
    glm::vec3 _size{1.0f};
};

}  // namespace vc::engine
