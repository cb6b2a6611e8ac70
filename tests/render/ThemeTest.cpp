/*
 * Loads themes from the shipped file and from JSON strings, then reads the entries back by name
 * through getters for the separate groups. Asking for an absent colour or shadow does not fail but
 * gives a neutral value, whereas an invalid entry or broken JSON makes the load itself return
 * false.
 */
#include "engine/assets/Theme.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

using vc::engine::Color;
using vc::engine::LogCapture;
using vc::engine::Theme;

TEST(ThemeTest, ShippedThemeLoadsCleanly) {
    Theme theme;
    LogCapture log;
    ASSERT_TRUE(theme.Load(Theme::DefaultPath()));
    for (const char* name : {"background_top", "background_bottom", "surface", "primary", "text",
                             "text_muted", "letterbox"}) {
        EXPECT_TRUE(theme.HasColor(name)) << name;
    }
    EXPECT_GT(theme.FontSize("title"), theme.FontSize("body"));
    EXPECT_GT(theme.Radius("card"), 0.0f);
    EXPECT_TRUE(theme.Shadow("card").enabled);
    EXPECT_LT(theme.ControlTints().pressed.r, 1.0f);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(ThemeTest, ReadsEveryGroup) {
    Theme theme;
    ASSERT_TRUE(theme.LoadFromString(R"({
        "palette": {"accent": "#FF0000", "glass": {"hex": "#FFFFFF", "alpha": 0.5}},
        "typeScale": {"body": 40}, "radii": {"card": 44}, "spacing": {"m": 24},
        "values": {"fade": 0.25},
        "shadows": {"card": {"color": "#00000080", "offset": [0, -10], "blur": 30}},
        "tints": {"pressed": "#808080"}})"));
    EXPECT_EQ(theme.GetColor("accent"), Color(1, 0, 0, 1));
    // The object form carries alpha separately from the hex colour; the plain string form used for
    // accent is opaque.
    EXPECT_FLOAT_EQ(theme.GetColor("glass").a, 0.5f);
    EXPECT_FLOAT_EQ(theme.FontSize("body"), 40.0f);
    EXPECT_FLOAT_EQ(theme.Radius("card"), 44.0f);
    EXPECT_FLOAT_EQ(theme.Spacing("m"), 24.0f);
    EXPECT_FLOAT_EQ(theme.Value("fade"), 0.25f);
    EXPECT_FLOAT_EQ(theme.Shadow("card").offset.y, -10.0f);
    EXPECT_FLOAT_EQ(theme.Shadow("card").blur, 30.0f);
    // 0x80 is 128, and 128 / 255 = 0.502.
    EXPECT_NEAR(theme.ControlTints().pressed.r, 0.502f, 0.01f);
}

TEST(ThemeTest, MissingNamesAreLoggedOnceWithANeutralValue) {
    Theme theme;
    ASSERT_TRUE(theme.LoadFromString("{}"));
    // Created after the load, so the count below covers just the two lookups, of which the second
    // must add nothing.
    LogCapture log;
    Color c = theme.GetColor("nope");
    theme.GetColor("nope");
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(log.Count("palette.nope"), 1);
    EXPECT_FALSE(theme.Shadow("none").enabled);
}

TEST(ThemeTest, ErrorsNameTheFileAndEntry) {
    Theme theme;
    LogCapture log;
    EXPECT_FALSE(theme.LoadFromString(R"({"palette": {"x": "not a colour"}})", "t.json"));
    EXPECT_TRUE(log.Contains("t.json: palette.x"));
    // Text that is not valid JSON is reported through the return value, not by an exception.
    EXPECT_FALSE(theme.LoadFromString("{broken", "t.json"));
}

}  // namespace
