#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace vc::engine {

class Clock;

// Drives every started routine. The frame loop calls Tick for each phase.
class RoutineRunner {
public:
    enum class Phase { Update, FixedUpdate, EndOfFrame };

    explicit RoutineRunner(const Clock& clock) : _clock(&clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine up to its first suspension. A routine that ends synchronously yields an
    // empty handle. `owner` groups routines so they can be stopped together.
    RoutineHandle Start(Routine routine, const void* owner = nullptr);
    void Stop(RoutineHandle& handle);
    void StopAll(const void* owner);
    bool IsRunning(std::uint64_t id) const;

    void Tick(Phase phase);
    std::size_t ActiveCount() const;

    const Clock& GetClock() const { return *_clock; }

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        Routine::Handle handle;
        bool stopped = false;
    };

    bool Ready(const Entry& entry, Phase phase) const;
    void Resume(Entry& entry);
    void Collect();

    const Clock* _clock;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 0;
    int _depth = 0;
};

}  // namespace vc::engine

namespace vc::engine {
// `co_await WaitForRoutine(handle)` waits until a started routine has ended.
inline WaitUntil WaitForRoutine(RoutineHandle handle) {
    return WaitUntil([handle] { return !handle.IsRunning(); });
}
}  // namespace vc::engine
