#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>

#include "engine/scene/Ray.h"

namespace vc::engine {

class Collider;
class SceneObject;

struct RaycastHit {
    glm::vec3 point{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
};

// Ray casts against the box and sphere colliders of a world's active objects.
class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    explicit Physics(const SceneObject& root) : _root(&root) {}

    // The nearest hit within maxDistance on the layers of layerMask, or none.
    std::optional<RaycastHit> Raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layerMask = kAllLayers) const;

private:
    const SceneObject* _root;
};

}  // namespace vc::engine
