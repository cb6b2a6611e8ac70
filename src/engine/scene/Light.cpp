#include "engine/scene/Light.h"

#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/SceneObject.h"

namespace vc::engine {

void Light::SetEulerAngles(const glm::vec3& degrees) {
    // X, then Y, then Z about the fixed axes: the order the art tools write.
    glm::vec3 r = glm::radians(degrees);
    Object().SetLocalRotation(glm::quat_cast(glm::eulerAngleZYX(r.z, r.y, r.x)));
}

glm::vec3 Light::Direction() const {
    return Object().Forward();
}

void Light::SetColor(const Color& color) {
    _color = color;
    Object().MarkChanged();
}

void Light::SetIntensity(float intensity) {
    _intensity = intensity;
    Object().MarkChanged();
}

void Light::SetShadows(bool shadows) {
    _shadows = shadows;
    Object().MarkChanged();
}

}  // namespace vc::engine
