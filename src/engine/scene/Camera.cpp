/*
 * Builds view and projection matrices from the lens settings and the object's placement, afresh on
 * each call. ScreenRay inverts their product and WorldToScreen applies it, so the two must keep
 * the same viewport mapping.
 */
#include "engine/scene/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace vc::engine {

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = degrees;
    Object().MarkChanged();
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _near = nearClip;
    _far = farClip;
    Object().MarkChanged();
}

void Camera::SetViewport(const Rect& viewport) {
    _viewport = viewport;
    Object().MarkChanged();
}

void Camera::SetBackgroundColor(const Color& color) {
    _background = color;
    Object().MarkChanged();
}

glm::mat4 Camera::ViewMatrix() const {
    // Scale on the camera's object is ignored: only its position and rotation frame the view.
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), Object().WorldPosition()) *
                     glm::mat4_cast(Object().WorldRotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // The default viewport gives 1080 / 1920 = 0.5625; one without height falls back to 1.
    float aspect = _viewport.height > 0.0f ? _viewport.width / _viewport.height : 1.0f;
    return glm::perspective(glm::radians(_fieldOfView), aspect, _near, _far);
}

Ray Camera::ScreenRay(const glm::vec2& point) const {
    // Maps the viewport to -1..1: x = 270 of 1080 gives -0.5. The viewport's width and height must
    // not be 0.
    float nx = (point.x - _viewport.x) / _viewport.width * 2.0f - 1.0f;
    float ny = (point.y - _viewport.y) / _viewport.height * 2.0f - 1.0f;
    glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(nx, ny, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(nx, ny, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    Ray ray;
    // Starts at the camera, not the near plane, so distances along the ray count from the camera.
    ray.origin = Object().WorldPosition();
    ray.direction = glm::normalize(b - a);
    return ray;
}

glm::vec3 Camera::WorldToScreen(const glm::vec3& position) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(position, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * view;
    // Avoids dividing by zero for points level with the camera.
    float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    glm::vec2 ndc = glm::vec2(clip) / w;
    // Points behind the camera come out mirrored in x and y, so check z first.
    return {_viewport.x + (ndc.x + 1.0f) * 0.5f * _viewport.width,
            _viewport.y + (ndc.y + 1.0f) * 0.5f * _viewport.height, -view.z};
}

}  // namespace vc::engine
