/*
 * Turns hand-made draw lists into vertices and batches and checks the numbers that come out,
 * without creating a window. A test fills the list with commands, calls Build and reads the
 * batcher: there are four vertices per quad, so quad n starts at vertex 4n, and a change of clip
 * starts a new batch. The fixture shares its fonts, glyph cache and sprites with the tessellator,
 * which sees what SetUp loads into them later.
 */
#include "platform/gl/UiTessellator.h"

#include <gtest/gtest.h>

#include "engine/assets/SpriteRegistry.h"
#include "engine/ui/RichText.h"
#include "platform/gl/QuadBatcher.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/FontLocator.h"
#include "platform/text/GlyphCache.h"

namespace {

using vc::engine::Color;
using vc::engine::DrawCommandType;
using vc::engine::DrawList;
using vc::engine::Rect;
using vc::platform::QuadBatcher;
using vc::platform::QuadKind;
using vc::platform::UiTessellator;

class TessellatorTest : public ::testing::Test {
protected:
    // At 1080 by 1920 one canvas unit is one pixel, so the tests can compare vertex positions with
    // command rectangles directly. The font load is not asserted, as text still draws with the
    // built-in font.
    void SetUp() override {
        _fonts.Load(vc::platform::FontLocator::Locate());
        ASSERT_TRUE(_sprites.Load(vc::engine::SpriteRegistry::DefaultPath()));
        _tessellator.SetFramebuffer(1080, 1920);
        _list.Clear();
    }

    // Parses rich text and appends one Text command with its runs. The command stores just the
    // first run's index and a count, so the runs have to be added back to back, with no other
    // AddRun in between.
    void AddText(const Rect& r, std::string_view rich, float size = 40) {
        std::vector<vc::engine::TextRun> runs;
        vc::engine::RichText::Parse(rich, {size, Color::Black(), false}, runs);
        auto& c = _list.Add(DrawCommandType::Text);
        c.rect = r;
        c.fontSize = size;
        c.runCount = static_cast<std::uint32_t>(runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            auto index = _list.AddRun(runs[i]);
            if (i == 0) {
                c.firstRun = index;
            }
        }
    }

    int Count(QuadKind kind) const {
        int n = 0;
        const auto& v = _batcher.Vertices();
        for (std::size_t i = 0; i < v.size(); i += 4) {
            n += static_cast<int>(v[i].kind) == static_cast<int>(kind);
        }
        return n;
    }

