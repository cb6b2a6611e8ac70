#pragma once

#include <cstdint>

#include "engine/assets/SpriteRegistry.h"
#include "platform/text/GlyphBitmap.h"

namespace vc::platform {

// Draws the small icon shapes of the sprite table (star, heart, lock, check, person...) into
// premultiplied RGBA bitmaps with distance fields, so they are crisp at the size asked for.
// Rect, Circle and Pill are not icons: the renderer draws those directly at any size.
struct ShapeRasterizer {
    static bool IsIcon(engine::SpriteShape shape);
    // Icons drawn on a round badge (check, cross, plus, play, person).
    static bool IsDisc(engine::SpriteShape shape);
    static void Rasterize(const engine::SpriteDef& sprite, int size, GlyphBitmap& out);
    // Identifies the icon's look (shape and colours) for the glyph cache.
    static std::uint32_t Fingerprint(const engine::SpriteDef& sprite);
};

}  // namespace vc::platform
