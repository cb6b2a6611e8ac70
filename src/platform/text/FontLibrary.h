#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ui/TextMeasurer.h"
#include "platform/text/FontFace.h"
#include "platform/text/FontLocator.h"
#include "platform/text/ResolvedGlyph.h"
#include "platform/text/TextShaper.h"

struct FT_LibraryRec_;

namespace vc::platform {

class GlyphCache;
struct GlyphEntry;

// The game's fonts: Noto Sans regular and bold for text, Noto Color Emoji for icons, and the
// built-in stroke font when no text font can be found. It is the TextMeasurer of the desktop
// build: the renderer places glyphs with the same em advances, so layout and drawing agree.
class FontLibrary final : public engine::TextMeasurer {
public:
    // Emoji inside text and inline sprites: the advance and the drawn size, in em.
    static constexpr float kIconAdvanceEm = 1.2f;
    static constexpr float kIconSizeEm = 1.08f;

    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Opens what it can; each missing font is logged. False when no text font was opened
    // (text then uses the built-in font).
    bool Load(const FontPaths& paths);
    bool HasTextFont() const { return _regular != nullptr; }
    bool HasBoldFont() const { return _bold != nullptr; }
    bool HasEmojiFont() const { return _emoji != nullptr; }

    ResolvedGlyph Resolve(char32_t codePoint, bool bold) const;
    // The emoji font's glyph for a code point; 0 when it has none (or there is no such font).
    std::uint32_t EmojiGlyph(char32_t codePoint) const;

    // The string shaped with kerning, ligatures and emoji sequences; null without a text font
    // (the built-in font is placed code point by code point). Valid until the next call.
    const ShapedText* Shape(std::string_view utf8, bool bold) const {
        return _shaper.Shape(utf8, bold);
    }
    const TextShaper& Shaper() const { return _shaper; }

    // engine::TextMeasurer, in the caller's units (reference units for the UI).
    float Measure(std::string_view utf8, float fontSize, bool bold) const override;
    float LineHeight(float fontSize) const override;
    float Ascent(float fontSize) const override;
    float SpriteWidth(float fontSize) const override { return fontSize * kIconAdvanceEm; }

    // A text glyph rasterised at `pixelSize` pixels per em, through the cache. Null when the
    // atlas is full this frame.
    const GlyphEntry* Rasterize(const ResolvedGlyph& glyph, int pixelSize, GlyphCache& cache) const;
    // An emoji scaled so that its larger side is `pixels` (rounded up to a size bucket).
    const GlyphEntry* RasterizeEmoji(std::uint32_t emojiGlyph, int pixels, GlyphCache& cache) const;
    static int EmojiBucket(int pixels);

private:
    FT_LibraryRec_* _library = nullptr;
    std::unique_ptr<FontFace> _regular;
    std::unique_ptr<FontFace> _bold;
    std::unique_ptr<FontFace> _emoji;
    TextShaper _shaper;
    float _ascender = 0.9f;
    float _lineHeight = 1.2f;
};

}  // namespace vc::platform
