#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"

namespace vc {

// Scrolls a repeating picture: every frame its texture rectangle moves by _offsetScale (per
// frame, not per second), keeping its size.
class ImageUVFill final : public engine::Component {
public:
    void Update() override;

    const engine::Rect& Offset() const { return _offset; }

    // Set in the scene: the element with the Image.
    engine::ElementRef _rawImage;
    engine::Vector2 _offsetScale{0.0f, 1.0f};

private:
    engine::Rect _offset;
};

}  // namespace vc
