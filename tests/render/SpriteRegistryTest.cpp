/*
 * Checks how sprite names and numeric text indices turn into drawable definitions, both from the
 * shipped table and from small JSON strings. Find answers null for a name that was not loaded,
 * while Resolve hands back a placeholder and logs the gap. A LogCapture collects messages from its
 * construction on, so the place where a test creates one decides what it counts.
 */
#include "engine/assets/SpriteRegistry.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

using vc::engine::LogCapture;
using vc::engine::SpriteKind;
using vc::engine::SpriteRegistry;
using vc::engine::SpriteShape;

TEST(SpriteRegistryTest, ShippedTableHasTheCurrenciesAndTopics) {
    SpriteRegistry sprites;
    LogCapture log;
    ASSERT_TRUE(sprites.Load(SpriteRegistry::DefaultPath()));
    EXPECT_TRUE(log.Messages().empty());
    for (const char* name :
         {"Soft", "Hard", "Subcrisbers", "Subcrisbers_Yellow", "Dollars", "Topic_Music",
          "Topic_Dance", "Topic_Sport", "Room_LivingRoom", "Room_1_Item_1", "panel", "button",
          "circle", "pill", "star", "lock", "check"}) {
        EXPECT_NE(sprites.Find(name), nullptr) << name;
    }
    const auto& hard = sprites.Resolve("Hard");
    EXPECT_EQ(hard.kind, SpriteKind::Emoji);
    EXPECT_EQ(hard.codePoints, U"\U0001F48E");
    EXPECT_EQ(sprites.Resolve("pill").shape, SpriteShape::Pill);
    // The game's texts use <sprite=0> for gems, <sprite=1> for coins, <sprite=3> for subscribers.
    EXPECT_EQ(sprites.NameForIndex(0), "Hard");
    EXPECT_EQ(sprites.NameForIndex(1), "Soft");
    EXPECT_EQ(sprites.NameForIndex(3), "Subcrisbers");
    EXPECT_EQ(sprites.NameForIndex(999), "");
}

TEST(SpriteRegistryTest, VariationSelectorsAreDropped) {
    SpriteRegistry sprites;
    // The JSON value holds U+1F3CB followed by the variation selector U+FE0F. The selector must
    // go, or codePoints would have two elements and differ from the single one expected.
    ASSERT_TRUE(sprites.LoadFromString(R"({"sprites": {"Sport": "🏋️"}})"));
    EXPECT_EQ(sprites.Resolve("Sport").codePoints, U"\U0001F3CB");
}

TEST(SpriteRegistryTest, UnknownNameIsLoggedOnceAndDrawnAsPlaceholder) {
    SpriteRegistry sprites;
    ASSERT_TRUE(sprites.LoadFromString(R"({"sprites": {"a": {"shape": "circle"}}})"));
    LogCapture log;
    EXPECT_TRUE(sprites.Resolve("Nope").placeholder);
    EXPECT_TRUE(sprites.Resolve("Nope").placeholder);
    EXPECT_EQ(log.Count("\"Nope\""), 1);
}

TEST(SpriteRegistryTest, BadEntriesAreNamedAndSkipped) {
    SpriteRegistry sprites;
    LogCapture log;
    // A faulty entry makes the load return false, yet the good one stays usable: a caller must not
    // read false as an empty registry.
    EXPECT_FALSE(sprites.LoadFromString(
        R"({"sprites": {"ok": {"shape": "star", "colors": ["#FF0000", "#00FF00"]},
                        "bad": {"shape": "hexagon"}, "worse": 5},
            "indices": ["ok", "missing"]})",
        "test.json"));
    EXPECT_TRUE(log.Contains("test.json: sprites.bad.shape"));
    EXPECT_TRUE(log.Contains("sprites.worse"));
    // Position 1 of the list names a sprite that is not defined; position 0 keeps its meaning.
    EXPECT_TRUE(log.Contains("indices[1]"));
    ASSERT_NE(sprites.Find("ok"), nullptr);
    // The first of the two colours becomes the top one: #FF0000 is (1, 0, 0) with full alpha.
    EXPECT_EQ(sprites.Find("ok")->top, vc::engine::Color(1, 0, 0, 1));
    EXPECT_EQ(sprites.Find("bad"), nullptr);
    EXPECT_EQ(sprites.NameForIndex(0), "ok");
}

TEST(SpriteRegistryTest, AliasesCopyTheirTarget) {
    SpriteRegistry sprites;
    ASSERT_TRUE(
        sprites.LoadFromString(R"({"sprites": {"Hard": "💎"}, "aliases": {"gem": "Hard"}})"));
    ASSERT_NE(sprites.Find("gem"), nullptr);
    EXPECT_EQ(sprites.Find("gem")->codePoints, U"\U0001F48E");
}

}  // namespace
