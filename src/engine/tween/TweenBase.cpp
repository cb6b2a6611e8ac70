/*
 * Converts a tween's absolute time into a loop index and a position in that loop, renders it and
 * fires the callbacks passed on the way. Goto is the one path for playing, jumping, rewinding and
 * completing. A callback may kill the tween, so _killed is tested again after the calls that more
 * work follows.
 */
#include "engine/tween/TweenBase.h"

#include <cmath>
#include <limits>

namespace vc::engine {

namespace {
// One frame never fires more loop steps than this; beyond it whole loops are skipped silently
// (only reachable with endless loops of tiny durations after a very long frame).
constexpr std::int64_t kMaxLoopStepsPerGoto = 4096;
}  // namespace

// Returns -1 only for an endless tween with a positive duration that has not been told to
// complete.
std::int64_t TweenBase::LoopLimit() const {
    if (_duration <= 0.0f) {
        return 1;
    }
    if (_completeAtLoop >= 0) {
        return _completeAtLoop;
    }
    return _loops < 0 ? -1 : (_loops == 0 ? 1 : _loops);
}

double TweenBase::FullDuration() const {
    const std::int64_t limit = LoopLimit();
    if (limit < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(_delay) + static_cast<double>(_duration) * limit;
}

std::int64_t TweenBase::CompletedLoops() const {
    return _completed ? LoopLimit() : _loop;
}

double TweenBase::Eased(double t) const {
    const float f = static_cast<float>(t);
    return _curve ? _curve->EvaluateNormalized(f) : EvaluateEase(_ease, f, _overshoot, _period);
}

void TweenBase::Goto(double time) {
    const bool forward = time >= _time;
    _time = time;
    const double local = time - _delay;
    if (local < 0.0) {
        // _started stays set after a rewind, so a replay neither captures start values again nor
        // repeats OnStart.
        if (_started) {
            _loop = 0;
            _completed = false;
            Render(0, -1.0, false);
        }
        return;
    }
    if (!_started) {
        _started = true;
        Begin();
        if (forward) {
            Fire(_onStart);
            if (_killed) {
                return;
            }
        }
    }

    const std::int64_t limit = LoopLimit();
    std::int64_t loop = 0;
    double position = 0.0;
    bool done = false;
    // The end is shown as the last loop at full length: duration 2 with 3 loops at local time 6
    // gives loop 2, position 2. Zero durations always finish here, which keeps them away from the
    // division below.
    if (limit >= 0 && local >= static_cast<double>(_duration) * limit) {
        done = true;
        loop = limit - 1;
        position = _duration;
    } else {
        loop = static_cast<std::int64_t>(std::floor(local / _duration));
        position = local - static_cast<double>(loop) * _duration;
        if (position >= _duration) {
            ++loop;
            position = 0.0;
        }
        position = position < 0.0 ? 0.0 : position;
    }

    if (forward) {
        if (loop - _loop > kMaxLoopStepsPerGoto) {
            _loop = loop - kMaxLoopStepsPerGoto;
        }
        // From loop 0 to local time 2.5 with duration 1, this shows the ends of loops 0 and 1;
        // loop 2 is then rendered at 0.5.
        while (_loop < loop) {
            Render(_loop, _duration, true);
            Fire(_onStepComplete);
            if (_killed) {
                return;
            }
            ++_loop;
        }
    }
    _loop = loop;
    Render(loop, position, forward);
    if (!forward) {
        _completed = done;
        return;
    }
    Fire(_onUpdate);
    if (_killed) {
        return;
    }
    if (!done) {
        _completed = false;
    } else if (!_completed) {
        _completed = true;
        Fire(_onStepComplete);
        if (_killed) {
            return;
        }
        Fire(_onComplete);
    }
}

void TweenBase::CompleteNow() {
    if (LoopLimit() < 0) {
        const double local = _time - _delay;
        // The limit must be set before the jump to infinity, which has no loop index of its own.
        // Local time 2.5 with duration 1 gives 3 loops.
        _completeAtLoop =
            local > 0.0 ? static_cast<std::int64_t>(std::floor(local / _duration)) + 1 : 1;
    }
    Goto(std::numeric_limits<double>::infinity());
}

}  // namespace vc::engine
