/*
 * Exercises the text stack from font lookup to wrapped lines, mostly with the installed Noto
 * fonts. FontTest loads them once per test and skips when they are missing; the tests then
 * measure, resolve and shape strings, and rasterise glyphs into a local GlyphCache. The last group
 * needs no installed fonts: it covers the order of search folders and the built-in glyphs used
 * when loading fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/SpriteRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRun.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/FontLocator.h"
#include "platform/text/GlyphCache.h"

namespace {

namespace fs = std::filesystem;
using vc::engine::LogCapture;
using vc::platform::FontLibrary;
using vc::platform::FontLocator;
using vc::platform::FontPaths;
using vc::platform::GlyphCache;
using vc::platform::GlyphSource;

// Locates and loads the fonts before each test. A skip in SetUp also keeps the test's body from
// running, so the tests can rely on a loaded library.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        _paths = FontLocator::Locate();
        if (_paths.regular.empty() || _paths.emoji.empty()) {
            GTEST_SKIP() << "Noto fonts are not installed";
        }
        ASSERT_TRUE(_fonts.Load(_paths));
    }
    FontPaths _paths;
    FontLibrary _fonts;
};

TEST_F(FontTest, MeasuringAddsUpAndScalesWithSize) {
    float a = _fonts.Measure("View", 40, false);
    float b = _fonts.Measure("count", 40, false);
    EXPECT_GT(a, 0.0f);
    // Widths add up across the join because the pair "wc" has no noticeable kerning; a pair such
    // as "AV" would break this sum.
    EXPECT_NEAR(_fonts.Measure("Viewcount", 40, false), a + b, 0.01f);
    // Twice the size gives twice the width, and the tolerance doubles with it.
    EXPECT_NEAR(_fonts.Measure("Viewcount", 80, false), 2 * (a + b), 0.02f);
    EXPECT_GT(_fonts.Measure("Viewcount", 40, true), a + b);
    EXPECT_GT(_fonts.LineHeight(40), _fonts.Ascent(40));
}

TEST_F(FontTest, LatinAndCyrillicComeFromNotoSansEmojiFromTheEmojiFont) {
    EXPECT_EQ(_fonts.Resolve(U'Ж', false).source, GlyphSource::Regular);
    EXPECT_EQ(_fonts.Resolve(U'ы', true).source, GlyphSource::Bold);
    // Glyph 0 is the font's "missing glyph" box, so a non-zero index means the letter really
    // exists.
    EXPECT_NE(_fonts.Resolve(U'ы', false).glyph, 0u);
    EXPECT_EQ(_fonts.Resolve(U'\U0001F3B5', false).source, GlyphSource::Emoji);
    // U+FE0F is a variation selector: it only modifies the character before it and has nothing to
    // draw.
    EXPECT_EQ(_fonts.Resolve(0xFE0F, false).source, GlyphSource::None);
    // An emoji's advance is a fixed share of the font size, whatever the emoji font itself says.
    EXPECT_FLOAT_EQ(_fonts.Measure("\U0001F3B5", 40, false), 40 * FontLibrary::kIconAdvanceEm);
}

TEST_F(FontTest, EveryEmojiSpriteIsInTheEmojiFont) {
    vc::engine::SpriteRegistry sprites;
    ASSERT_TRUE(sprites.Load(vc::engine::SpriteRegistry::DefaultPath()));
    for (const std::string& name : sprites.Names()) {
        const auto& def = sprites.Resolve(name);
        if (def.IsEmoji()) {
            // Only the first code point is looked up, so for a longer sequence this shows that its
            // base emoji exists, not the whole combination.
            EXPECT_NE(_fonts.EmojiGlyph(def.codePoints[0]), 0u) << name;
        }
    }
}

TEST_F(FontTest, KerningTightensPairsThatGape) {
    for (const char* pair : {"AV", "Ta", "To", "Yo"}) {
        SCOPED_TRACE(pair);
        std::string text(pair);
        // Measured one letter at a time, the pair gets no kerning; measured together it must come
        // out more than half a unit narrower at size 40.
        float apart = _fonts.Measure(text.substr(0, 1), 40, false) +
                      _fonts.Measure(text.substr(1, 1), 40, false);
        EXPECT_LT(_fonts.Measure(text, 40, false), apart - 0.5f);
    }
}

TEST_F(FontTest, AnEmojiSequenceIsOneGlyph) {
    struct Case {
        const char* what;
        const char* text;
    };
    // These are two, five, two and three code points long. Each must shape to a single glyph,
    // where a lookup per code point would give several.
    for (const Case& c : {Case{"skin tone", "\U0001F44D\U0001F3FD"},
                          Case{"joiner", "\U0001F469\u200D\U0001F469\u200D\U0001F467"},
                          Case{"flag", "\U0001F1F7\U0001F1FA"}, Case{"keycap", "1\uFE0F\u20E3"}}) {
        SCOPED_TRACE(c.what);
        const vc::platform::ShapedText* shaped = _fonts.Shape(c.text, false);
        ASSERT_NE(shaped, nullptr);
        ASSERT_EQ(shaped->glyphs.size(), 1u);
        EXPECT_EQ(shaped->glyphs[0].glyph.source, GlyphSource::Emoji);
        EXPECT_NE(shaped->glyphs[0].glyph.glyph, 0u);
    }
    // Text around an emoji stays in Noto Sans.
    const vc::platform::ShapedText* mixed = _fonts.Shape("Hi \U0001F44B!", true);
    ASSERT_NE(mixed, nullptr);
    // Five glyphs: H, i, space, the emoji and the exclamation mark, which puts the emoji at index
    // 3.
    ASSERT_EQ(mixed->glyphs.size(), 5u);
    EXPECT_EQ(mixed->glyphs[0].glyph.source, GlyphSource::Bold);
    EXPECT_EQ(mixed->glyphs[3].glyph.source, GlyphSource::Emoji);
    EXPECT_EQ(mixed->glyphs[4].glyph.source, GlyphSource::Bold);
}

TEST_F(FontTest, ShapedStringsAreKept) {
    const vc::platform::ShapedText* first = _fonts.Shape("Cozy Corner", false);
    std::size_t cached = _fonts.Shaper().CachedStrings();
    // The same pointer, not just equal contents: the second call returns the stored result, and
    // the number of cached strings stays the same.
    EXPECT_EQ(_fonts.Shape("Cozy Corner", false), first);
    EXPECT_EQ(_fonts.Shaper().CachedStrings(), cached);
}

TEST_F(FontTest, GlyphCacheHitsOnTheSecondLookUp) {
    GlyphCache cache(256, 2);
    auto glyph = _fonts.Resolve(U'A', false);
    const auto* first = _fonts.Rasterize(glyph, 24, cache);
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->region.page, 0);
    EXPECT_GT(first->region.width, 4);
    const auto* second = _fonts.Rasterize(glyph, 24, cache);
    EXPECT_EQ(first, second);
    EXPECT_EQ(cache.Hits(), 1u);
    EXPECT_EQ(cache.Misses(), 1u);
    // One miss, then one hit: 1 / 2 = 0.5. The look-up at size 48 comes after this check and so
    // does not disturb it.
    EXPECT_DOUBLE_EQ(cache.HitRate(), 0.5);
    // Another size is another entry.
    _fonts.Rasterize(glyph, 48, cache);
    EXPECT_EQ(cache.Size(), 2u);
}

TEST_F(FontTest, EmojiAreScaledToTheirBucket) {
    GlyphCache cache(512, 2);
    std::uint32_t glyph = _fonts.EmojiGlyph(U'\U0001F48E');
    ASSERT_NE(glyph, 0u);
    const auto* small = _fonts.RasterizeEmoji(glyph, 30, cache);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(small->color);
    // Asked for size 30, the longer side lands between 30 and 32: never smaller than requested,
    // and at most slightly larger.
    EXPECT_LE(std::max(small->region.width, small->region.height), 32);
    EXPECT_GE(std::max(small->region.width, small->region.height), 30);
}

TEST_F(FontTest, FullAtlasIsStartedAfreshNextFrame) {
    GlyphCache cache(64, 1);
    int stored = 0;
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        // Rasterize returns null once the glyph no longer fits, so the count stops short of the 26
        // letters.
        if (_fonts.Rasterize(_fonts.Resolve(c, false), 40, cache)) {
            ++stored;
        }
    }
    EXPECT_LT(stored, 26);
    // The full cache is emptied here, at the start of a frame, and not in the middle of one.
    // Entries from before are gone, so glyphs must be rasterised again.
    cache.BeginFrame();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Resets(), 1);
    EXPECT_NE(_fonts.Rasterize(_fonts.Resolve(U'A', false), 40, cache), nullptr);
}

TEST_F(FontTest, LayoutWithTheRealMeasurerWrapsRussianText) {
    std::vector<vc::engine::TextRun> runs(1);
    runs[0].text = "Снимай видео и набирай подписчиков";
    runs[0].fontSize = 40;
    vc::engine::TextLayoutOptions options;
    options.box = {300, 400};
    vc::engine::TextLayoutResult result;
    vc::engine::TextLayout::Layout(runs, options, _fonts, result);
    EXPECT_GT(result.lines.size(), 1u);
    for (const auto& line : result.lines) {
        // Half a unit of slack on the 300-wide box allows for rounding in the summed widths.
        EXPECT_LE(line.width, 300.5f);
    }
}

TEST(FontLocatorTest, OverrideFolderComesFirst) {
    fs::path dir = fs::temp_directory_path() / "vc-font-override";
    fs::create_directories(dir);
    auto dirs = FontLocator::SearchDirs(dir.string());
    ASSERT_FALSE(dirs.empty());
    EXPECT_EQ(dirs.front(), dir.string());
    // The folder exists but is empty, and a font that is not found gives an empty path.
    EXPECT_EQ(FontLocator::FindIn({dir.string()}, "NotoSans-Regular.ttf"), "");
    fs::remove_all(dir);
}

TEST(FontLocatorTest, EnvironmentFolderIsSearched) {
    setenv("VIEWCOUNT_FONT_DIR", "/nowhere/fonts", 1);
    auto dirs = FontLocator::SearchDirs();
    // Cleared before the assertions, so that a failing one cannot leave the variable set for later
    // tests.
    unsetenv("VIEWCOUNT_FONT_DIR");
    ASSERT_FALSE(dirs.empty());
    // The folder does not exist, yet it is listed: SearchDirs names candidates without checking
    // them.
    EXPECT_EQ(dirs.front(), "/nowhere/fonts");
}

TEST(BuiltinFontTest, MissingFontsFallBackWithoutCrashing) {
    FontLibrary fonts;
    // Has to exist before Load, whose message it is there to catch.
    LogCapture log;
    EXPECT_FALSE(fonts.Load(FontPaths{}));
    EXPECT_TRUE(log.Contains("not found"));
    EXPECT_FALSE(fonts.HasTextFont());
    EXPECT_GT(fonts.Measure("Hello", 40, false), 0.0f);
    EXPECT_GT(fonts.Measure("Привет", 40, false), 0.0f);
    GlyphCache cache(256, 1);
    auto glyph = fonts.Resolve(U'H', false);
    EXPECT_EQ(glyph.source, GlyphSource::Builtin);
    const auto* entry = fonts.Rasterize(glyph, 32, cache);
    ASSERT_NE(entry, nullptr);
    EXPECT_GT(entry->region.width, 0);
    // The built-in fallback covers Cyrillic as well as Latin, so Russian text still shows.
    EXPECT_NE(fonts.Rasterize(fonts.Resolve(U'Ж', false), 32, cache), nullptr);
}

}  // namespace
