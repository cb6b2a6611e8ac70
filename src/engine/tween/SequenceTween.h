#pragma once

#include <vector>

#include "engine/tween/TweenBase.h"

namespace vc::engine {

// A timeline of nested tweens, callbacks and intervals. Its children are moved by it, never by
// the manager. Playing forwards it stops at every child start and end on the way and visits the
// children in start order there, so callbacks fire in time order and a tween of a value picks up
// where an earlier one ended; playing backwards it visits them in reverse.
class SequenceTween final : public TweenBase {
public:
    SequenceTween() { _ease = Ease::Linear; }

    // The start time the next Join uses.
    float LastStart() const { return _lastStart; }
    std::size_t ChildCount() const { return _children.size(); }

private:
    friend class TweenManager;

    struct Child {
        TweenBase* tween;
        double start;
        double span;
    };

    void Render(std::int64_t loop, double position, bool forward) override;
    SequenceTween* AsSequence() override { return this; }
    void Move(const Child& child, double position);
    // The first child start or end after `after`, or `limit` if none comes before it.
    double NextEvent(double after, double limit) const;
    void Add(TweenBase* tween, double at);
    void AddInterval(double seconds);

    std::vector<Child> _children;
    std::int64_t _renderedLoop = -1;
    double _cursor = -1.0;
    float _lastStart = 0.0f;
};

}  // namespace vc::engine
