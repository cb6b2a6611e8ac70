#pragma once

#include <algorithm>

namespace vc {

// A float interval read through Lerp (Min to Max) and RevLerp (Max to Min).
class Range {
public:
    Range() = default;
    Range(float min, float max) : _min(min), _max(max) {}

    float Min() const { return _min; }
    float Max() const { return _max; }
    float Lerp(float t) const { return _min + std::clamp(t, 0.0f, 1.0f) * (_max - _min); }
    float RevLerp(float t) const { return _max + std::clamp(t, 0.0f, 1.0f) * (_min - _max); }

private:
    float _min = 0.0f;
    float _max = 0.0f;
};

}  // namespace vc
