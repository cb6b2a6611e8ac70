#include "game/Utils/ShortScale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/format/Culture.h"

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
    EXPECT_EQ(Short(999.5), "1000");
    EXPECT_EQ(Short(999.4), "999");
    EXPECT_EQ(Short(std::nextafter(1000.0, 0.0)), "1000");
    EXPECT_EQ(Short(1000), "1k");
}

TEST(ShortScale, NegativeValuesAreFlooredTowardMinusInfinity) {
    EXPECT_EQ(Short(-1234.567), "-1.24k");
}

TEST(ShortScale, PrecisionZeroWritesNoDecimalPoint) { EXPECT_EQ(Short(1500, 0), "1k"); }

TEST(ShortScale, HigherStartKeepsWholeNumbers) {
    EXPECT_EQ(Short(123456, 2, 1000000), "123456");
    EXPECT_EQ(Short(1234567, 2, 1000000), "1.23m");
}

TEST(ShortScale, SuffixIndexStopsAtDs) {
    EXPECT_EQ(ShortScale::ShortScaleReference()[100], "ds");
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
