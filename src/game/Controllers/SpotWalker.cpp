/*
 * Moves an object step by step towards a place and turns it to an angle, keeping no state between
 * calls. MoveStep and TurnStep return false after changing the object, and true, without touching
 * it, on the call that finds the goal reached.
 */
#include "game/Controllers/SpotWalker.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"

namespace vc {
namespace {

glm::quat Heading(const glm::vec3& direction, bool yawOnly) {
    if (yawOnly || std::abs(direction.y) < 1e-5f) {
        return SpotWalker::YawRotation(glm::degrees(std::atan2(direction.x, direction.z)));
    }
    // Facing +Z along the direction, keeping the world up.
    return glm::quatLookAtRH(-direction, glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

glm::quat SpotWalker::YawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

float SpotWalker::AngleBetween(const glm::quat& a, const glm::quat& b) {
    float dot = std::abs(glm::dot(a, b));
    // The cut at 0.999999 is about 0.16 degrees, so TurnStep already accepts that much with the
    // default rotationDelta of 0.05.
    if (dot > 0.999999f) {
        return 0.0f;
    }
    return glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
}

bool SpotWalker::MoveStep(engine::SceneObject& self, const glm::vec3& target, float dt) const {
    glm::vec3 position = self.WorldPosition();
    glm::vec3 toTarget = target - position;
    glm::vec3 flat(toTarget.x, 0.0f, toTarget.z);
    if (glm::length(flat) <= moveDelta) {
        return true;
    }
    glm::vec3 direction = yawOnly ? flat : toTarget;
    float length = glm::length(direction);
    direction = length <= 0.00001f ? glm::vec3(0.0f) : direction / length;
    if (length > 0.00001f) {
        glm::quat heading = Heading(direction, yawOnly);
        self.SetWorldRotation(
            glm::slerp(self.WorldRotation(), heading, std::min(1.0f, rotationSpeed * dt)));
    }
    glm::vec3 forward = self.WorldRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    forward.y = 0.0f;
    // Slower while still facing away, and never past the place: short walks do not circle it.
    float along = std::max(0.0f, glm::dot(forward, direction));
    // With moveSpeed 2, dt 0.02 and yawOnly, a step is 0.04 units when facing the place and 0.02
    // when 60 degrees off.
    float step = std::min(moveSpeed * dt * along, glm::length(flat));
    self.SetWorldPosition(position + forward * step);
    return false;
}

bool SpotWalker::TurnStep(engine::SceneObject& self, const glm::quat& target, float dt) const {
    if (AngleBetween(self.WorldRotation(), target) <= rotationDelta) {
        return true;
    }
    // At rotationSpeed 10 and dt 0.02 this covers a fifth of the remaining turn; the clamp stops a
    // long dt from overshooting.
    self.SetWorldRotation(
        glm::slerp(self.WorldRotation(), target, std::min(1.0f, rotationSpeed * dt)));
    return false;
}

}  // namespace vc
