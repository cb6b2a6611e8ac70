/*
 * Checks that WallTime reads stored ISO 8601 text strictly and that its arithmetic stops at the
 * ends of the calendar instead of overflowing.
 */
#include "engine/time/WallTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/Log.h"

namespace vc::engine {
namespace {

TEST(WallTime, StoredTimesAreReadStrictly) {
    const auto parsed = WallTime::ParseIso8601("2026-01-05T09:00:00.250+14:00");
    ASSERT_TRUE(parsed.has_value());
    // The offset is kept in minutes, 840 here, and has to survive so that writing the time back
    // gives the same text.
    EXPECT_EQ(parsed->utcOffsetMinutes, 14 * 60);
    EXPECT_EQ(parsed->ToIso8601(), "2026-01-05T09:00:00.250+14:00");
    // The fraction may be left out, and 29 February passes because 2024 is a leap year.
    EXPECT_TRUE(WallTime::ParseIso8601("2024-02-29T23:59:59Z").has_value());
    for (const char* text :
         {"2026-01-05T09:00:00.000+99:99",  // offset beyond any zone
          "2026-01-05T09:00:00.000+14:01", "2026-01-05T09:00:00.000-15:00",
          "2026-01-05T09:00:00.000+01:60", "2026-02-31T09:00:00.000+00:00",
          "2025-02-29T09:00:00Z",  // not a leap year
          "2026-0-1-5T09:00:00Z",  // a sign where digits belong
          "2026-01--5T09:00:00Z", "2026-01-05T-1:00:00Z", "2026-01-05T09:-1:00Z",
          "2026-01-05T09:00:-1Z", "2026-01-05T09:00:00.000+-1:00", "0000-01-05T09:00:00Z",
          "2026-01-05T09:00:60Z", "2026-01-05T24:00:00Z", "2026-01-05T09:00:00",
          "2026-01-05T09:00:00.Z", " 2026-01-05T09:00:00Z"}) {
        EXPECT_FALSE(WallTime::ParseIso8601(text).has_value()) << text;
    }
}

TEST(WallTime, AddingStopsAtTheEndsOfTheCalendar) {
    LogCapture log;
    const WallTime start{1767603600000LL, 60};
    // 9e15 seconds are 9e18 ms, just under the 64-bit limit of about 9.22e18, so two such steps
    // would overflow if the sum did not stop at kMaxUnixMs.
    const WallTime far = start.AddSeconds(9e15).AddSeconds(9e15);
    EXPECT_EQ(far.unixMs, WallTime::kMaxUnixMs);
    EXPECT_EQ(far.utcOffsetMinutes, 60);
    EXPECT_EQ(far.ToIso8601().substr(0, 10), "9999-12-31");
    // Even shifted to the widest offset, the last instant must give text that the strict parser
    // accepts.
    EXPECT_EQ(WallTime::ParseIso8601((WallTime{far.unixMs, 14 * 60}).ToIso8601())->unixMs,
              far.unixMs);
    EXPECT_EQ(start.AddSeconds(1e308).unixMs, WallTime::kMaxUnixMs);
    EXPECT_EQ(start.AddSeconds(-1e308).unixMs, WallTime::kMinUnixMs);
    EXPECT_EQ(start.AddSeconds(std::numeric_limits<double>::infinity()).unixMs,
              WallTime::kMaxUnixMs);
    // NaN has no direction to stop in, so the time comes back unchanged.
    EXPECT_EQ(start.AddSeconds(std::nan("")), start);
    // The lower end leaves enough room that going 14 hours back stays in year 1; the parser
    // rejects year 0.
    EXPECT_EQ((WallTime{WallTime::kMinUnixMs, -14 * 60}).Local().year, 1);
    EXPECT_TRUE(log.Contains("after 9999-12-31"));
    EXPECT_TRUE(log.Contains("before 0001-01-02"));

    const WallTime earliest{std::numeric_limits<std::int64_t>::min(), 0};
    const WallTime latest{std::numeric_limits<std::int64_t>::max(), 0};
    // Subtracting these two as 64-bit integers would overflow; the difference must still be
    // positive and finite.
    EXPECT_GT(latest.SecondsSince(earliest), 0.0);
    EXPECT_TRUE(std::isfinite(latest.SecondsSince(earliest)));
    EXPECT_EQ(start.AddSeconds(90.5).SecondsSince(start), 90.5);
}

}  // namespace
}  // namespace vc::engine
