/*
 * Pins down how large numbers are shortened to text such as "1.23k", with its rounding, suffixes
 * and culture separators. Fixed examples come first, then a plain reference version of the
 * algorithm is compared with the real one over 20000 generated values. The last tests cover odd
 * inputs, the overloads that take the current culture, and the suffix table.
 */
#include "game/Utils/ShortScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/format/Culture.h"
#include "engine/format/Format.h"

namespace {

using vc::ShortScale;
using vc::ShortScaleData;
using vc::engine::Culture;

const Culture& EnUs() {
    static const Culture culture = *Culture::Named("en-US");
    return culture;
}

std::string Short(double value, int precision = 2, double start = 1000) {
    return ShortScale::ParseDouble(value, precision, start, EnUs());
}

struct Example {
    double value;
    const char* text;
};

TEST(ShortScale, WorkedExamples) {
    // Scaled values are floored, not rounded: 999999 becomes 999.999, then floor(99999.9) / 100
    // gives 999.99. Below 1000 the text is a whole number. 0.004 floors to 0 at two decimals, and
    // the "#" pattern writes nothing for zero, while an exact 0 is answered earlier with "0".
    const Example examples[] = {
        {0, "0"},
        {12.34, "12"},
        {999.999, "1000"},
        {1000, "1k"},
        {1234.5678, "1.23k"},
        {12345.678, "12.34k"},
        {999999, "999.99k"},
        {1000000, "1m"},
        {1234567890, "1.23b"},
        {1.5e15, "1.5aa"},
        {-2500, "-2.5k"},
        {0.004, ""},
    };
    for (const Example& e : examples) {
        EXPECT_EQ(Short(e.value), e.text) << "value " << e.value;
    }
}

TEST(ShortScale, ValuesJustBelowAThousandShowAThousandWithoutSuffix) {
    // The choice of suffix looks at the value before rounding. 999.5 is below 1000, so it gets no
    // suffix, and the whole number pattern then rounds it up to 1000.
    EXPECT_EQ(Short(999.5), "1000");
    EXPECT_EQ(Short(999.4), "999");
    EXPECT_EQ(Short(std::nextafter(1000.0, 0.0)), "1000");
    EXPECT_EQ(Short(1000), "1k");
}

TEST(ShortScale, NegativeValuesAreFlooredTowardMinusInfinity) {
    // The sign is applied before the floor: -1.234567 * 100 is -123.4567, which floors to -124 and
    // gives -1.24.
    EXPECT_EQ(Short(-1234.567), "-1.24k");
}

TEST(ShortScale, PrecisionZeroWritesNoDecimalPoint) {
    EXPECT_EQ(Short(1500, 0), "1k");
}

TEST(ShortScale, HigherStartKeepsWholeNumbers) {
    // The start only decides when shortening begins; above it the value is still divided by 1000
    // step by step, so 1234567 ends at 1.23 with "m".
    EXPECT_EQ(Short(123456, 2, 1000000), "123456");
    EXPECT_EQ(Short(1234567, 2, 1000000), "1.23m");
}

TEST(ShortScale, SuffixIndexStopsAtDs) {
    EXPECT_EQ(ShortScale::ShortScaleReference()[100], "ds");
    // Scaling stops after 101 divisions by 1000, which leaves about 10000 here. The number in
    // front of the suffix can therefore exceed 999 and needs a group separator.
    std::string text = Short(1e307);
    EXPECT_EQ(text.substr(text.size() - 2), "ds") << text;
    EXPECT_NE(text.find(','), std::string::npos) << text;
}

TEST(ShortScale, UsesTheCultureSeparators) {
    const Culture ru = *Culture::Named("ru-RU");
    EXPECT_EQ(ShortScale::ParseDouble(1234.5678, 2, 1000, ru), "1,23k");
}

TEST(ShortScale, SplitGivesNumberAndSuffix) {
    EXPECT_EQ(ShortScale::ParseDoubleSplit(1234.5678, 2, 1000, EnUs()),
              (ShortScaleData{"1.23", "k"}));
    ShortScaleData data;
    ShortScale::ParseDoubleSplit(12.34, 2, 1000, data, EnUs());
    EXPECT_EQ(data, (ShortScaleData{"12", ""}));
}

}  // namespace

