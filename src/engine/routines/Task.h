#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"

namespace vc::engine {

// The result of asynchronous work (an asset load, a service call), completed later on the main
// thread. A routine awaits it with `co_await task.Wait()`; other code uses Then.
template <typename T>
class Task {
public:
    struct State {
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> continuations;
    };

    Task() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->value.has_value(); }
    const T& Result() const { return *_state->value; }

    void Then(std::function<void(const T&)> continuation) const {
        if (IsDone()) {
            continuation(*_state->value);
        } else {
            _state->continuations.push_back(std::move(continuation));
        }
    }

    // Completes the task once; later calls are ignored.
    void Complete(T value) const {
        if (IsDone()) {
            return;
        }
        _state->value = std::move(value);
        auto continuations = std::move(_state->continuations);
        for (auto& c : continuations) {
            c(*_state->value);
        }
    }

    WaitUntil Wait() const {
        return WaitUntil([state = _state] { return state->value.has_value(); });
    }

private:
    std::shared_ptr<State> _state;
};

}  // namespace vc::engine
