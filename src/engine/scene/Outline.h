#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"

namespace vc::engine {

// Draws an outline around the renderers of its object and its children while enabled.
class Outline final : public SceneComponent {
public:
    Outline() { SetEnabled(false); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Width() const { return _width; }  // metres
    void SetWidth(float width) { _width = width; }

private:
    Color _color{1.0f, 0.85f, 0.2f, 1.0f};
    float _width = 0.025f;
};

}  // namespace vc::engine
