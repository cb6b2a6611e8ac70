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
                RenderOscillation(e);
                break;
        }
    }

private:
    // Punch and shake move through key points (the start, `_count` offsets, the start again)
    // spaced evenly over the progress, eased between neighbours. The two key points around the
    // current progress are kept, so a frame inside a segment costs one blend.
    void RenderOscillation(double e) {
        if (e <= 0.0 || e >= 1.0) {
            _set(_start);
            return;
        }
        const double s = e * (_count + 1);
        const int segment = std::min(static_cast<int>(s), _count);
        if (segment != _segment) {
            _segment = segment;
            _keyA = KeyPoint(segment);
            _keyB = KeyPoint(segment + 1);
        }
        const double f = s - segment;
        const double smooth = f * f * (3.0 - 2.0 * f);
        _set(Math::Add(_start, Math::Lerp(_keyA, _keyB, smooth)));
    }

    T KeyPoint(int k) const {
        return Math::Map(_value, _value, [this, k](float strength, float, int c) {
            const double f = _kind == ValueTweenKind::Punch
                                 ? tween_detail::PunchPoint(k, _count, _param)
                                 : tween_detail::ShakePoint(_seed, k, c, _count, _param, _fadeOut);
            return static_cast<float>(strength * f);
        });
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
    T _keyA{};
    T _keyB{};
    int _segment = -1;
    std::uint64_t _seed = 0;
    int _count = 1;
    float _param = 1.0f;
    bool _fadeOut = true;
    bool _hasFrom = false;
    bool _fromMode = false;
};

}  // namespace vc::engine
