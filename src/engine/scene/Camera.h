#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ray.h"
#include "engine/scene/SceneComponent.h"

namespace vc::engine {

// A perspective camera looking down its object's -Z axis. Screen points are in the UI's
// reference units (origin bottom-left) within the viewport, which is the whole 1080 × 1920
// canvas unless set otherwise. The background colour is the room's sky.
class Camera final : public SceneComponent {
public:
    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip);
    const Rect& Viewport() const { return _viewport; }
    void SetViewport(const Rect& viewport);
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color);

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // The ray from the camera through a screen point.
    Ray ScreenRay(const glm::vec2& point) const;
    // Screen position of a world point: x, y in reference units; z is the distance in front of
    // the camera (negative behind it).
    glm::vec3 WorldToScreen(const glm::vec3& position) const;

private:
    float _fieldOfView = 30.0f;
    float _near = 0.1f;
    float _far = 100.0f;
    Rect _viewport{0.0f, 0.0f, 1080.0f, 1920.0f};
    Color _background{0.96f, 0.88f, 0.82f, 1.0f};
};

}  // namespace vc::engine
