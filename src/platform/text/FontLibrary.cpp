/*
 * Turns text into glyphs in two stages: choosing a face and an advance in em, then producing a
 * bitmap in the caller's atlas cache. Load opens the faces and hands the same files to the shaper;
 * until it has run, code points resolve to the built-in font. Measuring prefers the shaped result
 * and otherwise adds up resolved advances. Both rasterising methods build a key, look in the cache
 * and draw on a miss, storing a failed drawing as an empty bitmap.
 */
#include "platform/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "platform/text/BuiltinFont.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/Utf8Decoder.h"

namespace vc::platform {
namespace {

namespace Log = engine::Log;

// Area-averaging resample of premultiplied RGBA (good for shrinking emoji to icon sizes).
void ResampleRgba(const GlyphBitmap& src, int dw, int dh, GlyphBitmap& dst) {
    dst.Resize(dw, dh, true);
    // Each output pixel covers a box of sx by sy source pixels. Shrinking 3 columns to 2 gives sx
    // = 1.5, so the first output column takes all of column 0 and half of column 1. dw and dh must
    // not be zero.
    float sx = static_cast<float>(src.width) / static_cast<float>(dw);
    float sy = static_cast<float>(src.height) / static_cast<float>(dh);
    for (int y = 0; y < dh; ++y) {
        float y0 = y * sy;
        float y1 = y0 + sy;
        for (int x = 0; x < dw; ++x) {
            float x0 = x * sx;
            float x1 = x0 + sx;
            float acc[4] = {0, 0, 0, 0};
            float total = 0.0f;
            // The upper bound is cut to the source height because rounding in y1 could otherwise
            // carry the last output row past the final source row.
            for (int yy = static_cast<int>(y0); yy < std::min(src.height, (int)std::ceil(y1));
                 ++yy) {
                float wy = std::min(y1, yy + 1.0f) - std::max(y0, static_cast<float>(yy));
                for (int xx = static_cast<int>(x0); xx < std::min(src.width, (int)std::ceil(x1));
                     ++xx) {
                    // The weight is the area of this source pixel that lies inside the box, so
                    // pixels on the box's edge count in part.
                    float w = wy * (std::min(x1, xx + 1.0f) - std::max(x0, static_cast<float>(xx)));
                    const std::uint8_t* p =
                        src.pixels.data() + (static_cast<std::size_t>(yy) * src.width + xx) * 4;
                    for (int c = 0; c < 4; ++c) {
                        acc[c] += w * p[c];
                    }
                    total += w;
                }
            }
            std::uint8_t* out = dst.pixels.data() + (static_cast<std::size_t>(y) * dw + x) * 4;
            for (int c = 0; c < 4; ++c) {
                // Dividing by the summed weight keeps the brightness even when the box was cut at
                // the edge; adding 0.5 makes the truncating cast round to nearest.
                out[c] = static_cast<std::uint8_t>(
                    std::clamp(total > 0 ? acc[c] / total + 0.5f : 0.0f, 0.0f, 255.0f));
            }
        }
    }
}

}  // namespace

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&_library) != 0) {
        Log::Error("Fonts: FreeType failed to start; text uses the built-in font");
        // A null library makes Load return early and the destructor skip the shutdown.
        _library = nullptr;
    }
}

FontLibrary::~FontLibrary() {
    // The faces must go before the library they were opened from. Left to the members' own
    // destruction, they would be released after FT_Done_FreeType had run.
    _regular.reset();
    _bold.reset();
    _emoji.reset();
    if (_library) {
        FT_Done_FreeType(_library);
    }
}

bool FontLibrary::Load(const FontPaths& paths) {
    _regular.reset();
    _bold.reset();
    _emoji.reset();
    if (!_library) {
        return false;
    }
    auto open = [&](const std::string& path, const char* what) -> std::unique_ptr<FontFace> {
        if (path.empty()) {
            Log::Error(std::string("Fonts: ") + what +
                       " not found (install fonts-noto-core / fonts-noto-color-emoji, or set "
                       "VIEWCOUNT_FONT_DIR)");
            return nullptr;
        }
        auto face = FontFace::Open(_library, path);
        if (face) {
            Log::Info(std::string("Fonts: ") + what + " " + path);
        }
        return face;
    };
    _regular = open(paths.regular, "Noto Sans Regular");
    _bold = open(paths.bold, "Noto Sans Bold");
    _emoji = open(paths.emoji, "Noto Color Emoji");
    if (_emoji && !_emoji->IsColorBitmap()) {
        Log::Warning("Fonts: " + paths.emoji + " is not a colour bitmap font; icons use shapes");
        _emoji.reset();
    }
    // A lone bold face moves into the regular slot, because the rest of the class treats _regular
    // as the test for having a text font. _bold is null afterwards, so bold requests use this face
    // too.
    if (!_regular && _bold) {
        _regular = std::move(_bold);
    }
    if (_regular) {
        // The shaper gets the paths of the faces that did open, so the glyph indices it returns
        // can be rasterised by these same faces.
        _shaper.Load(_regular->Path(), _bold ? _bold->Path() : std::string(),
                     _emoji ? _emoji->Path() : std::string());
        _ascender = _regular->AscenderEm();
        // The descender is negative, so subtracting it adds to the height: ascender 1.0, descender
        // -0.3 and gap 0 give 1.3 em.
        _lineHeight = _regular->AscenderEm() - _regular->DescenderEm() + _regular->LineGapEm();
    } else {
        Log::Error("Fonts: no text font; using the built-in font");
        _ascender = BuiltinFont::kAscenderEm;
        _lineHeight = BuiltinFont::kAscenderEm - BuiltinFont::kDescenderEm;
    }
    return _regular != nullptr;
}

