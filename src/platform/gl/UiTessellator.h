#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/ReferenceViewport.h"
#include "engine/ui/TextLayout.h"
#include "platform/gl/QuadBatcher.h"
#include "platform/text/GlyphBitmap.h"

namespace vc::platform {

class FontLibrary;
class GlyphCache;
struct GlyphEntry;
struct ResolvedGlyph;

// Turns a DrawList (reference units) into framebuffer quads: rounded rectangles and their
// shadows, sprites (generated shapes, icons and emoji) with fills and uv rectangles, laid-out
// text with inline sprites, and scissor clips. No GL here, so it runs in tests without a
// context.
class UiTessellator {
public:
    UiTessellator(const FontLibrary& fonts, GlyphCache& cache,
                  const engine::SpriteRegistry* sprites);

    // The framebuffer size; the 9:16 canvas is letterboxed inside it.
    void SetFramebuffer(int width, int height);
    const engine::ReferenceViewport& Viewport() const { return _viewport; }
    // The canvas in framebuffer pixels (y up).
    PixelRect CanvasRect() const { return _canvas; }

    void Build(const engine::DrawList& list, QuadBatcher& out);
    // After Build: the pixels each command of the list covered (empty for clips and for what
    // was culled), in the list's order.
    const std::vector<PixelRect>& CommandBounds() const { return _bounds; }

private:
    struct Quad;
    // What the glyphs of one run share.
    struct GlyphStyle {
        const engine::TextRun* run = nullptr;
        int pixelSize = 1;
        float baselinePx = 0.0f;
        std::uint32_t color = 0;
    };

    void RoundedRect(const engine::DrawCommand& c, QuadBatcher& out);
    void Image(const engine::DrawCommand& c, std::string_view sprite, QuadBatcher& out);
    void Text(const engine::DrawList& list, const engine::DrawCommand& c, QuadBatcher& out);
    void Shadow(const engine::DrawCommand& c, float radiusPx, QuadBatcher& out);
    // A sprite centred at (cx, cy) in pixels, `size` pixels high, for inline text icons.
    void InlineSprite(std::string_view name, float cx, float cy, float size, float alpha,
                      const Quad& frame, QuadBatcher& out);
    void GlyphRun(const engine::TextRun& run, std::string_view text, float penX, float baseline,
                  const Quad& frame, QuadBatcher& out);
    // One glyph with its pen position (reference units) and a shaping raise in pixels.
    void Glyph(const ResolvedGlyph& glyph, float penX, float baseline, float raisePx,
               const GlyphStyle& style, const Quad& frame, QuadBatcher& out);
    void Emit(const Quad& q, QuadBatcher& out);
    void AddBounds(float minX, float minY, float maxX, float maxY, const QuadBatcher& out);

    const GlyphEntry* Icon(const engine::SpriteDef& def, int pixels);
    const GlyphEntry* Picture(std::string_view sprite, int pixels);
    const GlyphEntry* EmojiEntry(const engine::SpriteDef& def, int pixels);

    float X(float reference) const { return _originX + reference * _scale; }
    float Y(float reference) const { return _originY + reference * _scale; }

    const FontLibrary& _fonts;
    GlyphCache& _cache;
    const engine::SpriteRegistry* _sprites;
    engine::SpriteRegistry _fallbackSprites;
    engine::ReferenceViewport _viewport;
    PixelRect _canvas;
    float _scale = 1.0f;
    float _originX = 0.0f;
    float _originY = 0.0f;
    int _framebufferHeight = 0;
    engine::TextLayoutResult _layout;
    std::vector<PixelRect> _bounds;
    std::size_t _command = 0;
    GlyphBitmap _scratch;
};

}  // namespace vc::platform
