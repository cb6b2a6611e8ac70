#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/ResolvedGlyph.h"

namespace vc::platform {

// One positioned glyph of a shaped string, in em of the font size.
struct ShapedGlyph {
    ResolvedGlyph glyph;     // face, glyph index and advance (kerning included)
    float offsetXEm = 0.0f;  // from the pen position
    float offsetYEm = 0.0f;  // upwards
};

// A string as HarfBuzz laid it out: text runs in Noto Sans with kerning and ligatures, emoji
// runs in the emoji font with one glyph per sequence (skin tones, joiners, flags, keycaps).
struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    float advanceEm = 0.0f;
};

}  // namespace vc::platform
