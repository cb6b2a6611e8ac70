/*
 * Runs a table of room levels through RoomInfoHeader::ProgressText and checks the percent text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/UI/Headers/RoomInfoHeader.h"

namespace vc {
namespace {

TEST(RoomInfoHeader, ProgressTextIsTheFractionInWholePercentTiesToEven) {
    // An exact half goes to the even percent: 3.125 leaves 12.5 and reads 12%, 3.375 leaves 37.5
    // and reads 38%.
    const struct {
        float level;
        const char* text;
    } cases[] = {
        {1.0f, "0%"},
        {2.456f, "46%"},
        {3.125f, "12%"},
        {3.375f, "38%"},
        {1.999f, "100%"},
        {7.5f, "50%"},
        {std::numeric_limits<float>::quiet_NaN(), "0%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoomInfoHeader::ProgressText(c.level), c.text) << c.level;
    }
}

}  // namespace
}  // namespace vc
