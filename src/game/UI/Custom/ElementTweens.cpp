/*
 * Builds tweens for single values of an element's rect transform. Each public function supplies a
 * reader and a writer for its value, and Drive wraps them in the element lookup and starts the
 * tween.
 */
#include "game/UI/Custom/ElementTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UIElement.h"

namespace vc::ElementTweens {
namespace {

// The lambdas copy the element reference and look it up on each call, because the element may be
// destroyed while the tween runs. Reading then gives 0 and writing does nothing.
template <typename Read, typename Write>
engine::TweenHandle Drive(engine::TweenManager& tweens, engine::ElementRef element, Read read,
                          Write write, float end, float duration) {
    return tweens.To(
        [element, read] {
            engine::UIElement* e = element.Get();
            return e != nullptr ? read(e->Transform()) : 0.0f;
        },
        [element, write](float value) {
            if (engine::UIElement* e = element.Get()) {
                write(e->Transform(), value);
            }
        },
        end, duration);
}

}  // namespace

engine::TweenHandle AnchoredHeightTo(engine::TweenManager& tweens, engine::ElementRef element,
                                     float height, float duration) {
    return Drive(
        tweens, element, [](const engine::RectTransform& t) { return t.AnchoredPosition().y; },
        [](engine::RectTransform& t, float y) {
            // The current x is read again at each step, so horizontal moves made during the tween
            // are kept.
            t.SetAnchoredPosition({t.AnchoredPosition().x, y});
        },
        height, duration);
}

engine::TweenHandle RotationTo(engine::TweenManager& tweens, engine::ElementRef element,
                               float degrees, float duration) {
    return Drive(
        tweens, element, [](const engine::RectTransform& t) { return t.Rotation(); },
        [](engine::RectTransform& t, float angle) { t.SetRotation(angle); }, degrees, duration);
}

// Starts from the width at the time the tween first reads it, so a bar stopped halfway carries on
// from there.
engine::TweenHandle WidthTo(engine::TweenManager& tweens, engine::ElementRef element, float width,
                            float duration) {
    return Drive(
        tweens, element, [](const engine::RectTransform& t) { return t.Size().x; },
        [](engine::RectTransform& t, float w) { t.SetWidth(w); }, width, duration);
}

}  // namespace vc::ElementTweens
