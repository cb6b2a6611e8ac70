/*
 * Fits the fixed canvas into a window of any shape and converts points both ways, flipping y on
 * the way.
 */
#include "engine/ui/ReferenceViewport.h"

#include <algorithm>

namespace vc::engine {

ReferenceViewport::ReferenceViewport(int windowWidth, int windowHeight) {
    // At least one pixel per side keeps _scale above zero, since WindowToReference divides by it.
    // A 1920x1080 window gives scale 0.5625 and a canvas 607.5 wide starting at x 656.25.
    float w = static_cast<float>(std::max(1, windowWidth));
    float h = static_cast<float>(std::max(1, windowHeight));
    _scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
    float pw = kReferenceWidth * _scale;
    float ph = kReferenceHeight * _scale;
    _pixelRect = Rect{(w - pw) * 0.5f, (h - ph) * 0.5f, pw, ph};
}

Vector2 ReferenceViewport::WindowToReference(Vector2 pixel) const {
    return {(pixel.x - _pixelRect.x) / _scale,
            kReferenceHeight - (pixel.y - _pixelRect.y) / _scale};
}

Vector2 ReferenceViewport::ReferenceToWindow(Vector2 reference) const {
    return {_pixelRect.x + reference.x * _scale,
            _pixelRect.y + (kReferenceHeight - reference.y) * _scale};
}

// The right and bottom edges are exclusive.
bool ReferenceViewport::ContainsPixel(Vector2 pixel) const {
    return pixel.x >= _pixelRect.x && pixel.x < _pixelRect.XMax() && pixel.y >= _pixelRect.y &&
           pixel.y < _pixelRect.YMax();
}

}  // namespace vc::engine
