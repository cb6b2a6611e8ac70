#pragma once

#include <optional>

#include "engine/scene/Ray.h"
#include "engine/scene/SceneComponent.h"

namespace vc::engine {

// A shape that ray casts hit, in its object's local space.
class Collider : public SceneComponent {
public:
    // Distance along the ray to the first hit, or none.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
};

}  // namespace vc::engine
