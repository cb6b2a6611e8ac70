#pragma once

#include <cstdint>

#include "engine/time/WallTime.h"

namespace vc::engine {

// Frame time (scaled and unscaled), the fixed step and the wall clock. The frame loop or the
// headless driver calls BeginFrame once per frame.
class Clock {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    virtual ~Clock() = default;

    float DeltaTime() const { return _unscaledDelta * _timeScale; }
    float UnscaledDeltaTime() const { return _unscaledDelta; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    float FixedDeltaTime() const { return kFixedDeltaTime; }
    // Scaled game time since start.
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    std::int64_t FrameCount() const { return _frameCount; }
    virtual double RealtimeSinceStartup() const { return _unscaledTime; }

    virtual void BeginFrame(float unscaledDelta);

    virtual WallTime Now() const = 0;
    std::int64_t UnixMilliseconds() const { return Now().unixMs; }

private:
    float _unscaledDelta = 0.0f;
    float _timeScale = 1.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    std::int64_t _frameCount = 0;
};

// The operating system's clocks.
class RealClock final : public Clock {
public:
    RealClock();
    double RealtimeSinceStartup() const override;
    WallTime Now() const override;
    // The developer console's time travel: the wall clock runs this far ahead from now on.
    void AdvanceWall(double seconds) {
        _wallOffsetMs += static_cast<std::int64_t>(seconds * 1000.0);
    }

private:
    std::int64_t _startNs;
    std::int64_t _wallOffsetMs = 0;
};

// Tests and the headless runner: frames advance game time and, by default, the wall clock by
// the same amount; an absence moves only the wall clock.
class ManualClock final : public Clock {
public:
    explicit ManualClock(WallTime start = DefaultStart());

    void BeginFrame(float unscaledDelta) override;
    WallTime Now() const override { return _now; }
    void SetNow(WallTime now) { _now = now; }
    void AdvanceWall(double seconds) { _now = _now.AddSeconds(seconds); }
    void SetUtcOffsetMinutes(std::int32_t minutes) { _now.utcOffsetMinutes = minutes; }
    void SetWallFollowsFrames(bool follows) { _wallFollowsFrames = follows; }

    static WallTime DefaultStart();

private:
    WallTime _now;
    bool _wallFollowsFrames = true;
    double _wallRemainder = 0.0;
};

}  // namespace vc::engine
