/*
 * Pins down how numbers and dates are turned into text and back regardless of locale. ToText and
 * Parse form a strict pair that must reproduce a double exactly, while ParseLegacy and
 * LegacyDateTime::Parse accept the varied spellings that locale-dependent formatting produces.
 * Both sides report unreadable text as an empty result.
 */
#include "engine/storage/InvariantNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/storage/LegacyDateTime.h"

namespace vc::engine {
namespace {

TEST(InvariantNumber, RoundTripsEveryBit) {
    // Includes the edges: negative zero, a subnormal (DBL_MIN / 8), the largest double and 2^53 +
    // 1, which rounds to its even neighbour.
    const double values[] = {
        0.0,     -0.0,        0.1,     1.0 / 3.0,          1234.5, 1e300,
        -1e-300, DBL_MIN / 8, DBL_MAX, 9007199254740993.0, 137.4,  100000.0 + 0.1 * 7};
    for (double value : values) {
        std::string text = InvariantNumber::ToText(value);
        auto back = InvariantNumber::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Compares bits because -0.0 == 0.0 would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value)) << text;
        EXPECT_EQ(text.find(','), std::string::npos) << text;
    }
    EXPECT_EQ(InvariantNumber::ToText(1234.5), "1234.5");
    EXPECT_EQ(InvariantNumber::ToText(0.1), "0.1");
}

TEST(InvariantNumber, StrictParseRejectsLocaleText) {
    for (const char* text : {"", "1234,5", "1 234", "12a", "+1", " 1"}) {
        EXPECT_FALSE(InvariantNumber::Parse(text).has_value()) << text;
    }
}

TEST(InvariantNumber, LegacyReaderAcceptsLocaleFormattedValues) {
    struct Case {
        const char* text;
        double expected;
    };
    // When both separators occur, the last one marks the decimals; one that repeats is grouping,
    // as in "12.345.678"; a single one is taken as the decimal mark.
    const Case cases[] = {
        {"1234,5", 1234.5},
        {"1 234,5", 1234.5},
        {"1\xC2\xA0"
         "234,5",
         1234.5},  // no-break space
        {"1\xE2\x80\xAF"
         "234,5",
         1234.5},  // narrow no-break space
        {"1.234,56", 1234.56},
        {"1,234.56", 1234.56},
        {"1234.5", 1234.5},
        {"12.345.678", 12345678.0},
        {"12,345,678", 12345678.0},
        {"-0,25", -0.25},
        {"\xE2\x88\x92"
         "7,5",
         -7.5},  // U+2212 minus sign
        {"1,5E+15", 1.5e15},
        {"2E-05", 2e-5},
        {"0", 0.0},
    };
    for (const Case& c : cases) {
        auto value = InvariantNumber::ParseLegacy(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.expected) << c.text;
        // NAN equals nothing, so an empty result fails here instead of passing by chance.
        EXPECT_DOUBLE_EQ(InvariantNumber::ParseStored(c.text).value_or(NAN), c.expected) << c.text;
    }
    for (const char* text : {"", "abc", "1,2x", ",", "1E"}) {
        EXPECT_FALSE(InvariantNumber::ParseLegacy(text).has_value()) << text;
    }
}

TEST(LegacyDateTime, ReadsLocalTextsAtTheGivenOffset) {
    // 2026-01-05 09:00:00 local time at +03:00.
    const WallTime expected = WallTime::FromLocal({2026, 1, 5, 9, 0, 0, 0}, 180);
    // Slashed dates put the month first unless that number exceeds 12; dotted and dashed ones that
    // do not begin with the year put the day first.
    for (const char* text : {"1/5/2026 9:00:00 AM", "01/05/2026 09:00:00", "05.01.2026 09:00:00",
                             "05.01.2026 9:00", "2026-01-05 09:00:00", "2026/01/05 09:00:00",
                             "5-1-2026 09:00:00", "13/01/2026 09:00:00"}) {
        auto parsed = LegacyDateTime::Parse(text, 180);
        ASSERT_TRUE(parsed.has_value()) << text;
        if (std::string(text).rfind("13/", 0) == 0) {
            // 13 cannot be a month, so it is the day: 13 - 5 = 8 days later than the other texts.
            EXPECT_EQ(parsed->unixMs, expected.unixMs + 8LL * 24 * 3600 * 1000) << text;
        } else {
            EXPECT_EQ(*parsed, expected) << text;
        }
    }
    // On the 12-hour clock 12 PM stays 12 and 12 AM becomes 0.
    EXPECT_EQ(LegacyDateTime::Parse("1/5/2026 12:30:00 PM", 0)->Local().hour, 12);
    EXPECT_EQ(LegacyDateTime::Parse("1/5/2026 12:30:00 AM", 0)->Local().hour, 0);
    // Besides malformed text, this holds well-formed dates that do not exist, such as 29 February
    // in a common year.
    for (const char* text :
         {"", "yesterday", "31.02.2026 10:00:00", "1/5/2026 25:00:00", "1/5/2026 9:00:00 XM",
          "2026-01-05T09:00:00", "05.01.0000 09:00:00", "29.02.2025 09:00:00"}) {
        EXPECT_FALSE(LegacyDateTime::Parse(text, 0).has_value()) << text;
    }
}

}  // namespace
}  // namespace vc::engine
