/*
 * Owns the tweens in reusable slots, advances them each update and retires them when they complete
 * or are killed. New tweens enter _roots; placing one in a sequence hands its movement to that
 * sequence, while its slot keeps owning it. Death has two steps: Retire marks a tween and its
 * children and queues it, and Collect later drops it from _roots and frees it. Code walking _roots
 * therefore has to skip killed and nested entries.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <climits>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "engine/tween/SequenceTween.h"

namespace vc::engine {

namespace {
// A tween with no value: delayed calls and the callbacks of sequences (run as its OnComplete).
class CallbackTween final : public TweenBase {
protected:
    void Render(std::int64_t, double, bool) override {}
};
}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() = default;

// The two draws are separate statements so their order is fixed, which a repeatable seed needs.
// The first fills the bits from 31 up, the second the 31 bits below.
std::uint64_t TweenManager::DrawSeed(Random& random) {
    const auto hi = static_cast<std::uint64_t>(random.Range(0, INT_MAX));
    const auto lo = static_cast<std::uint64_t>(random.Range(0, INT_MAX));
    return (hi << 31) ^ lo;
}

std::uint64_t TweenManager::Register(std::unique_ptr<TweenBase> tween) {
    std::uint32_t index = 0;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& slot = _slots[index];
    TweenBase* t = tween.get();
    t->_slot = index;
    // The id packs the slot's generation above its index: generation 3 in slot 5 gives
    // 12884901893. Reusing the slot changes the generation, so older ids stop matching.
    t->_id = (static_cast<std::uint64_t>(slot.generation) << 32) | index;
    slot.tween = std::move(tween);
    _roots.push_back(t);
    return t->_id;
}

TweenBase* TweenManager::Find(std::uint64_t id) const {
    const auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
    const auto generation = static_cast<std::uint32_t>(id >> 32);
    if (id == 0 || index >= _slots.size()) {
        return nullptr;
    }
    const Slot& slot = _slots[index];
    // A killed tween counts as gone at once, even while its object still waits to be freed.
    if (slot.generation != generation || !slot.tween || slot.tween->_killed) {
        return nullptr;
    }
    return slot.tween.get();
}

void TweenManager::Update(const Clock& clock) {
    Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

void TweenManager::Update(float gameDelta, float realDelta) {
    // An Update called from a tween callback is ignored, so no tween advances twice in one pass.
    if (_updating) {
        return;
    }
    const Batch batch(*this);
    _updating = true;
    // Tweens made during this pass wait for the next one.
    const std::size_t count = _roots.size();
    // Walks by index because callbacks can append to _roots and reallocate it, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        TweenBase* t = _roots[i];
        if (t->_killed || t->_parent != nullptr || t->_paused) {
            continue;
        }
        t->Goto(t->_time + (t->_realTime ? realDelta : gameDelta));
        // A callback inside Goto may already have retired the tween; a second Retire would queue
        // it to be freed twice.
        if (t->_completed && !t->_killed) {
            Retire(t);
        }
    }
    _updating = false;
}

// The tween keeps a duration of 0, so it completes in the first update that reaches the delay.
// Even with delay 0 the callback waits for an update and does not run here.
TweenHandle TweenManager::DelayedCall(float delay, TweenCallback callback) {
    auto tween = std::make_unique<CallbackTween>();
    tween->_delay = std::max(delay, 0.0f);
    tween->_onComplete = std::move(callback);
    return TweenHandle(this, Register(std::move(tween)));
}

// An empty sequence has length 0 and would complete in its first update, so fill it before then.
Sequence TweenManager::CreateSequence() {
    return Sequence(this, Register(std::make_unique<SequenceTween>()));
}

// The gate for all building calls. An id that belongs to a plain tween is refused like a dead one.
SequenceTween* TweenManager::OpenSequence(std::uint64_t sequence) {
    TweenBase* t = Find(sequence);
    SequenceTween* s = t != nullptr ? t->AsSequence() : nullptr;
    if (s == nullptr) {
        Log::Warning("Tween: the sequence is gone");
        return nullptr;
    }
    if (s->_started || s->_parent != nullptr) {
        Log::Warning("Tween: a sequence that has started or is nested takes no new items");
        return nullptr;
    }
    return s;
}

void TweenManager::Place(SequenceTween& sequence, TweenBase& child, SequenceSlot slot, double at) {
    switch (slot) {
        case SequenceSlot::End:
            at = sequence._duration;
            break;
        case SequenceSlot::WithLast:
            at = sequence._lastStart;
            break;
        case SequenceSlot::At:
            at = std::max(at, 0.0);
            break;
    }
    child._parent = &sequence;
    // The child is still listed in _roots; this makes the next Collect remove it.
    _rootsChanged = true;
    // Puts the child before its start. Left at 0, a child reached exactly at its start would look
    // unchanged to Move, and a callback item would never fire.
    child._time = -1.0;
    // A nested tween ignores Play, so a pause set earlier could not be lifted any more.
    child._paused = false;
    if (sequence._target == nullptr) {
        sequence._target = child._target;
    }
    sequence.Add(&child, at);
}

bool TweenManager::AddToSequence(std::uint64_t sequence, const TweenHandle& child,
                                 SequenceSlot slot, double at) {
    SequenceTween* s = OpenSequence(sequence);
    // Ids are unique only within one manager, so a handle from another could match an unrelated
    // tween here.
    TweenBase* c = child.Manager() == this ? Find(child.Id()) : nullptr;
    if (s == nullptr) {
        return false;
    }
    if (c == nullptr || c->_parent != nullptr || c->_started) {
        Log::Warning("Tween: only a live tween that has not started can join a sequence");
        return false;
    }
    for (TweenBase* p = s; p != nullptr; p = p->_parent) {
        if (p == c) {
            Log::Warning("Tween: a sequence cannot contain itself");
            return false;
        }
    }
    // This has to come before Place, which records the child's full length; an endless child would
    // make the sequence infinitely long.
    if (c->_loops < 0) {
        Log::Warning("Tween: endless loops inside a sequence play once");
        c->_loops = 1;
    }
    Place(*s, *c, slot, at);
    return true;
}

void TweenManager::AddIntervalToSequence(std::uint64_t sequence, double seconds) {
    if (SequenceTween* s = OpenSequence(sequence)) {
        s->AddInterval(seconds);
    }
}

void TweenManager::AddCallbackToSequence(std::uint64_t sequence, TweenCallback callback,
                                         SequenceSlot slot, double at) {
    // Checked before the tween is made, so a refused callback leaves no stray tween that would run
    // by itself.
    SequenceTween* s = OpenSequence(sequence);
    if (s == nullptr) {
        return;
    }
    auto tween = std::make_unique<CallbackTween>();
    tween->_onComplete = std::move(callback);
    TweenBase* c = tween.get();
    Register(std::move(tween));
    Place(*s, *c, slot, at);
}

// Nested tweens are refused because their sequence still points to them; they die with it.
void TweenManager::KillTween(TweenBase* tween, bool complete) {
    if (tween == nullptr || tween->_killed || tween->_parent != nullptr) {
        return;
    }
    if (complete && tween->_completing) {
        return;  // asked again from a callback of its own completion, which goes on
    }
    const Batch batch(*this);
    if (complete) {
        tween->_completing = true;
        tween->CompleteNow();
        tween->_completing = false;
    }
    // A completion callback may have killed the tween without completing, in which case it is
    // already retired.
    if (!tween->_killed) {
        Retire(tween);
    }
}

void TweenManager::Kill(const TweenHandle& handle, bool complete) {
    if (handle.Manager() == this) {
        KillTween(Find(handle.Id()), complete);
    }
}

void TweenManager::GotoTween(TweenBase* tween, double time) {
    if (tween->_parent != nullptr) {
        return;
    }
    const Batch batch(*this);
    tween->Goto(std::max(time, 0.0));
    if (tween->_completed && !tween->_killed) {
        Retire(tween);
    }
}

// Tweens created by callbacks during the walk are spared, as the count is taken first. A null
// target matches the tweens that have no target.
int TweenManager::KillTarget(const void* target, bool complete) {
    int killed = 0;
    const Batch batch(*this);
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenBase* t = _roots[i];
        if (!t->_killed && t->_parent == nullptr && t->_target == target) {
            KillTween(t, complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    const Batch batch(*this);
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        KillTween(_roots[i], complete);
    }
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(_roots.begin(), _roots.end(), [target](const TweenBase* t) {
        return !t->_killed && t->_parent == nullptr && t->_target == target;
    });
}

// A sequence counts as one, whatever it contains; paused and delayed tweens count too.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_roots.begin(), _roots.end(),
                      [](const TweenBase* t) { return !t->_killed && t->_parent == nullptr; }));
}

// Marking the children makes their handles go dead at once and stops a child whose own callback
// caused the kill from firing more.
void TweenManager::MarkKilled(TweenBase* tween) {
    tween->_killed = true;
    if (SequenceTween* s = tween->AsSequence()) {
        for (const auto& child : s->_children) {
            MarkKilled(child.tween);
        }
    }
}

// Callers must check _killed first. OnKill fires last, so inside it the handle is already inactive
// and another Kill does nothing; children get no OnKill.
void TweenManager::Retire(TweenBase* tween) {
    MarkKilled(tween);
    _dead.push_back(tween);
    _rootsChanged = true;
    tween->Fire(tween->_onKill);
}

void TweenManager::Collect() {
    if (!_rootsChanged) {
        return;
    }
    _rootsChanged = false;
    // Must run before the freeing below, because the test reads each tween.
    std::erase_if(_roots, [](const TweenBase* t) { return t->_killed || t->_parent != nullptr; });
    // Freeing runs no callbacks, so nothing is added to the list while it is walked.
    for (TweenBase* t : _dead) {
        Free(t);
    }
    _dead.clear();
}

// Children go first, since the list naming them lives inside the sequence. Only top-level tweens
// are queued, so each child is freed once, through its parent.
void TweenManager::Free(TweenBase* tween) {
    if (SequenceTween* s = tween->AsSequence()) {
        for (const auto& child : s->_children) {
            Free(child.tween);
        }
    }
    Slot& slot = _slots[tween->_slot];
    // The wrap skips generation 0, because generation 0 in slot 0 would form id 0, which means an
    // empty handle.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    _freeSlots.push_back(tween->_slot);
    slot.tween.reset();
}

}  // namespace vc::engine
