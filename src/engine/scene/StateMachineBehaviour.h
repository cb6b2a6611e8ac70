#pragma once

#include <string>

namespace vc::engine {

class Animator;

// Attached to an animator state: told when the state is entered and left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const std::string& /*state*/) {}
};

}  // namespace vc::engine
