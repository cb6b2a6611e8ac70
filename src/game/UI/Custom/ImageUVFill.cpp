/*
 * Shifts an image's texture rectangle by a fixed step on each Update and keeps a copy of the
 * result; without an image nothing moves.
 */
#include "game/UI/Custom/ImageUVFill.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"

namespace vc {

void ImageUVFill::Update() {
    engine::UIElement* e = _rawImage.Get();
    engine::Image* image = e != nullptr ? e->Get<engine::Image>() : nullptr;
    if (image == nullptr) {
        return;
    }
    engine::Rect rect = image->UvRect();
    rect.x += _offsetScale.x;
    rect.y += _offsetScale.y;
    image->SetUvRect(rect);
    _offset = rect;
}

}  // namespace vc
