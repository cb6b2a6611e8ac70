#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace vc::engine {

class Clock;
class Random;

// The value type a getter yields.
template <typename Getter>
using TweenValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

// Owns every live tween and advances them once per frame.
//
// - A tween drives a getter/setter pair, so anything (UI rect transforms, images, scene
//   transforms) can be tweened without this module knowing it. Start values are read when a
//   tween starts (after its delay), not when it is made.
// - Tweens made by the builders start on the next Update. Game-time tweens advance by the clock's
//   scaled delta, real-time ones (SetUpdate(true)) by the unscaled delta, so a time scale of 0
//   stops only the former.
// - Setters keep whatever they capture: an owner that goes away first kills its tweens
//   (KillTarget(owner) with the owner set as target).
// - A zero-length tween completes on the next Update, whatever the delta.
// - A tween that ends, by time or by Kill(complete = true), sets its exact end value (punch and
//   shake: the exact start value), then OnComplete and OnKill run. Completed tweens are freed.
// - One long frame plays every loop step in between and fires each tween's callbacks in time
//   order (a sequence's across all its items); tweens are advanced in the order they were made.
// - Any callback may kill, complete or create tweens, its own included. Tweens made inside an
//   Update start on the next one.
// - Default easing: OutQuad for value tweens, Linear for punch, shake and sequences.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(const Clock& clock);
    void Update(float gameDelta, float realDelta);

    // From the value at start to `end`.
    template <typename Getter, typename Setter>
    TweenHandle To(Getter&& getter, Setter&& setter, const TweenValueOf<Getter>& end,
                   float duration) {
        return Make<TweenValueOf<Getter>>(ValueTweenKind::To, std::forward<Getter>(getter),
                                          std::forward<Setter>(setter), end, duration);
    }

    // Drives a plain variable, which is also the tween's target.
    template <Tweenable T>
    TweenHandle To(T* variable, const T& end, float duration) {
        return To([variable] { return *variable; }, [variable](const T& v) { *variable = v; }, end,
                  duration)
            .SetTarget(variable);
    }

    // From `from` to the value at start (the value jumps to `from` when the tween starts).
    template <typename Getter, typename Setter>
    TweenHandle From(Getter&& getter, Setter&& setter, const TweenValueOf<Getter>& from,
                     float duration) {
        using T = TweenValueOf<Getter>;
        return Make<T>(ValueTweenKind::To, std::forward<Getter>(getter),
                       std::forward<Setter>(setter), from, duration,
                       [](ValueTween<T>& t) { t.SetFromMode(); });
    }

    // From `from` to `end`, ignoring the value at start.
    template <typename Getter, typename Setter>
    TweenHandle FromTo(Getter&& getter, Setter&& setter, const TweenValueOf<Getter>& from,
                       const TweenValueOf<Getter>& end, float duration) {
        using T = TweenValueOf<Getter>;
        return Make<T>(ValueTweenKind::To, std::forward<Getter>(getter),
                       std::forward<Setter>(setter), end, duration,
                       [&from](ValueTween<T>& t) { t.SetFrom(from); });
    }

    // Adds `change` over the duration to whatever the value is, so tweens of one value blend
    // (an arc from two moves of different lengths).
    template <typename Getter, typename Setter>
    TweenHandle BlendBy(Getter&& getter, Setter&& setter, const TweenValueOf<Getter>& change,
                        float duration) {
        return Make<TweenValueOf<Getter>>(ValueTweenKind::Blend, std::forward<Getter>(getter),
                                          std::forward<Setter>(setter), change, duration);
    }

    // Swings out by `strength` (per component) from the value at start, then back and forth with
    // shrinking swings, ending exactly on it. vibrato: swings after the first one, over the whole
    // duration (0: out and back once). elasticity 0..1: how far the swings towards the other side
    // go (0: they stop at the start).
    template <typename Getter, typename Setter>
    TweenHandle Punch(Getter&& getter, Setter&& setter, const TweenValueOf<Getter>& strength,
                      float duration, int vibrato = 10, float elasticity = 1.0f) {
        using T = TweenValueOf<Getter>;
        const float e = elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity);
        return Make<T>(ValueTweenKind::Punch, std::forward<Getter>(getter),
                       std::forward<Setter>(setter), strength, duration,
                       [vibrato, e](ValueTween<T>& t) { t.SetOscillation(vibrato, e, false, 0); });
    }

    // Random offsets of up to `strength` per component around the value at start, ending exactly
    // on it. vibrato: offsets over the whole duration. randomness 0..180 degrees: how far each
    // offset's direction strays from reversing the previous one. fadeOut: offsets shrink to 0.
    // The offsets are fixed from `random` when the shake is made.
    template <typename Getter, typename Setter>
    TweenHandle Shake(Getter&& getter, Setter&& setter, Random& random,
                      const TweenValueOf<Getter>& strength, float duration, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true) {
        using T = TweenValueOf<Getter>;
        const std::uint64_t seed = DrawSeed(random);
        return Make<T>(ValueTweenKind::Shake, std::forward<Getter>(getter),
                       std::forward<Setter>(setter), strength, duration, [=](ValueTween<T>& t) {
                           t.SetOscillation(vibrato, randomness, fadeOut, seed);
                       });
    }

    // Calls `callback` after `delay` seconds (a tween with no value).
    TweenHandle DelayedCall(float delay, TweenCallback callback);

    Sequence CreateSequence();

    void Kill(const TweenHandle& handle, bool complete = false);
    void Complete(const TweenHandle& handle) { Kill(handle, true); }
    // Every tween and sequence with this target; returns how many. A sequence's target is the
    // first target among its items unless it is given one; tweens inside a sequence are reached
    // only through their sequence.
    int KillTarget(const void* target, bool complete = false);
    int CompleteTarget(const void* target) { return KillTarget(target, true); }
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;

    // Live tweens not nested in a sequence.
    std::size_t ActiveCount() const;

    // The live tween behind an id, or null.
    TweenBase* Find(std::uint64_t id) const;

