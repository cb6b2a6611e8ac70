/*
 * Pins the text that Format produces for composite strings, standard and custom number formats,
 * and cultures. Most tests feed tables of format, argument and expected text to ExpectRows, which
 * formats each row with a single argument. Malformed items come back exactly as written and are
 * reported through the log, which LogCapture lets the tests count. Tests name their culture
 * explicitly, except the one that covers the current culture.
 */
#include "engine/format/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/log/Log.h"

namespace {

using vc::engine::Culture;
using vc::engine::Format;
using vc::engine::FormatArg;
using vc::engine::LogCapture;

const Culture& Invariant() {
    return Culture::Invariant();
}
const Culture& Ru() {
    static const Culture culture = *Culture::Named("ru-RU");
    return culture;
}
const Culture& De() {
    static const Culture culture = *Culture::Named("de-DE");
    return culture;
}

// FormatArg converts implicitly from integers, doubles, booleans and text, so one table can mix
// argument types.
struct Row {
    const char* format;
    FormatArg arg;
    const char* expected;
};

// The argument is always item 0, so a row that refers to {1} exercises a missing argument.
void ExpectRows(const Culture& culture, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        EXPECT_EQ(Format::Composite(culture, row.format, row.arg), row.expected)
            << "format \"" << row.format << "\"";
    }
}