std::uint32_t FontLibrary::EmojiGlyph(char32_t codePoint) const {
    return _emoji ? _emoji->GlyphIndex(codePoint) : 0;
}

// Tries the text face, then the emoji face, then the text face's glyph 0, and the built-in font
// when there is no text face. A glyph missing from the bold face is not looked for in the regular
// one. For the built-in font the glyph field carries the code point itself.
ResolvedGlyph FontLibrary::Resolve(char32_t codePoint, bool bold) const {
    if (Utf8Decoder::IsZeroWidth(codePoint)) {
        return {};
    }
    const FontFace* text = bold && _bold ? _bold.get() : _regular.get();
    GlyphSource source = bold && _bold ? GlyphSource::Bold : GlyphSource::Regular;
    if (text) {
        std::uint32_t glyph = text->GlyphIndex(codePoint);
        if (glyph != 0) {
            return {source, glyph, text->AdvanceEm(glyph)};
        }
    }
    if (std::uint32_t emoji = EmojiGlyph(codePoint); emoji != 0) {
        return {GlyphSource::Emoji, emoji, kIconAdvanceEm};
    }
    if (text) {
        return {source, 0, text->AdvanceEm(0)};  // the font's own "missing" box
    }
    return {GlyphSource::Builtin, codePoint, BuiltinFont::AdvanceEm(codePoint)};
}

float FontLibrary::Measure(std::string_view utf8, float fontSize, bool bold) const {
    if (const ShapedText* shaped = _shaper.Shape(utf8, bold)) {
        return shaped->advanceEm * fontSize;
    }
    float em = 0.0f;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Next moves i past the code point it decodes, which is what ends this loop.
        em += Resolve(Utf8Decoder::Next(utf8, i), bold).advanceEm;
    }
    return em * fontSize;
}

float FontLibrary::LineHeight(float fontSize) const {
    return _lineHeight * fontSize;
}

float FontLibrary::Ascent(float fontSize) const {
    return _ascender * fontSize;
}

const GlyphEntry* FontLibrary::Rasterize(const ResolvedGlyph& glyph, int pixelSize,
                                         GlyphCache& cache) const {
    // The upper limit also keeps the size below bit 16, where the key holds the source. Bold (1)
    // at 48 pixels gives the variant 0x10030.
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::uint64_t key = GlyphCache::MakeKey(
        GlyphCache::Space::Glyph, glyph.glyph,
        (static_cast<std::uint32_t>(glyph.source) << 16) | static_cast<std::uint32_t>(pixelSize));
    if (const GlyphEntry* hit = cache.Find(key)) {
        return hit;
    }
    GlyphBitmap bitmap;
    bool ok = false;
    switch (glyph.source) {
        case GlyphSource::Regular:
            ok = _regular && _regular->RasterizeAlpha(glyph.glyph, pixelSize, bitmap);
            break;
        case GlyphSource::Bold:
            ok = _bold && _bold->RasterizeAlpha(glyph.glyph, pixelSize, bitmap);
            break;
        case GlyphSource::Builtin:
            ok = BuiltinFont::Rasterize(glyph.glyph, pixelSize, bitmap);
            break;
        // Emoji glyphs are drawn by RasterizeEmoji; one passed here ends up as an empty entry.
        default:
            break;
    }
    if (!ok) {
        bitmap.Resize(0, 0, false);  // remembered as empty so it is not retried every frame
    }
    return cache.Store(key, bitmap);
}

// Rounds up in steps of 8 up to 64 and of 16 above, so that nearby sizes share one atlas entry: 20
// gives 24, 65 gives 80. Results stay between 8 and 160.
int FontLibrary::EmojiBucket(int pixels) {
    pixels = std::max(pixels, 8);
    int step = pixels <= 64 ? 8 : 16;
    return std::min(160, (pixels + step - 1) / step * step);
}

const GlyphEntry* FontLibrary::RasterizeEmoji(std::uint32_t emojiGlyph, int pixels,
                                              GlyphCache& cache) const {
    if (!_emoji || emojiGlyph == 0) {
        return nullptr;
    }
    int bucket = EmojiBucket(pixels);
    std::uint64_t key = GlyphCache::MakeKey(GlyphCache::Space::Emoji, emojiGlyph,
                                            static_cast<std::uint32_t>(bucket));
    if (const GlyphEntry* hit = cache.Find(key)) {
        return hit;
    }
    GlyphBitmap native;
    if (!_emoji->RasterizeColor(emojiGlyph, native) || native.width == 0 || native.height == 0) {
        GlyphBitmap empty;
        empty.Resize(0, 0, true);
        return cache.Store(key, empty);
    }
    int longest = std::max(native.width, native.height);
    // An emoji is never enlarged here: a bucket at or above the strike's longer side stores the
    // bitmap at its native size.
    if (bucket >= longest) {
        return cache.Store(key, native);
    }
    float scale = static_cast<float>(bucket) / static_cast<float>(longest);
    GlyphBitmap scaled;
    // Both sides use one scale, so the shape is kept: 136 by 128 in bucket 48 becomes 48 by 45.
    // The minimum of 1 stops a thin glyph from rounding to zero, which the resampler would divide
    // by.
    ResampleRgba(native, std::max(1, static_cast<int>(std::lround(native.width * scale))),
                 std::max(1, static_cast<int>(std::lround(native.height * scale))), scaled);
    return cache.Store(key, scaled);
}

}  // namespace vc::platform
