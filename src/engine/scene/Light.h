#pragma once

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"

namespace vc::engine {

// The directional light. It shines along its object's forward axis (-Z); its Euler angles turn
// about X, then Y, then Z (fixed axes), so a negative X angle lights the room from above.
class Light final : public SceneComponent {
public:
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 Direction() const;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity);
    bool Shadows() const { return _shadows; }
    void SetShadows(bool shadows);

private:
    Color _color{1.0f, 0.95f, 0.88f, 1.0f};
    float _intensity = 1.0f;
    bool _shadows = true;
};

}  // namespace vc::engine
