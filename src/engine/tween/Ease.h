#pragma once

namespace vc::engine {

// The standard easing set. Every function maps 0 to exactly 0 and 1 to exactly 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Back eases: the overshoot. Elastic eases: the amplitude (below 1 counts as 1).
inline constexpr float kDefaultOvershoot = 1.70158f;
// Elastic eases: the period as a fraction of the duration; 0 means the default (0.3, 0.45 in-out).
inline constexpr float kDefaultPeriod = 0.0f;

// Eased progress for t in [0, 1] (clamped).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                   float period = kDefaultPeriod);

const char* EaseName(Ease ease);

}  // namespace vc::engine
