#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/GlyphBitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace vc::platform {

// One FreeType face with cached glyph look-ups and advances. Metrics are in em units so that
// measuring is independent of the size drawn at. A colour bitmap face (the emoji font) has one
// fixed strike and is rasterised at that strike only.
class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Null (logged) when the file cannot be opened as a font.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::string& path);

    const std::string& Path() const { return _path; }
    bool IsColorBitmap() const { return _colorBitmap; }
    // 0 when the face has no glyph for the code point.
    std::uint32_t GlyphIndex(char32_t codePoint) const;
    float AdvanceEm(std::uint32_t glyph) const;
    float AscenderEm() const { return _ascender; }
    float DescenderEm() const { return _descender; }  // negative
    float LineGapEm() const { return _lineGap; }
    // The colour strike's size in pixels per em (0 for outline faces).
    int StrikePixels() const { return _strikePpem; }

    // Outline faces: coverage at `pixelSize` pixels per em.
    bool RasterizeAlpha(std::uint32_t glyph, int pixelSize, GlyphBitmap& out) const;
    // Colour faces: premultiplied RGBA at the strike's size.
    bool RasterizeColor(std::uint32_t glyph, GlyphBitmap& out) const;

private:
    FontFace() = default;

    std::string _path;
    FT_FaceRec_* _face = nullptr;
    bool _colorBitmap = false;
    int _strikePpem = 0;
    float _ascender = 0.0f;
    float _descender = 0.0f;
    float _lineGap = 0.0f;
    float _unitsPerEm = 1000.0f;
    float _fallbackAdvance = 0.6f;
    mutable std::uint32_t _lowGlyphs[0x500] = {};  // Latin and Cyrillic, 0 = not looked up
    mutable bool _lowKnown[0x500] = {};
    mutable std::unordered_map<char32_t, std::uint32_t> _glyphs;
    mutable std::vector<float> _advances;  // by glyph index; < 0: not measured yet
    mutable int _currentPixelSize = 0;
};

}  // namespace vc::platform
