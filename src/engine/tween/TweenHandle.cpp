/*
 * Implements the handle calls shared by tweens and sequences, plus the building calls of
 * sequences. A handle holds only a manager and an id, and the tween is looked up anew on each
 * call, so a handle may outlive its tween. Plain settings are written straight to the tween, while
 * killing, jumping and building go through the manager, which also has to keep its own lists in
 * step.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace vc::engine {

// The returned pointer is for immediate use only. Callbacks can kill the tween, and its memory is
// released later by the manager.
template <typename Self>
TweenBase* TweenControl<Self>::Core() const {
    return _manager != nullptr ? _manager->Find(_id) : nullptr;
}

template <typename Self>
bool TweenControl<Self>::IsActive() const {
    return Core() != nullptr;
}

// True during the delay as well, since only the pause flag is tested.
template <typename Self>
bool TweenControl<Self>::IsPlaying() const {
    TweenBase* t = Core();
    return t != nullptr && !t->_paused;
}

template <typename Self>
bool TweenControl<Self>::IsPaused() const {
    TweenBase* t = Core();
    return t != nullptr && t->_paused;
}

template <typename Self>
Self& TweenControl<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenBase* t = Core()) {
        t->_ease = ease;
        t->_overshoot = overshootOrAmplitude;
        t->_period = period;
        // Eased prefers a curve whenever one is set, so the curve has to go for the named ease to
        // take effect.
        t->_curve.reset();
    }
    return Me();
}

template <typename Self>
Self& TweenControl<Self>::SetEase(const AnimationCurve& curve) {
    if (TweenBase* t = Core()) {
        // The handle's tween owns its own copy, so the caller's curve need not outlive this call.
        t->_curve = std::make_unique<AnimationCurve>(curve);
    }
    return Me();
}

template <typename Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    TweenBase* t = Core();
    // Goto subtracts the delay from the running time, so changing it after the start would shift
    // the position. Inside a sequence the delay is already part of the stored span.
    if (t != nullptr && !t->_started && t->_parent == nullptr) {
        t->_delay = std::max(seconds, 0.0f);
    }
    return Me();
}

template <typename Self>
Self& TweenControl<Self>::SetLoops(int count, LoopType type) {
    TweenBase* t = Core();
    // A parent sequence has recorded this tween's full length, which a new count would no longer
    // match.
    if (t != nullptr && t->_parent == nullptr) {
        // Any negative count becomes -1 and 0 becomes 1.
        t->_loops = count < 0 ? -1 : std::max(count, 1);
        t->_loopType = type;
    }
    return Me();
}

template <typename Self>
Self& TweenControl<Self>::SetUpdate(bool realTime) {
    TweenBase* t = Core();
    if (t != nullptr && t->_parent == nullptr) {
        t->_realTime = realTime;
    }
    return Me();
}

template <typename Self>
Self& TweenControl<Self>::SetRelative(bool relative) {
    TweenBase* t = Core();
    // Refused after the start, when Begin has already run.
    if (t != nullptr && !t->_started) {
        t->_relative = relative;
    }
    return Me();
}

// Setting a target on a tween that is already nested does not reach its sequence, which takes over
// a child's target only while the child is being placed.
template <typename Self>
Self& TweenControl<Self>::SetTarget(const void* target) {
    if (TweenBase* t = Core()) {
        t->_target = target;
    }
    return Me();
}

// Each setter replaces the previous callback, and an empty function clears it because Fire tests
// before calling.
#define VC_TWEEN_CALLBACK_SETTER(Name, field)                \
    template <typename Self>                                 \
    Self& TweenControl<Self>::Name(TweenCallback callback) { \
        if (TweenBase* t = Core()) {                         \
            t->field = std::move(callback);                  \
        }                                                    \
        return Me();                                         \
    }
VC_TWEEN_CALLBACK_SETTER(OnStart, _onStart)
VC_TWEEN_CALLBACK_SETTER(OnUpdate, _onUpdate)
VC_TWEEN_CALLBACK_SETTER(OnStepComplete, _onStepComplete)
VC_TWEEN_CALLBACK_SETTER(OnComplete, _onComplete)
VC_TWEEN_CALLBACK_SETTER(OnKill, _onKill)
#undef VC_TWEEN_CALLBACK_SETTER

template <typename Self>
void TweenControl<Self>::Pause() {
    // Only the manager's Update looks at the pause flag, so a paused tween can still be moved with
    // Goto or completed.
    TweenBase* t = Core();
    if (t != nullptr && t->_parent == nullptr) {
        t->_paused = true;
    }
}

template <typename Self>
void TweenControl<Self>::Play() {
    TweenBase* t = Core();
    if (t != nullptr && t->_parent == nullptr) {
        t->_paused = false;
    }
}

template <typename Self>
void TweenControl<Self>::Kill(bool complete) {
    if (TweenBase* t = Core()) {
        _manager->KillTween(t, complete);
    }
}

template <typename Self>
void TweenControl<Self>::Goto(float time) {
    if (TweenBase* t = Core()) {
        // The manager clamps negative times to 0 and retires the tween if the jump completes it,
        // so this must not call the tween's own Goto directly.
        _manager->GotoTween(t, time);
    }
}

template <typename Self>
double TweenControl<Self>::Duration(bool includeLoops) const {
    TweenBase* t = Core();
    if (t == nullptr) {
        return 0.0;
    }
    return includeLoops ? t->FullDuration() : t->LoopDuration();
}

template <typename Self>
double TweenControl<Self>::Elapsed() const {
    TweenBase* t = Core();
    // Time runs from creation, so it is below the delay while waiting; the clamp reports that as
    // 0.
    return t != nullptr ? std::max(t->_time - t->_delay, 0.0) : 0.0;
}

template <typename Self>
std::int64_t TweenControl<Self>::CompletedLoops() const {
    TweenBase* t = Core();
    return t != nullptr ? t->CompletedLoops() : 0;
}

template <typename Self>
const void* TweenControl<Self>::Target() const {
    TweenBase* t = Core();
    return t != nullptr ? t->_target : nullptr;
}

// The member templates are defined in this source file only, so another handle type would need its
// own instantiation here.
template class TweenControl<TweenHandle>;
template class TweenControl<Sequence>;

// Building calls pass the id on without looking it up, so the manager can log why an item was
// refused. Only a handle without a manager is silent. The time argument is ignored for the End and
// WithLast slots.
Sequence& Sequence::Append(const TweenHandle& tween) {
    if (_manager != nullptr) {
        _manager->AddToSequence(_id, tween, TweenManager::SequenceSlot::End, 0.0);
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (_manager != nullptr) {
        _manager->AddToSequence(_id, tween, TweenManager::SequenceSlot::WithLast, 0.0);
    }
    return *this;
}

// A negative time is clamped to 0 by the manager.
Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    if (_manager != nullptr) {
        _manager->AddToSequence(_id, tween, TweenManager::SequenceSlot::At, time);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (_manager != nullptr) {
        _manager->AddIntervalToSequence(_id, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (_manager != nullptr) {
        _manager->AddCallbackToSequence(_id, std::move(callback), TweenManager::SequenceSlot::End,
                                        0.0);
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
    if (_manager != nullptr) {
        _manager->AddCallbackToSequence(_id, std::move(callback), TweenManager::SequenceSlot::At,
                                        time);
    }
    return *this;
}

}  // namespace vc::engine
