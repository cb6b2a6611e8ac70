#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"

namespace vc {

// A bar that grows in width towards a fraction of its laid-out width.
class DynamicProgressBar final : public engine::Component {
public:
    // Remembers the laid-out width as the full width and shrinks the bar to the minimum.
    void Awake() override;
    void OnDestroy() override;

    // value is clamped to [0, 1] (NaN counts as 0); the width moves over _duration to
    // (1 - value) x _minSize + value x the full width, keeping the height.
    void UpdateSlider(float value);

    float MaxSliderWidth() const { return _maxSliderWidth; }

    // Set in the scene.
    engine::ElementRef _rect;
    float _minSize = 15.0f;
    float _duration = 0.5f;

private:
    float _maxSliderWidth = 0.0f;
    engine::TweenHandle _resize;
};

}  // namespace vc
