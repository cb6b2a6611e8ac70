#pragma once

#include "engine/events/Action.h"

namespace vc::engine {

// The event type of UI controls (a button's onClick, a slider's onValueChanged). An invocation
// runs every handler that was subscribed when it started, even one that an earlier handler
// unsubscribes during the call: pop-up buttons rely on that.
template <typename... Args>
using UIEvent = BasicEvent<RemovalDuringInvoke::Run, Args...>;

}  // namespace vc::engine
