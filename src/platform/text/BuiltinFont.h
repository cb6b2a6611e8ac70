#pragma once

#include "platform/text/GlyphBitmap.h"

namespace vc::platform {

// A crude stroke font for ASCII, used only when no font file can be found so that the game
// still shows readable text. Other characters draw as hollow boxes.
struct BuiltinFont {
    static constexpr float kAscenderEm = 0.9f;
    static constexpr float kDescenderEm = -0.3f;

    static float AdvanceEm(char32_t codePoint);
    static bool Rasterize(char32_t codePoint, int pixelSize, GlyphBitmap& out);
};

}  // namespace vc::platform
