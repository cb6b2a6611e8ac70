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

    double SecondsSince(const WallTime& earlier) const {
        return static_cast<double>(unixMs - earlier.unixMs) / 1000.0;
    }
    WallTime AddSeconds(double seconds) const {
        return {unixMs + static_cast<std::int64_t>(seconds * 1000.0), utcOffsetMinutes};
    }
    // Local calendar fields at the stored offset.
    struct Fields {
        int year, month, day, hour, minute, second, millisecond;
    };
    Fields Local() const;
    static WallTime FromLocal(const Fields& local, std::int32_t utcOffsetMinutes);

    bool operator==(const WallTime&) const = default;
};

}  // namespace vc::engine
