/*
 * Turns one sequence time into local times for its nested tweens. Adding items keeps the children
 * sorted by start and stretches the duration. Rendering maps the loop position to a timeline
 * position, and _cursor, the position shown last, decides whether children are stepped forwards or
 * rewound.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

namespace vc::engine {

// Equal starts keep the order of adding, since upper_bound lands after them. The span is read
// once, so the child's delay and loops must be final by now.
void SequenceTween::Add(TweenBase* tween, double at) {
    const Child child{tween, at, tween->FullDuration()};
    auto it = std::upper_bound(_children.begin(), _children.end(), at,
                               [](double t, const Child& c) { return t < c.start; });
    _children.insert(it, child);
    _lastStart = static_cast<float>(at);
    _duration = std::max(_duration, static_cast<float>(at + child.span));
}

void SequenceTween::AddInterval(double seconds) {
    // The old end becomes the last start, so a Join after the interval starts where the gap
    // begins: end 2 plus 1 second gives last start 2, end 3.
    _lastStart = _duration;
    _duration = static_cast<float>(_duration + std::max(seconds, 0.0));
}

void SequenceTween::Move(const Child& child, double position) {
    double t = position - child.start;
    if (t < 0.0) {
        // The same -1 that a newly placed child holds, so one still waiting compares equal below
        // and is skipped.
        t = -1.0;
    } else if (t > child.span) {
        t = child.span;
    }
    if (t != child.tween->_time) {
        child.tween->Goto(t);
    }
}

double SequenceTween::NextEvent(double after, double limit) const {
    double next = limit;
    for (const Child& child : _children) {
        const double end = child.start + child.span;
        if (child.start > after && child.start < next) {
            next = child.start;
        }
        if (end > after && end < next) {
            next = end;
        }
    }
    return next;
}

void SequenceTween::Render(std::int64_t loop, double position, bool forward) {
    double p = -1.0;
    if (position >= 0.0) {
        p = position;
        if (_loopType == LoopType::Yoyo && (loop & 1) != 0) {
            p = _duration - p;
        }
        if (_duration > 0.0f && (_curve || _ease != Ease::Linear)) {
            p = Eased(p / _duration) * _duration;
        }
        // A restart loop begins with every child put back before its start, latest first.
        if (forward && _renderedLoop >= 0 && loop != _renderedLoop && _loopType != LoopType::Yoyo) {
            for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
                Move(*it, -1.0);
                if (_killed) {
                    return;
                }
            }
            _cursor = -1.0;
        }
        _renderedLoop = loop;
    }
    if (p >= _cursor) {
        // Step through the starts and ends passed on the way, so that children change in time
        // order even in one long frame: one ending hands its value to the next one starting.
        for (double at = _cursor;;) {
            // With children at 0-1 and 1-2, going from -1 to 1.5 stops at 0, 1 and 1.5.
            const double next = NextEvent(at, p);
            for (const Child& child : _children) {
                Move(child, next);
                // A child's callback may have killed this sequence.
                if (_killed) {
                    return;
                }
            }
            if (next >= p) {
                break;
            }
            at = next;
        }
    } else {
        for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
            Move(*it, p);
            if (_killed) {
                return;
            }
        }
    }
    _cursor = p;
}

}  // namespace vc::engine