TEST(Format, CompositeItems) {
    EXPECT_EQ(Format::Composite(Invariant(), "{0} + {1} = {2}", 1, 2.5, "three"),
              "1 + 2.5 = three");
    EXPECT_EQ(Format::Composite(Invariant(), "{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format::Composite(Invariant(), "{0:D2}:{1:D2}", 5, 7), "05:07");
    EXPECT_EQ(Format::Composite(Invariant(), "no items"), "no items");
    // Doubled braces are literal and are read from the left: in "{{{0}}}" the first two give "{",
    // then {0} gives 4, and the last two give "}".
    EXPECT_EQ(Format::Composite(Invariant(), "{{0}} {{{0}}} a}}b", 4), "{0} {4} a}b");
    // Spaces around the index and the width are ignored. D2 turns 3 into "03", which is then
    // padded to four characters.
    EXPECT_EQ(Format::Composite(Invariant(), "{ 0 , 4 :D2}|", 3), "  03|");
}

// A positive width pads on the left, a negative one on the right, and a text that is too long is
// never cut. Padding comes after formatting: 2.25 becomes "2.3" under N1 and then gets one space.
// The two Cyrillic letters take four bytes in UTF-8, so counting bytes would add no padding.
TEST(Format, Alignment) {
    ExpectRows(Invariant(), {
                                {"[{0,5}]", 42, "[   42]"},
                                {"[{0,-5}]", 42, "[42   ]"},
                                {"[{0,2}]", 12345, "[12345]"},
                                {"[{0,4:N1}]", 2.25, "[ 2.3]"},
                                {"[{0,4}]", "ОК", "[  ОК]"},  // counted in characters
                            });
}

// The precision of D counts digits without the sign, so -5 under D3 is "-005", and a longer number
// keeps all its digits. N without a precision gives two decimals. The smallest 64-bit value has no
// positive counterpart in its type, so it catches code that simply negates before printing.
TEST(Format, StandardIntegerFormats) {
    ExpectRows(Invariant(),
               {
                   {"{0}", 42, "42"},
                   {"{0}", -7, "-7"},
                   {"{0:D}", -5, "-5"},
                   {"{0:D3}", -5, "-005"},
                   {"{0:d4}", 123456, "123456"},
                   {"{0:N}", 1234567, "1,234,567.00"},
                   {"{0:N0}", -1234567, "-1,234,567"},
                   {"{0:F1}", 12, "12.0"},
                   {"{0:X}", 255, "FF"},
                   {"{0:x4}", 255, "00ff"},
                   {"{0:G}", 1234567, "1234567"},
                   {"{0}", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
                   {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
                   {"{0}", true, "True"},
               });
}

// Halves round away from zero, judged on the decimal digits: 2.675 is stored as slightly less in
// binary, yet must give 2.68. A negative value that rounds to zero loses its sign, as -0.001 does
// under F2. D accepts a double only when it is whole. The case of G also sets the case of the
// exponent letter.
TEST(Format, StandardDoubleFormats) {
    ExpectRows(Invariant(), {
                                {"{0:N}", 1234.5, "1,234.50"},
                                {"{0:N0}", 1234.5, "1,235"},
                                {"{0:N2}", -1234.567, "-1,234.57"},
                                {"{0:N2}", 0.125, "0.13"},
                                {"{0:F}", 3.0, "3.00"},
                                {"{0:F0}", 2.5, "3"},
                                {"{0:F0}", -2.5, "-3"},
                                {"{0:F1}", 2.25, "2.3"},
                                {"{0:F2}", 2.675, "2.68"},
                                {"{0:F2}", -0.001, "0.00"},
                                {"{0:F3}", 1e-10, "0.000"},
                                {"{0:D2}", 7.0, "07"},
                                {"{0:G3}", 1234.5, "1.23E+03"},
                                {"{0:g2}", 0.000012345, "1.2e-05"},
                            });
}

TEST(Format, GeneralDoubleFormIsUpToFifteenDigits) {
    ExpectRows(Invariant(), {
                                {"{0}", 0.1 + 0.2, "0.3"},
                                {"{0}", 1.0 / 3.0, "0.333333333333333"},
                                {"{0}", 2.0 / 3.0, "0.666666666666667"},
                                {"{0}", 1.5, "1.5"},
                                {"{0}", 100.0, "100"},
                                {"{0}", 123456789012345.0, "123456789012345"},
                                {"{0}", 1e15, "1E+15"},
                                {"{0}", 1.5e300, "1.5E+300"},
                                {"{0}", 0.0001, "0.0001"},
                                {"{0}", 0.00001, "1E-05"},
                                {"{0}", -0.0, "0"},
                                {"{0}", 0.1f, "0.1"},
                                {"{0}", std::nan(""), "NaN"},
                                {"{0}", std::numeric_limits<double>::infinity(), "Infinity"},
                            });
    EXPECT_EQ(Format::Composite(Ru(), "{0}", 1.5), "1,5");
    // Infinity is also written by culture: a symbol here, a word in the invariant culture.
    EXPECT_EQ(Format::Composite(Ru(), "{0}", -std::numeric_limits<double>::infinity()), "-\u221E");
}

// A comma between digit places turns on grouping, while commas after the last digit place each
// divide by 1000: "#,#," takes 1234567 to 1234.567, which rounds to 1235 and prints "1,235". A
// percent sign multiplies by 100, so 0.256 becomes 25.6 and then "26%".
TEST(Format, CustomPatterns) {
    // "#" prints nothing for a missing digit, so zero gives an empty text, and so does -0.4 once
    // it has rounded to zero. Integer digits fill the places from the right with literals kept
    // between them, as in the telephone row. Quotes or a backslash make "#" a literal.
    ExpectRows(Invariant(), {
                                {"{0:#,#.##}", 1234.5678, "1,234.57"},
                                {"{0:#,#.##}", 1000.0, "1,000"},
                                {"{0:#,#.}", 1234567.0, "1,234,567"},
                                {"{0:#}", 0.0, ""},
                                {"{0:#}", 0.4, ""},
                                {"{0:#}", 0.5, "1"},
                                {"{0:#}", -0.4, ""},
                                {"{0:#}", 999.99, "1000"},
                                {"{0:#}", 1234567.0, "1234567"},
                                {"{0:0}", 0.0, "0"},
                                {"{0:0.00}", 0.5, "0.50"},
                                {"{0:#.##}", 0.5, ".5"},
                                {"{0:00.0}", 1.23, "01.2"},
                                {"{0:0.0#}", 1.234, "1.23"},
                                {"{0:#0.0#}", 1.5, "1.5"},
                                {"{0:#,##0}", 1234567, "1,234,567"},
                                {"{0:#,##0}", -1234567, "-1,234,567"},
                                {"{0:#,#,}", 1234567, "1,235"},
                                {"{0:0,,}", 2500000000.0, "2500"},
                                {"{0:0%}", 0.256, "26%"},
                                {"{0:(###) ###-####}", 1234567890, "(123) 456-7890"},
                                {"{0:x #}", 5, "x 5"},
                                {"{0:'#'0}", 5, "#5"},
                                {"{0:\\#0}", 5, "#5"},
                                {"{0:.##}", 12.345, "12.35"},
                                {"{0:000}", -7, "-007"},
                            });
}

// The sections serve positive, negative and zero values in that order. The negative section gets
// the value without its sign, so "(#)" gives "(5)". An empty one falls back to the first section,
// which does add the minus. The choice follows rounding: 0.01 under "#.#" rounds to zero and takes
// the third section.
TEST(Format, CustomSections) {
    ExpectRows(Invariant(), {
                                {"{0:#;(#);zero}", 5, "5"},
                                {"{0:#;(#);zero}", -5, "(5)"},
                                {"{0:#;(#);zero}", 0, "zero"},
                                {"{0:#.#;(#.#);zero}", 0.01, "zero"},
                                {"{0:#;;zero}", -5, "-5"},
                                {"{0:0.0;minus 0.0}", -1.25, "minus 1.3"},
                            });
}

TEST(Format, CultureSeparators) {
    EXPECT_EQ(Format::Composite(Ru(), "{0:N2}", 1234.5), "1\u00A0234,50");
    EXPECT_EQ(Format::Composite(De(), "{0:N2}", 1234.5), "1.234,50");
    EXPECT_EQ(Format::Composite(De(), "{0:#,#.##}", 1234567.891), "1.234.567,89");
    EXPECT_EQ(Format::Composite(Ru(), "{0:F1}", -0.25), "-0,3");
    EXPECT_EQ(Format::Number(1234.5, "#,#.#", Ru()), "1\u00A0234,5");
}

// Number and Value take the bare format, without braces or an index.
TEST(Format, NumberFormatsOneValue) {
    EXPECT_EQ(Format::Number(1234.5678, "#,#.##", Invariant()), "1,234.57");
    EXPECT_EQ(Format::Number(2.5, "", Invariant()), "2.5");
    EXPECT_EQ(Format::Number(2.5, "N1", De()), "2,5");
    EXPECT_EQ(Format::Value(FormatArg(12), "D3", Invariant()), "012");
}

TEST(Format, TextsIgnoreTheFormat) {
    EXPECT_EQ(Format::Composite(Invariant(), "{0:N2}", "abc"), "abc");
    EXPECT_EQ(Format::Composite(Invariant(), "{0:#,#}", std::string("x")), "x");
}

TEST(Format, UsesTheCurrentCultureWhenNoneIsGiven) {
    // The current culture is shared by the whole process. The check below does not abort on
    // failure, so the restore is still reached.
    Culture saved = Culture::Current();
    Culture::SetCurrent(De());
    EXPECT_EQ(Format::Composite("{0:N1}", 1234.5), "1.234,5");
    Culture::SetCurrent(saved);
}

// Only the faulty item stays as written; the rest of the string is still formatted, so "{1} and
// {0}" with one argument gives "{1} and 1". D rejects 1.5 although it accepts 7.0. Oversized
// indexes, widths and precisions are refused as well.
TEST(Format, MalformedItemsAreLeftAsWritten) {
    LogCapture log;
    ExpectRows(Invariant(), {
                                {"a {0", 1, "a {0"},
                                {"a {x} b", 1, "a {x} b"},
                                {"{1} and {0}", 1, "{1} and 1"},
                                {"a } b", 1, "a } b"},
                                {"{0:Q2}", 1, "{0:Q2}"},
                                {"{0:D2}", 1.5, "{0:D2}"},
                                {"{0:X}", 2.5, "{0:X}"},
                                {"{0,}", 1, "{0,}"},
                                {"{0,-}", 1, "{0,-}"},
                                {"{0:N{1}}", 1, "{0:N{1}}"},
                                {"{-1}", 1, "{-1}"},
                                {"{99999999999999999999}", 1, "{99999999999999999999}"},
                                {"{0,99999999}", 1, "{0,99999999}"},
                                {"{0:N999}", 1, "{0:N999}"},
                                {"{", 1, "{"},
                                {"}", 1, "}"},
                                {"{0:0.0", 1, "{0:0.0"},
                            });
    // A lower bound, so the test does not demand one message per row.
    EXPECT_GE(log.Count("Format:"), 10);
}

TEST(Format, MalformedFormatIsLoggedOnce) {
    LogCapture log;
    // The argument changes on each pass but the format does not, which shows that messages are
    // limited per format text.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Format::Composite(Invariant(), "once {7} only", i), "once {7} only");
    }
    EXPECT_EQ(log.Count("once {7} only"), 1);
}

TEST(Format, OddPatternsNeverCrash) {
    const char* patterns[] = {"'",   "\"abc", "\\", ";;;", ";",        "%%%",          "0.0.0",
                              ",,,", ".",     "#,", ",#",  "\xE2\x80", "\xE2\x80\xB0", "E+0",
                              "0;",  "#'x"};
    const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, 1e300, -1e-300, 123456.789};
    for (const char* pattern : patterns) {
        for (double value : values) {
            std::string text = Format::Number(value, pattern, Invariant());
            // 1e300 written out in full takes 301 digits, so the limit leaves room for that but
            // still catches runaway output.
            EXPECT_LT(text.size(), 400u) << pattern;
        }
    }
    // The per mille sign multiplies by 1000.
    EXPECT_EQ(Format::Number(0.5, "0\u2030", Invariant()), "500\u2030");
    // A quote left open runs to the end of the pattern.
    EXPECT_EQ(Format::Number(5, "0 'abc", Invariant()), "5 abc");
}

}  // namespace
