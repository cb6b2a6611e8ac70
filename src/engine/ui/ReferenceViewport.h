#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace vc::engine {

// The UI is laid out on a fixed portrait canvas and scaled to the window.
inline constexpr float kReferenceWidth = 1080.0f;
inline constexpr float kReferenceHeight = 1920.0f;

// Maps window pixels (origin top-left, y down) to reference units (origin bottom-left, y up).
// The 9:16 area is scaled to fit and centred; the rest of the window is letterbox.
class ReferenceViewport {
public:
    ReferenceViewport() = default;
    ReferenceViewport(int windowWidth, int windowHeight);

    // Pixels per reference unit.
    float Scale() const { return _scale; }
    // The canvas area in window pixels (x, y of its top-left corner).
    Rect PixelRect() const { return _pixelRect; }
    Vector2 WindowToReference(Vector2 pixel) const;
    Vector2 ReferenceToWindow(Vector2 reference) const;
    bool ContainsPixel(Vector2 pixel) const;

private:
    float _scale = 1.0f;
    Rect _pixelRect{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
};

}  // namespace vc::engine
