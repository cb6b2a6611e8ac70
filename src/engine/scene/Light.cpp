#include "engine/scene/Light.h"

#include "engine/scene/SceneObject.h"

namespace vc::engine {

void Light::SetEulerAngles(const glm::vec3& degrees) {
    Object().SetLocalEulerAngles(degrees);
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
