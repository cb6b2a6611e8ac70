/*
 * Records in a coroutine's promise what it waits for when it suspends, leaving the decision to
 * resume it to the runner. The time and frame waits read the runner's clock, so promise.runner
 * must be set before the routine reaches one of them.
 */
#include "engine/routines/Routine.h"

#include "engine/log/Log.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/time/Clock.h"

namespace vc::engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing is how the exception's type and text are recovered. Nothing escapes, so the
        // coroutine goes on to final_suspend and counts as finished.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an error: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown error");
    }
}

namespace {
RoutineWait& WaitOf(Routine::Handle h) {
    return h.promise().wait;
}
const Clock& ClockOf(Routine::Handle h) {
    return h.promise().runner->GetClock();
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) {
    auto& w = WaitOf(h);
    w.kind = RoutineWait::Kind::Seconds;
    // Stores an absolute deadline: waiting 2 seconds at time 10 gives 12.
    w.until = ClockOf(h).Time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) {
    auto& w = WaitOf(h);
    w.kind = RoutineWait::Kind::SecondsRealtime;
    // Measured on the realtime clock, so the deadline must be compared with that clock and not
    // with Time().
    w.until = ClockOf(h).RealtimeSinceStartup() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) {
    auto& w = WaitOf(h);
    w.kind = RoutineWait::Kind::NextFrame;
    // Remembers the current frame so that the routine cannot resume within it.
    w.frame = ClockOf(h).FrameCount();
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) {
    WaitOf(h).kind = RoutineWait::Kind::EndOfFrame;
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) {
    WaitOf(h).kind = RoutineWait::Kind::FixedUpdate;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& w = WaitOf(h);
    w.kind = RoutineWait::Kind::Until;
    // Reached only after await_ready found the predicate false. The promise gets its own copy to
    // be tested later.
    w.predicate = predicate;
}

}  // namespace vc::engine
