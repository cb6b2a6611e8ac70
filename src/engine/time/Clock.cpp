/*
 * Advances game time one frame at a time and supplies wall time from either the system or a
 * hand-driven value. Clock::BeginFrame adds up the frame totals; ManualClock extends it to move
 * its own wall time as well.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace vc::engine {

void Clock::BeginFrame(float unscaledDelta) {
    _unscaledDelta = unscaledDelta < 0.0f ? 0.0f : unscaledDelta;
    _unscaledTime += _unscaledDelta;
    // The scale is applied as each frame is added, so changing it never rewrites elapsed time. At
    // scale 0 this total stands still while _unscaledTime runs on.
    _time += static_cast<double>(_unscaledDelta) * _timeScale;
    ++_frameCount;
}

namespace {
std::int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RealClock::RealClock() : _startNs(SteadyNs()) {}

double RealClock::RealtimeSinceStartup() const {
    return static_cast<double>(SteadyNs() - _startNs) / 1e9;
}

WallTime RealClock::Now() const {
    auto now = std::chrono::system_clock::now();
    std::int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() +
        _wallOffsetMs;
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds and belongs to the shifted instant, so daylight saving follows the
    // offset wall time.
    return {ms, static_cast<std::int32_t>(local.tm_gmtoff / 60)};
}

ManualClock::ManualClock(WallTime start) : _now(start) {}

WallTime ManualClock::DefaultStart() {
    // 2026-01-05 09:00:00 UTC, a Monday.
    return WallTime{1767603600000LL, 0};
}

void ManualClock::BeginFrame(float unscaledDelta) {
    Clock::BeginFrame(unscaledDelta);
    if (_wallFollowsFrames && unscaledDelta > 0.0f) {
        // Accumulate sub-millisecond remainders so 60 Hz frames add up to exact seconds.
        _wallRemainder += static_cast<double>(unscaledDelta) * 1000.0;
        // Two frames of 16.667 ms add 16 and then 17, the second using the 0.667 carried over.
        auto whole = static_cast<std::int64_t>(_wallRemainder);
        _wallRemainder -= static_cast<double>(whole);
        // Silently held at the end of the range: one warning per frame would flood the log.
        _now.unixMs = std::min(_now.unixMs + whole, WallTime::kMaxUnixMs);
    }
}

}  // namespace vc::engine
