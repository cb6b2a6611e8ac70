#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vc::engine {

// An instant on the wall clock together with the UTC offset it was observed in. Durations are
// computed from the instant, so a time-zone or daylight-saving change between two readings
// does not distort them.
struct WallTime {
    std::int64_t unixMs = 0;
    std::int32_t utcOffsetMinutes = 0;

    // ISO 8601 with milliseconds and offset: 2026-12-23T10:15:30.250+01:00
    std::string ToIso8601() const;
    static std::optional<WallTime> ParseIso8601(std::string_view text);

    // The instants the clock can hold: 0001-01-02 00:00 to 9999-12-31 00:00 UTC, so that every
    // local reading of them is a calendar date we can write and read back.
    static const std::int64_t kMinUnixMs;
    static const std::int64_t kMaxUnixMs;

    // In double precision: no pair of instants overflows.
    double SecondsSince(const WallTime& earlier) const {
        return (static_cast<double>(unixMs) - static_cast<double>(earlier.unixMs)) / 1000.0;
    }
    // Stops at the ends of the range (logged) instead of overflowing; not a number adds nothing.
    WallTime AddSeconds(double seconds) const;
    WallTime AddMilliseconds(std::int64_t milliseconds) const;
    // Local calendar fields at the stored offset.
    struct Fields {
        int year, month, day, hour, minute, second, millisecond;
    };
    Fields Local() const;
    static WallTime FromLocal(const Fields& local, std::int32_t utcOffsetMinutes);
    // A day that exists in the calendar, years 1 to 9999 (no 31 February).
    static bool IsRealDate(int year, int month, int day);

    bool operator==(const WallTime&) const = default;
};

}  // namespace vc::engine
