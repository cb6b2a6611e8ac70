#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"

namespace vc::engine {
class TweenManager;
}

namespace vc {

// Tweens of one property of an element's rect transform. They hold the element by reference,
// so an element destroyed meanwhile is simply no longer moved.
namespace ElementTweens {
engine::TweenHandle AnchoredHeightTo(engine::TweenManager& tweens, engine::ElementRef element,
                                     float height, float duration);
engine::TweenHandle RotationTo(engine::TweenManager& tweens, engine::ElementRef element,
                               float degrees, float duration);
engine::TweenHandle WidthTo(engine::TweenManager& tweens, engine::ElementRef element, float width,
                            float duration);
}  // namespace ElementTweens

}  // namespace vc