namespace {

// The algorithm written out with the general formatter; the fast path must agree with it.
std::string Reference(double value, int precision, double start, const Culture& culture) {
    // NaN has to leave here: it fails both comparisons below and the loop condition, so the suffix
    // index would stay at -1.
    if (value == 0.0 || std::isnan(value)) {
        return "0";
    }
    double sign = value < 0 ? -1.0 : 1.0;
    double v = std::fabs(value);
    // A float holds powers of ten exactly up to 10^10. At precision 11, which the random test
    // reaches, the narrowing changes the factor, so it is part of the expected result.
    double m = static_cast<float>(std::pow(10.0, precision));
    // Past this check v is at least 1000, so the loop runs at least once and the index is valid.
    if (v < 1000 || v < start) {
        return vc::engine::Format::Number(std::floor(sign * v * m) / m, "#", culture);
    }
    int i = -1;
    // For 1234567 the first pass gives 1234.567 with index 0 and the second 1.234567 with index 1,
    // which is "m".
    while (i < 100 && v >= 1000) {
        ++i;
        v *= 0.001;
    }
    // The precision is clamped because a negative count cannot be used as a string length. The "#"
    // places drop trailing zeros, so 2.5 is not written as 2.50.
    return vc::engine::Format::Number(std::floor(sign * v * m) / m,
                                      "#,#." + std::string(std::max(precision, 0), '#'), culture) +
           ShortScale::ShortScaleReference()[i];
}

TEST(ShortScale, AgreesWithTheGeneralFormatter) {
    const Culture ru = *Culture::Named("ru-RU");
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-3.0, 308.0);
    for (int n = 0; n < 20000; ++n) {
        double value = std::pow(10.0, exponent(random)) * ((n % 3 == 0) ? -1.0 : 1.0);
        // Every fifth value is rounded to three decimals, which for moderate sizes puts scaled
        // products on or beside whole numbers, where the floor is most sensitive.
        if (n % 5 == 0) {
            value = std::round(value * 1000.0) / 1000.0;
        }
        int precision = n % 12;
        double start = (n % 7 == 0) ? 1e6 : 1000.0;
        const Culture& culture = (n % 2 == 0) ? EnUs() : ru;
        ASSERT_EQ(ShortScale::ParseDouble(value, precision, start, culture),
                  Reference(value, precision, start, culture))
            << "value " << value << " precision " << precision << " start " << start;
    }
}

TEST(ShortScale, UnusualInputsStayReadable) {
    EXPECT_EQ(Short(std::nan("")), "0");
    EXPECT_EQ(Short(-0.0), "0");
    EXPECT_EQ(Short(1234.5678, 3), "1.234k");
    EXPECT_EQ(Short(1234.5678, 12), "1.2345678k");
    // The factor is 0.1 here: 12.345 * 0.1 floors to 1, and dividing by 0.1 gives 10.
    EXPECT_EQ(Short(12345, -1), "10k");  // whole tens
    EXPECT_EQ(Short(1.5, 1, 0), "2");
    // Infinity never drops below 1000, so only the index limit ends the scaling, at "ds".
    EXPECT_EQ(Short(std::numeric_limits<double>::infinity()), "\u221Eds");
    EXPECT_EQ(Short(std::numeric_limits<double>::max()), "179,769.31ds");
}

TEST(ShortScale, PrecisionByReferenceIsNotChanged) {
    // The overloads used below read the process-wide culture. The checks are EXPECT and not
    // ASSERT, so a failed one still reaches the line that restores it.
    vc::engine::Culture saved = Culture::Current();
    Culture::SetCurrent(EnUs());
    int precision = 2;
    EXPECT_EQ(ShortScale::ParseDouble(1234.5678, precision, 1000), "1.23k");
    EXPECT_EQ(precision, 2);
    EXPECT_EQ(ShortScale::ParseDouble(1234.5678, 1, 1000), "1.2k");
    EXPECT_EQ(ShortScale::ParseDoubleSplit(2500, 2, 1000), (ShortScaleData{"2.5", "k"}));
    Culture::SetCurrent(saved);
}

TEST(ShortScale, ReferenceTable) {
    const auto& table = ShortScale::ShortScaleReference();
    // From index 4 on the suffix is a pair of letters counted in base 26. Index 100 is 96 past
    // "aa", and 96 = 3 * 26 + 18, which gives "d" and "s".
    const std::pair<int, const char*> rows[] = {{0, "k"},   {1, "m"},   {2, "b"},   {3, "tr"},
                                                {4, "aa"},  {29, "az"}, {30, "ba"}, {55, "bz"},
                                                {56, "ca"}, {81, "cz"}, {82, "da"}, {100, "ds"}};
    for (const auto& [index, suffix] : rows) {
        EXPECT_EQ(table[index], suffix) << index;
    }
    EXPECT_EQ(&table, &ShortScale::ShortScaleReference());
}

}  // namespace
