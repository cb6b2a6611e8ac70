#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace vc::engine {

class RoutineRunner;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, FixedUpdate, Until };
    Kind kind = Kind::None;
    double until = 0.0;               // Seconds / SecondsRealtime: resume when the clock reaches it
    std::int64_t frame = 0;           // NextFrame: resume in a later frame than this
    std::function<bool()> predicate;  // Until
};

// A timed routine written as a C++20 coroutine. Created suspended; RoutineRunner::Start runs
// it synchronously up to its first suspension.
class Routine {
public:
    struct promise_type {
        RoutineRunner* runner = nullptr;
        RoutineWait wait;
        bool finished = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

// Awaitables. Each records its wait in the promise; the runner resumes the routine when the
// wait is satisfied.
struct RoutineAwaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct WaitForSeconds : RoutineAwaitBase {
    explicit WaitForSeconds(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h);
    double seconds;
};

struct WaitForSecondsRealtime : RoutineAwaitBase {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h);
    double seconds;
};

struct NextFrame : RoutineAwaitBase {
    void await_suspend(Routine::Handle h);
};

struct WaitForEndOfFrame : RoutineAwaitBase {
    void await_suspend(Routine::Handle h);
};

struct WaitForFixedUpdate : RoutineAwaitBase {
    void await_suspend(Routine::Handle h);
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> p) : WaitUntil([p = std::move(p)] { return !p(); }) {}
};

}  // namespace vc::engine
