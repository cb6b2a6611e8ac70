#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenValue.h"

namespace vc::engine {

// What a value tween does with its eased progress e.
enum class ValueTweenKind {
    To,     // start (current value when it starts, or a given one) to end
    Blend,  // adds the change to whatever the value is, so several tweens can move one value
    Punch,  // oscillates around the start with decaying swings, back to the start exactly
    Shake,  // random offsets around the start, back to the start exactly
};

namespace tween_detail {
// Deterministic uniform [0, 1) from a seed and two indices (shake offsets need no storage).
double Hash01(std::uint64_t seed, std::uint64_t a, std::uint64_t b);
// Offset factor of key point `k` (0 and count + 1 are the rest position) on component `c`.
double PunchPoint(int k, int count, double elasticity);
double ShakePoint(std::uint64_t seed, int k, int c, int count, double randomnessDeg, bool fadeOut);
// Oscillation factor at progress e over key points 1..count, smoothed between points.
template <typename PointFn>
double Oscillate(double e, int count, PointFn&& point) {
    const double s = e * (count + 1);
    const int j = std::clamp(static_cast<int>(s), 0, count);
    const double f = s - j;
    const double smooth = 0.5 - 0.5 * std::cos(f * 3.14159265358979323846);
    const double a = point(j);
    const double b = point(j + 1);
    return a + (b - a) * smooth;
}
}  // namespace tween_detail

// A tween driving one value through a getter and a setter.
template <Tweenable T>
class ValueTween final : public TweenBase {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Math = TweenMath<T>;

    ValueTween(ValueTweenKind kind, Getter getter, Setter setter, const T& value, float duration)
        : _kind(kind), _get(std::move(getter)), _set(std::move(setter)), _value(value) {
        _duration = std::max(duration, 0.0f);
        if (kind == ValueTweenKind::Punch || kind == ValueTweenKind::Shake) {
            _ease = Ease::Linear;
        }
    }

    // To: start from this value instead of the current one.
    void SetFrom(const T& from) {
        _from = from;
        _hasFrom = true;
    }
    // To: take the end from the current value when starting, and start at `_value`.
    void SetFromMode() { _fromMode = true; }
    void SetOscillation(int vibrato, float elasticityOrRandomness, bool fadeOut,
                        std::uint64_t seed) {
        _count = std::max(vibrato, 0) + (_kind == ValueTweenKind::Punch ? 1 : 0);
        _count = std::max(_count, 1);
        _param = elasticityOrRandomness;
        _fadeOut = fadeOut;
        _seed = seed;
    }

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Begin() override {
        const T current = _get();
        switch (_kind) {
            case ValueTweenKind::To:
                if (_fromMode) {
                    _end = current;
                    _start = _relative ? Math::Add(current, _value) : _value;
                } else {
                    _start = _hasFrom ? _from : current;
                    _end = _relative ? Math::Add(_start, _value) : _value;
                }
                _change = Math::Sub(_end, _start);
                break;
            case ValueTweenKind::Blend:
                _change = _value;
                _applied = Math::Scale(_value, 0.0);
                break;
            case ValueTweenKind::Punch:
            case ValueTweenKind::Shake:
                _start = current;
                _end = current;
                break;
        }
    }

    void Render(std::int64_t loop, double position, bool /*forward*/) override {
        double t = _duration > 0.0f ? position / _duration : 1.0;
        if (_loopType == LoopType::Yoyo && (loop & 1) != 0) {
            t = 1.0 - t;
        }
        const double e = Eased(t);
        const std::int64_t step = _loopType == LoopType::Incremental ? loop : 0;
        switch (_kind) {
            case ValueTweenKind::To:
                if (step == 0) {
                    _set(Math::Lerp(_start, _end, e));
                } else {
                    const double k = static_cast<double>(step);
                    _set(Math::Lerp(Math::Add(_start, Math::Scale(_change, k)),
                                    Math::Add(_end, Math::Scale(_change, k)), e));
                }
                break;
            case ValueTweenKind::Blend: {
                const T target = Math::Scale(_change, e + static_cast<double>(step));
                _set(Math::Add(_get(), Math::Sub(target, _applied)));
                _applied = target;
                break;
            }
            case ValueTweenKind::Punch:
            case ValueTweenKind::Shake:
                _set(e <= 0.0 || e >= 1.0 ? _start : Math::Map(_start, _value, Offset(e)));
                break;
        }
    }

private:
    auto Offset(double e) const {
        return [this, e](float start, float strength, int c) {
            const double f = tween_detail::Oscillate(e, _count, [this, c](int k) {
                return _kind == ValueTweenKind::Punch
                           ? tween_detail::PunchPoint(k, _count, _param)
                           : tween_detail::ShakePoint(_seed, k, c, _count, _param, _fadeOut);
            });
            return static_cast<float>(start + strength * f);
        };
    }

    ValueTweenKind _kind;
    Getter _get;
    Setter _set;
    T _value;  // end (To), change (Blend) or strength (Punch, Shake)
    T _from{};
    T _start{};
    T _end{};
    T _change{};
    T _applied{};
    std::uint64_t _seed = 0;
    int _count = 1;
    float _param = 1.0f;
    bool _fadeOut = true;
    bool _hasFrom = false;
    bool _fromMode = false;
};

}  // namespace vc::engine
