/*
 * Animates a bar's width between a minimum and the width measured in Awake, which must run before
 * UpdateSlider because the full width is 0 until then.
 */
#include "game/UI/Custom/DynamicProgressBar.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"
#include "engine/ui/UIElement.h"
#include "game/UI/Custom/ElementTweens.h"

namespace vc {

void DynamicProgressBar::Awake() {
    if (engine::UIElement* bar = _rect.Get()) {
        _maxSliderWidth = bar->Transform().Size().x;
        bar->Transform().SetWidth(_minSize);
    }
}

void DynamicProgressBar::OnDestroy() {
    _resize.Kill();
}

void DynamicProgressBar::UpdateSlider(float value) {
    // Stops the previous tween so that two never drive the width at once.
    _resize.Kill();
    const float v = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
    // With a minimum of 15 and a full width of 215, 0.5 gives 115.
    const float width = (1.0f - v) * _minSize + v * _maxSliderWidth;
    engine::UIElement* bar = _rect.Get();
    if (bar == nullptr) {
        return;
    }
    if (!HasEngine() || Engine().tweens == nullptr) {
        bar->Transform().SetWidth(width);
        return;
    }
    _resize = ElementTweens::WidthTo(*Engine().tweens, _rect, width, _duration);
}

}  // namespace vc
