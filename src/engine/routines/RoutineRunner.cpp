/*
 * Keeps started coroutines in a list and resumes each one when the wait it is suspended on is met
 * in the current phase. Start runs a routine at once to its first suspension; later Tick calls
 * check Ready and hand control back through Resume. Stopping only marks an entry, and Collect
 * frees the frames of marked or finished ones. _depth, raised around each resume, holds Collect
 * back while routine code is on the stack.
 */
#include "engine/routines/RoutineRunner.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace vc::engine {
namespace {
// Game time is a sum of frame deltas; a tolerance keeps "every second" waits from slipping a
// frame because of rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool RoutineHandle::IsRunning() const {
    return _runner != nullptr && _runner->IsRunning(_id);
}

RoutineRunner::~RoutineRunner() {
    for (auto& e : _entries) {
        if (e->handle) {
            e->handle.destroy();
        }
    }
}

RoutineHandle RoutineRunner::Start(Routine routine, const void* owner) {
    if (!routine.Valid()) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = ++_nextId;
    entry->owner = owner;
    entry->handle = routine.Release();
    entry->handle.promise().runner = this;
    // Entries are heap-allocated, so this pointer survives when the routine starts others and the
    // vector grows.
    Entry* raw = entry.get();
    _entries.push_back(std::move(entry));
    Resume(*raw);
    if (raw->handle.promise().finished || raw->stopped) {
        // Copied first, because Collect may free the entry raw points to. During a nested start
        // Collect does nothing, yet IsRunning still reports the routine as ended, so the handle
        // comes back empty.
        std::uint64_t id = raw->id;
        Collect();
        return IsRunning(id) ? RoutineHandle(this, id) : RoutineHandle();
    }
    return {this, raw->id};
}

void RoutineRunner::Stop(RoutineHandle& handle) {
    // Ids are counted per runner, so a handle from another runner must not be matched here; it is
    // emptied all the same.
    if (handle.Runner() == this) {
        for (auto& e : _entries) {
            if (e->id == handle.Id()) {
                e->stopped = true;
            }
        }
        Collect();
    }
    handle.Clear();
}

// A null owner matches the routines that were started without one.
void RoutineRunner::StopAll(const void* owner) {
    for (auto& e : _entries) {
        if (e->owner == owner) {
            e->stopped = true;
        }
    }
    Collect();
}

bool RoutineRunner::IsRunning(std::uint64_t id) const {
    if (id == 0) {
        return false;
    }
    for (const auto& e : _entries) {
        if (e->id == id) {
            return !e->stopped && !e->handle.promise().finished;
        }
    }
    return false;
}

std::size_t RoutineRunner::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](auto& e) {
        return !e->stopped && !e->handle.promise().finished;
    }));
}

bool RoutineRunner::Ready(const Entry& entry, Phase phase) const {
    const RoutineWait& w = entry.handle.promise().wait;
    using K = RoutineWait::Kind;
    switch (w.kind) {
        case K::None:
            return phase == Phase::Update;
        case K::Seconds:
            // With a target of 1.0, a clock at 0.9999995 already counts as reached.
            return phase == Phase::Update && _clock->Time() + kTimeEpsilon >= w.until;
        case K::SecondsRealtime:
            return phase == Phase::Update &&
                   _clock->RealtimeSinceStartup() + kTimeEpsilon >= w.until;
        case K::NextFrame:
            return phase == Phase::Update && _clock->FrameCount() > w.frame;
        case K::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case K::FixedUpdate:
            return phase == Phase::FixedUpdate;
        case K::Until:
            // A wait without a predicate is ready at the next Update.
            return phase == Phase::Update && (!w.predicate || w.predicate());
    }
    return false;
}

void RoutineRunner::Resume(Entry& entry) {
    ++_depth;
    // Cleared before resuming: the routine sets its next wait while it runs, and clearing
    // afterwards would wipe it.
    entry.handle.promise().wait = {};
    entry.handle.resume();
    --_depth;
}

void RoutineRunner::Tick(Phase phase) {
    // Routines started during this tick have already run to their first wait; they are looked
    // at from the next tick on.
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry& e = *_entries[i];
        if (e.stopped || e.handle.promise().finished) {
            continue;
        }
        if (Ready(e, phase)) {
            Resume(e);
        }
    }
    Collect();
}

void RoutineRunner::Collect() {
    // A routine may stop itself or others while it runs; frames are freed only once no
    // routine is executing.
    if (_depth > 0) {
        return;
    }
    std::erase_if(_entries, [](std::unique_ptr<Entry>& e) {
        if (e->stopped || e->handle.promise().finished) {
            e->handle.destroy();
            return true;
        }
        return false;
    });
}

}  // namespace vc::engine
