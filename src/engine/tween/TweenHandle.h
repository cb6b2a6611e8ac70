#pragma once

#include <cstdint>

#include "engine/tween/TweenBase.h"

namespace vc::engine {

class TweenManager;

// The operations shared by tween and sequence handles. Every call on a handle whose tween is gone
// (completed, killed or never made) does nothing and returns a neutral answer, so a component can
// keep a handle in a field and Kill it unconditionally.
//
// Settings take effect on a tween that has not started yet; loops, easing and callbacks may also
// change while it plays. A tween put into a sequence follows the sequence: its own delay and loops
// are fixed when it is added, and Pause, Play, Kill, Complete and SetUpdate on it do nothing.
template <typename Self>
class TweenControl {
public:
    TweenControl() = default;
    TweenControl(TweenManager* manager, std::uint64_t id) : _manager(manager), _id(id) {}

    std::uint64_t Id() const { return _id; }
    TweenManager* Manager() const { return _manager; }
    bool Empty() const { return _id == 0; }
    void Clear() {
        _manager = nullptr;
        _id = 0;
    }

    // Alive: not yet completed or killed (inside a sequence: while the sequence lives).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsPaused() const;

    Self& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot,
                  float period = kDefaultPeriod);
    Self& SetEase(const AnimationCurve& curve);
    Self& SetDelay(float seconds);
    // count -1: endless.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: advances with unscaled (real) time, unaffected by the time scale.
    Self& SetUpdate(bool realTime);
    // To and From tweens: the given value is an offset from the value at start.
    Self& SetRelative(bool relative = true);
    // Groups tweens for TweenManager::KillTarget.
    Self& SetTarget(const void* target);

    Self& OnStart(TweenCallback callback);
    Self& OnUpdate(TweenCallback callback);
    Self& OnStepComplete(TweenCallback callback);
    Self& OnComplete(TweenCallback callback);
    // After completion or a kill, never for tweens nested in a sequence.
    Self& OnKill(TweenCallback callback);

    void Pause();
    void Play();
    // complete: jump to the end value and run the completion callbacks first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Moves to `time` seconds since the start (delay included) as if played there; at or past the
    // end the tween completes.
    void Goto(float time);

    // One loop, or delay plus all loops (infinite for endless loops).
    double Duration(bool includeLoops = true) const;
    // Seconds played since the start, delay excluded.
    double Elapsed() const;
    std::int64_t CompletedLoops() const;
    const void* Target() const;

protected:
    TweenBase* Core() const;
    Self& Me() { return static_cast<Self&>(*this); }

    TweenManager* _manager = nullptr;
    std::uint64_t _id = 0;
};

// A handle to one tween (or to a sequence, seen as a tween).
class TweenHandle : public TweenControl<TweenHandle> {
public:
    using TweenControl::TweenControl;
    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a._manager == b._manager && a._id == b._id;
    }
};

extern template class TweenControl<TweenHandle>;

}  // namespace vc::engine
