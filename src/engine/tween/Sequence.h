#pragma once

#include "engine/tween/TweenHandle.h"

namespace vc::engine {

// A handle to a sequence: a timeline built from tweens, other sequences, intervals and
// callbacks. Build it completely before it first updates and before nesting it; a sequence that
// has started or sits inside another refuses new items (with a log line), as does an item that
// has already played or belongs to another sequence. Its duration is the end of its last item.
// Callbacks inside a sequence fire whenever it plays forward past them (on every loop); a yoyo loop
// playing backwards fires none.
class Sequence : public TweenControl<Sequence> {
public:
    using TweenControl::TweenControl;

    // At the current end.
    Sequence& Append(const TweenHandle& tween);
    // At the start of the item added last.
    Sequence& Join(const TweenHandle& tween);
    // At `time` seconds from the sequence start.
    Sequence& Insert(float time, const TweenHandle& tween);
    // Moves the end by `seconds`.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float time, TweenCallback callback);

    // Length of one loop.
    double LoopDuration() const { return Duration(false); }

    TweenHandle AsTween() const { return TweenHandle(_manager, _id); }
    operator TweenHandle() const { return AsTween(); }
    explicit operator bool() const { return IsActive(); }
};

extern template class TweenControl<Sequence>;

}  // namespace vc::engine