private:
    friend class Sequence;
    template <typename Self>
    friend class TweenControl;

    enum class SequenceSlot { End, WithLast, At };

    // Held by every operation that may run callbacks: tweens killed meanwhile are freed when the
    // outermost one ends, never under a callback that is still running.
    class Batch {
    public:
        explicit Batch(TweenManager& manager) : _manager(manager) { ++_manager._depth; }
        ~Batch() {
            if (--_manager._depth == 0) {
                _manager.Collect();
            }
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        TweenManager& _manager;
    };

    template <typename T, typename Getter, typename Setter,
              typename Setup = void (*)(ValueTween<T>&)>
    TweenHandle Make(
        ValueTweenKind kind, Getter&& getter, Setter&& setter, const T& value, float duration,
        Setup&& setup = [](ValueTween<T>&) {}) {
        static_assert(Tweenable<T>, "the getter must return a tweenable value");
        static_assert(std::is_invocable_v<Setter&, const T&>, "the setter must take the value");
        auto tween = std::make_unique<ValueTween<T>>(
            kind, typename ValueTween<T>::Getter(std::forward<Getter>(getter)),
            typename ValueTween<T>::Setter(std::forward<Setter>(setter)), value, duration);
        setup(*tween);
        return TweenHandle(this, Register(std::move(tween)));
    }

    static std::uint64_t DrawSeed(Random& random);

    std::uint64_t Register(std::unique_ptr<TweenBase> tween);
    SequenceTween* OpenSequence(std::uint64_t sequence);
    bool AddToSequence(std::uint64_t sequence, const TweenHandle& child, SequenceSlot slot,
                       double at);
    void AddIntervalToSequence(std::uint64_t sequence, double seconds);
    void AddCallbackToSequence(std::uint64_t sequence, TweenCallback callback, SequenceSlot slot,
                               double at);
    void Place(SequenceTween& sequence, TweenBase& child, SequenceSlot slot, double at);
    void KillTween(TweenBase* tween, bool complete);
    void GotoTween(TweenBase* tween, double time);
    void Retire(TweenBase* tween);
    static void MarkKilled(TweenBase* tween);
    void Collect();
    void Free(TweenBase* tween);

    struct Slot {
        std::unique_ptr<TweenBase> tween;
        std::uint32_t generation = 1;
    };

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<TweenBase*> _roots;
    std::vector<TweenBase*> _dead;
    int _depth = 0;
    bool _updating = false;
    bool _rootsChanged = false;  // a root was killed or moved into a sequence
};

}  // namespace vc::engine
