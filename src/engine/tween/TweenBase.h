#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace vc::engine {

class TweenManager;
class SequenceTween;
template <typename Self>
class TweenControl;

// Restart: every loop plays start to end. Yoyo: odd loops play backwards (end to start).
// Incremental: every loop continues from where the previous one ended (sequences: as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

using TweenCallback = std::function<void()>;

// The timeline every tween and sequence shares: delay, loops, easing, pause and callbacks. Owned
// by the TweenManager and reached through handles; game code never holds one directly.
//
// Time is moved with Goto(t), t being seconds since the tween was created (its delay included).
// Moving forwards fires callbacks (OnStart, each OnStepComplete, OnUpdate, OnComplete) in time
// order however far the jump; moving backwards (a sequence playing a yoyo loop backwards, or
// rewinding for a restart loop) only sets values.
class TweenBase {
public:
    TweenBase() = default;
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    std::uint64_t Id() const { return _id; }
    const void* Target() const { return _target; }
    bool IsKilled() const { return _killed; }
    bool IsStarted() const { return _started; }
    bool IsCompleted() const { return _completed; }
    bool IsPaused() const { return _paused; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsRealTime() const { return _realTime; }
    float Delay() const { return _delay; }
    // One loop.
    float LoopDuration() const { return _duration; }
    // The configured count (-1 endless; zero-length tweens always play once).
    int Loops() const { return _duration > 0.0f ? _loops : 1; }
    LoopType GetLoopType() const { return _loopType; }
    std::int64_t CompletedLoops() const;
    // Delay plus all loops; infinite for endless loops.
    double FullDuration() const;
    double Time() const { return _time; }

protected:
    // Captures start values; called once, when the tween first reaches its start.
    virtual void Begin() {}
    // Shows the state `position` seconds into loop `loop` (0-based, position in [0, duration]);
    // a negative position means before the start.
    virtual void Render(std::int64_t loop, double position, bool forward) = 0;
    virtual SequenceTween* AsSequence() { return nullptr; }

    // Easing applied to progress t in [0, 1]; exact at 0 and 1 for the standard eases.
    double Eased(double t) const;

    float _duration = 0.0f;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    float _overshoot = kDefaultOvershoot;
    float _period = kDefaultPeriod;
    std::unique_ptr<AnimationCurve> _curve;
    bool _relative = false;

private:
    friend class TweenManager;
    friend class SequenceTween;
    template <typename Self>
    friend class TweenControl;

    void Goto(double time);
    // Jumps to the end, firing the callbacks on the way; an endless tween finishes its current
    // loop.
    void CompleteNow();
    void Fire(const TweenCallback& callback) {
        if (callback) {
            callback();
        }
    }
    std::int64_t LoopLimit() const;

    TweenCallback _onStart;
    TweenCallback _onUpdate;
    TweenCallback _onStepComplete;
    TweenCallback _onComplete;
    TweenCallback _onKill;

    double _time = 0.0;
    std::int64_t _loop = 0;
    std::int64_t _completeAtLoop = -1;
    std::uint64_t _id = 0;
    std::uint32_t _slot = 0;
    const void* _target = nullptr;
    SequenceTween* _parent = nullptr;
    float _delay = 0.0f;
    int _loops = 1;
    bool _realTime = false;
    bool _paused = false;
    bool _started = false;
    bool _completed = false;
    bool _completing = false;
    bool _killed = false;
};

}  // namespace vc::engine
