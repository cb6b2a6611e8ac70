#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace vc::engine {
class SceneObject;
}

namespace vc {

// One physics step of walking to a place and turning to its angle, shared by the host, the
// guests and the pets. Models face their local +Z.
struct SpotWalker {
    float moveSpeed = 2.0f;       // units per second
    float rotationSpeed = 10.0f;  // interpolation factor per second
    float moveDelta = 0.05f;      // arrival distance
    float rotationDelta = 0.05f;  // degrees
    bool yawOnly = true;          // guests turn towards the full direction

    // Turns towards `target` and steps forward; true once within `moveDelta` (horizontally,
    // so a place on a podium is reached from the floor).
    bool MoveStep(engine::SceneObject& self, const glm::vec3& target, float dt) const;
    // Turns towards `target`; true once within `rotationDelta` degrees.
    bool TurnStep(engine::SceneObject& self, const glm::quat& target, float dt) const;

    static glm::quat YawRotation(float degrees);
    // 2·acos(|dot|), 0 for nearly equal rotations.
    static float AngleBetween(const glm::quat& a, const glm::quat& b);
};

}  // namespace vc