    vc::platform::FontLibrary _fonts;
    vc::platform::GlyphCache _cache{512, 2};
    vc::engine::SpriteRegistry _sprites;
    // Built from the three members above, so it has to stay declared after them: members are
    // constructed in declaration order and destroyed in reverse.
    UiTessellator _tessellator{_fonts, _cache, &_sprites};
    QuadBatcher _batcher;
    DrawList _list;
};

TEST_F(TessellatorTest, RoundedRectWithShadowIsTwoQuadsInPixels) {
    auto& c = _list.Add(DrawCommandType::RoundedRect);
    c.rect = {100, 200, 300, 100};
    c.cornerRadius = 500;  // clamped to half the height
    c.shadow.enabled = true;
    _tessellator.Build(_list, _batcher);
    ASSERT_EQ(_batcher.QuadCount(), 2u);
    EXPECT_EQ(Count(QuadKind::Shadow), 1);
    // Vertex 4 opens the second quad. The shadow takes vertices 0 to 3, as it must be drawn
    // beneath the shape.
    const auto& shape = _batcher.Vertices()[4];
    EXPECT_FLOAT_EQ(shape.x, 100.0f);
    EXPECT_FLOAT_EQ(shape.y, 200.0f);
    EXPECT_FLOAT_EQ(shape.radius, 50.0f);
    EXPECT_EQ(_batcher.Batches().size(), 1u);
}

TEST_F(TessellatorTest, WideFramebufferLetterboxesTheCanvas) {
    _tessellator.SetFramebuffer(800, 600);
    auto canvas = _tessellator.CanvasRect();
    EXPECT_EQ(canvas.height, 600);
    // The scale is 600 / 1920 = 0.3125, so the canvas is 1080 × 0.3125 = 337.5 pixels wide, with
    // 231.25 left on each side. The tolerance of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(canvas.width, 337, 1);
    EXPECT_NEAR(canvas.x, (800 - 337.5) / 2, 1);
    auto& c = _list.Add(DrawCommandType::RoundedRect);
    c.rect = {0, 0, 1080, 1920};
    _tessellator.Build(_list, _batcher);
    ASSERT_EQ(_batcher.QuadCount(), 1u);
    EXPECT_NEAR(_batcher.Vertices()[0].x, canvas.x, 1.0f);
    EXPECT_EQ(_batcher.Batches()[0].clip, canvas);
}

TEST_F(TessellatorTest, ClipsMakeBatchesAndCullWhatIsOutside) {
    for (int i = 0; i < 3; ++i) {
        _list.Add(DrawCommandType::RoundedRect).rect = {i * 10.0f, 0, 5, 5};
    }
    _list.Add(DrawCommandType::PushClip).rect = {0, 1000, 500, 500};
    _list.Add(DrawCommandType::RoundedRect).rect = {10, 1010, 50, 50};   // inside
    _list.Add(DrawCommandType::RoundedRect).rect = {600, 1010, 50, 50};  // outside: culled
    _list.Add(DrawCommandType::PopClip);
    _list.Add(DrawCommandType::RoundedRect).rect = {600, 10, 50, 50};
    _tessellator.Build(_list, _batcher);
    // Six rectangles go in and one is culled: 3 + 1 + 1 remain. The last quad gets its own batch
    // although its clip equals that of the first three, because merging them would change the
    // drawing order.
    EXPECT_EQ(_batcher.QuadCount(), 5u);
    ASSERT_EQ(_batcher.Batches().size(), 3u);
    EXPECT_EQ(_batcher.Batches()[0].quadCount, 3u);
    EXPECT_EQ(_batcher.Batches()[1].clip, (vc::platform::PixelRect{0, 1000, 500, 500}));
    EXPECT_EQ(_batcher.Batches()[2].clip, _tessellator.CanvasRect());
}

TEST_F(TessellatorTest, TextBecomesGlyphQuadsWithInlineSprites) {
    AddText({0, 0, 1000, 100}, "Hi <sprite name=Hard> Ж");
    _tessellator.Build(_list, _batcher);
    EXPECT_EQ(Count(QuadKind::Glyph), 3);
    // The emoji is an Image with the emoji font and a disc, a Shape, without it, so the two kinds
    // are counted together. Spaces produce no quads: the three glyphs are H, i and Ж.
    int icons = Count(QuadKind::Image) + Count(QuadKind::Shape);
    EXPECT_EQ(icons, 1);
    // Glyphs and emoji share one batch: they sample different texture units.
    EXPECT_EQ(_batcher.Batches().size(), 1u);
}

TEST_F(TessellatorTest, SpritesResolveToShapesIconsAndEmoji) {
    auto add = [&](const char* name) {
        auto& c = _list.Add(DrawCommandType::Image);
        c.rect = {100, 100, 200, 200};
        c.sprite = _list.AddString(name);
    };
    add("pill");         // drawn as a shape
    add("star");         // rasterised icon
    add("Topic_Music");  // emoji (or a disc without the emoji font)
    _tessellator.Build(_list, _batcher);
    ASSERT_EQ(_batcher.QuadCount(), 3u);
    const auto& v = _batcher.Vertices();
    EXPECT_EQ(static_cast<int>(v[0].kind), static_cast<int>(QuadKind::Shape));
    EXPECT_FLOAT_EQ(v[0].radius, 100.0f);
    EXPECT_EQ(static_cast<int>(v[4].kind), static_cast<int>(QuadKind::Image));
}

TEST_F(TessellatorTest, SteadyFrameHitsTheGlyphCache) {
    AddText({0, 0, 1000, 100}, "Steady text <sprite name=Soft> 12.5K");
    _tessellator.Build(_list, _batcher);
    // Zeroes the counters but keeps the entries the first Build stored; otherwise the first
    // frame's misses would still be counted.
    _cache.ResetStats();
    _tessellator.Build(_list, _batcher);
    EXPECT_GT(_cache.Hits(), 0u);
    EXPECT_EQ(_cache.Misses(), 0u);
    EXPECT_DOUBLE_EQ(_cache.HitRate(), 1.0);
}

TEST_F(TessellatorTest, FillsAndRotationReachTheVertices) {
    auto& c = _list.Add(DrawCommandType::Image);
    c.rect = {100, 100, 200, 200};
    c.sprite = _list.AddString("circle");
    c.fill = {vc::engine::ImageFillMethod::Radial360, 2, false, 0.25f};
    c.rotation = 90.0f;
    _tessellator.Build(_list, _batcher);
    ASSERT_EQ(_batcher.QuadCount(), 1u);
    const auto& v = _batcher.Vertices()[0];
    EXPECT_FLOAT_EQ(v.fillMethod, 3.0f);
    // Origin 2 with clockwise off arrives as 6, both packed into one number.
    EXPECT_FLOAT_EQ(v.fillOrigin, 6.0f);  // Top, counter-clockwise
    EXPECT_FLOAT_EQ(v.fillAmount, 0.25f);
    // Turned a quarter about the centre (200, 200): the bottom-left corner goes bottom-right.
    EXPECT_NEAR(v.x, 300.0f, 0.01f);
    EXPECT_NEAR(v.y, 100.0f, 0.01f);
    // The local offset stays unrotated: the corner starts at x = 100, which is 100 left of the
    // centre, and keeps -100 after its position has moved.
    EXPECT_FLOAT_EQ(v.localX, -100.0f);
}

}  // namespace

namespace {

TEST(TessellatorFallbackTest, WithoutFontsEmojiBecomeDiscsAndTextStillDraws) {
    vc::platform::FontLibrary fonts;
    fonts.Load({});  // nothing found: built-in font, no emoji
    vc::platform::GlyphCache cache(256, 1);
    vc::engine::SpriteRegistry sprites;
    ASSERT_TRUE(sprites.Load(vc::engine::SpriteRegistry::DefaultPath()));
    UiTessellator tessellator(fonts, cache, &sprites);
    tessellator.SetFramebuffer(540, 960);
    DrawList list;
    list.Clear();
    auto& image = list.Add(DrawCommandType::Image);
    image.rect = {100, 100, 200, 200};
    image.sprite = list.AddString("Hard");
    vc::engine::TextRun run;
    run.text = "OK";
    auto& text = list.Add(DrawCommandType::Text);
    text.rect = {0, 500, 1000, 100};
    text.firstRun = list.AddRun(run);
    text.runCount = 1;
    QuadBatcher batcher;
    tessellator.Build(list, batcher);
    // One disc for the sprite and one glyph each for O and K; the text quads start at vertex 4.
    ASSERT_EQ(batcher.QuadCount(), 3u);
    EXPECT_EQ(static_cast<int>(batcher.Vertices()[0].kind), static_cast<int>(QuadKind::Shape));
    EXPECT_EQ(static_cast<int>(batcher.Vertices()[4].kind), static_cast<int>(QuadKind::Glyph));
}

}  // namespace
