/*
 * Holds keyframes in time order and interpolates between them. The sorted order is the rule
 * everything depends on: the constructor and AddKey maintain it, and Evaluate searches by it.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vc::engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // A stable sort keeps keys with equal times in the order given, which decides the value on
    // each side of a jump.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two points at the same time would divide by zero, so they get a flat slope.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // Lands after existing keys of the same time, matching the constructor's order.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The time lies strictly between the first and last keys here, so next has a key before it and
    // is not the end.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const double span = static_cast<double>(b.time) - a.time;
    if (span <= 0.0) {
        return b.value;
    }
    // An infinite slope would spoil the polynomial, so the earlier value is held until the next
    // key.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor span on the tangents.
    // At s = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125.
    const double s = (time - a.time) / span;
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double h00 = 2.0 * s3 - 3.0 * s2 + 1.0;
    const double h10 = s3 - 2.0 * s2 + s;
    const double h01 = -2.0 * s3 + 3.0 * s2;
    const double h11 = s3 - s2;
    return static_cast<float>(h00 * a.value + h10 * span * a.outTangent + h01 * b.value +
                              h11 * span * b.inTangent);
}

float AnimationCurve::EvaluateNormalized(float t) const {
    if (_keys.empty()) {
        // Without keys progress passes through unchanged, whereas Evaluate returns 0.
        return t;
    }
    if (t <= 0.0f) {
        return _keys.front().value;
    }
    if (t >= 1.0f) {
        return _keys.back().value;
    }
    // For keys from time 2 to 6, t = 0.25 evaluates at 3.
    return Evaluate(StartTime() + t * (EndTime() - StartTime()));
}

}  // namespace vc::engine
