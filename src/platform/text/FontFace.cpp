/*
 * Wraps one FreeType face: opens it, looks up glyphs, measures them in em units and renders them
 * to bitmaps. Open decides between a scalable text face and a fixed-size colour face, and that
 * choice settles which of the two rasterize methods will work. The const methods still write to
 * the look-up caches and to the face's current size, so a face shared between threads would need a
 * lock around them.
 */
#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"

namespace vc::platform {

namespace Log = engine::Log;

// Must run before the FreeType library is shut down, as that frees the faces still open.
FontFace::~FontFace() {
    if (_face) {
        FT_Done_Face(_face);
    }
}

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || !face) {
        Log::Error("Fonts: cannot open " + path);
        return nullptr;
    }
    std::unique_ptr<FontFace> result(new FontFace());
    result->_path = path;
    result->_face = face;
    // A face without scalable outlines may report 0 here; 1 keeps the divisions below valid.
    result->_unitsPerEm = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1.0f;
    if (FT_HAS_COLOR(face) && face->num_fixed_sizes > 0 && !FT_IS_SCALABLE(face)) {
        // Bitmap-only colour font: select its one strike; metrics then come in strike pixels.
        if (FT_Select_Size(face, 0) != 0) {
            Log::Error("Fonts: cannot select the bitmap strike of " + path);
            // `result` already owns the face, so returning releases it.
            return nullptr;
        }
        result->_colorBitmap = true;
        // The strike's metrics are in 1/64 pixel: an ascender of 5120 is 80 pixels, or 0.8 em at
        // 100 pixels per em.
        result->_strikePpem = std::max(1, static_cast<int>(face->size->metrics.y_ppem));
        float ppem = static_cast<float>(result->_strikePpem);
        result->_ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f / ppem;
        result->_descender = static_cast<float>(face->size->metrics.descender) / 64.0f / ppem;
        result->_fallbackAdvance = 1.2f;
    } else {
        result->_ascender = static_cast<float>(face->ascender) / result->_unitsPerEm;
        result->_descender = static_cast<float>(face->descender) / result->_unitsPerEm;
        // The descender is negative, so adding it takes its depth off the height. With 1000 units
        // per em, height 1200, ascender 900 and descender -200 leave a gap of 0.1 em. A negative
        // rest counts as no gap.
        result->_lineGap =
            std::max(0.0f, static_cast<float>(face->height - face->ascender + face->descender) /
                               result->_unitsPerEm);
    }
    result->_advances.assign(static_cast<std::size_t>(std::max<FT_Long>(face->num_glyphs, 1)),
                             -1.0f);
    return result;
}

// Code points below 0x500 use a flat array, the rest a hash map. Misses are cached too:
// `_lowKnown` tells a stored 0 from one never looked up.
std::uint32_t FontFace::GlyphIndex(char32_t codePoint) const {
    if (codePoint < std::size(_lowGlyphs)) {
        if (!_lowKnown[codePoint]) {
            _lowGlyphs[codePoint] = FT_Get_Char_Index(_face, codePoint);
            _lowKnown[codePoint] = true;
        }
        return _lowGlyphs[codePoint];
    }
    auto it = _glyphs.find(codePoint);
    if (it != _glyphs.end()) {
        return it->second;
    }
    std::uint32_t glyph = FT_Get_Char_Index(_face, codePoint);
    _glyphs.emplace(codePoint, glyph);
    return glyph;
}

// Reads the unscaled advance, so 600 units of 1000 give 0.6 em at any size. Colour faces and
// failed reads store the fallback, which is not negative and so is not tried again.
float FontFace::AdvanceEm(std::uint32_t glyph) const {
    if (glyph >= _advances.size()) {
        return _fallbackAdvance;
    }
    float& cached = _advances[glyph];
    if (cached < 0.0f) {
        FT_Fixed advance = 0;
        if (!_colorBitmap && FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &advance) == 0) {
            cached = static_cast<float>(advance) / _unitsPerEm;
        } else {
            cached = _fallbackAdvance;
        }
    }
    return cached;
}

bool FontFace::RasterizeAlpha(std::uint32_t glyph, int pixelSize, GlyphBitmap& out) const {
    if (_colorBitmap) {
        return false;
    }
    // The face holds one size at a time, so it is set only when it changes.
    if (pixelSize != _currentPixelSize) {
        if (FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            return false;
        }
        _currentPixelSize = pixelSize;
    }
    // Light hinting keeps advances linear, so drawn text matches measured text.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_LIGHT) != 0) {
        return false;
    }
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    out.Resize(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), false);
    out.left = _face->glyph->bitmap_left;
    out.top = _face->glyph->bitmap_top;
    // A glyph without pixels, such as a space, is a success in any mode. Otherwise only 8-bit gray
    // will do, since the copy below takes one byte per pixel.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return out.width == 0 || out.height == 0;
    }
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // FreeType's rows may be padded, so the source steps by `pitch` while the output is packed
        // by width.
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(row) * bitmap.width, src,
                    bitmap.width);
    }
    return true;
}

bool FontFace::RasterizeColor(std::uint32_t glyph, GlyphBitmap& out) const {
    if (!_colorBitmap || FT_Load_Glyph(_face, glyph, FT_LOAD_COLOR) != 0) {
        return false;
    }
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    // The swap below relies on four bytes per pixel in this order, so any other format is refused.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return false;
    }
    out.Resize(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), true);
    out.left = _face->glyph->bitmap_left;
    out.top = _face->glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::uint8_t* dst = out.pixels.data() + static_cast<std::size_t>(row) * bitmap.width * 4;
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Already premultiplied; only the channel order differs.
            dst[x * 4 + 0] = src[x * 4 + 2];
            dst[x * 4 + 1] = src[x * 4 + 1];
            dst[x * 4 + 2] = src[x * 4 + 0];
            dst[x * 4 + 3] = src[x * 4 + 3];
        }
    }
    return true;
}

}  // namespace vc::platform
