/*
 * Finds the nearest collider along a ray by walking the object tree depth first and passing the
 * best hit so far down through the recursion. An inactive object cuts off its whole branch, while
 * a layer mismatch skips only that object's own colliders.
 */
#include "engine/scene/Physics.h"

#include "engine/scene/Collider.h"
#include "engine/scene/SceneObject.h"

namespace vc::engine {
namespace {

void Cast(const SceneObject& object, const Ray& ray, float maxDistance, std::uint32_t mask,
          std::optional<RaycastHit>& best) {
    if (!object.ActiveSelf()) {
        return;
    }
    // Masking with 31 keeps the shift within 32 bits: layer 33 tests bit 1.
    if ((mask & (1u << (object.Layer() & 31))) != 0) {
        for (const auto& component : object.Components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (collider == nullptr || !collider->Enabled()) {
                continue;
            }
            std::optional<float> distance = collider->Intersect(ray);
            // The strict comparison lets the first hit found win a tie, so a parent's collider
            // beats a child's at equal distance.
            if (distance && *distance <= maxDistance && (!best || *distance < best->distance)) {
                best = RaycastHit{ray.GetPoint(*distance), *distance, collider,
                                  const_cast<SceneObject*>(&object)};
            }
        }
    }
    for (const auto& child : object.Children()) {
        Cast(*child, ray, maxDistance, mask, best);
    }
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance,
                                           std::uint32_t layerMask) const {
    std::optional<RaycastHit> best;
    Cast(*_root, ray, maxDistance, layerMask, best);
    return best;
}

}  // namespace vc::engine
