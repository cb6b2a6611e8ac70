#pragma once

#include <vector>

namespace vc::engine {

// One key of a curve: the value at a time and the slopes arriving at and leaving it. An infinite
// slope makes the segment on that side a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A keyframed curve evaluated with cubic Hermite segments; before the first key and after the last
// it holds their values. Used as an easing (progress 0..1 is spread over the keys' time span) and
// for procedural motions.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through two points.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends (smoothstep).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;
    // Progress 0..1 mapped onto the span from the first key's time to the last key's time.
    float EvaluateNormalized(float t) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace vc::engine
