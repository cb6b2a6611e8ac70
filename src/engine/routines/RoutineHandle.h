#pragma once

#include <cstdint>

namespace vc::engine {

class RoutineRunner;

// Identifies a started routine. Empty when default-constructed. Awaiting a handle inside
// another routine waits until that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineRunner* runner, std::uint64_t id) : _runner(runner), _id(id) {}

    bool Empty() const { return _id == 0; }
    bool IsRunning() const;
    std::uint64_t Id() const { return _id; }
    RoutineRunner* Runner() const { return _runner; }
    void Clear() {
        _runner = nullptr;
        _id = 0;
    }
    explicit operator bool() const { return !Empty(); }

private:
    RoutineRunner* _runner = nullptr;
    std::uint64_t _id = 0;
};

}  // namespace vc::engine
