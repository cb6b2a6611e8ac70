#pragma once

#include <cstdint>
#include <vector>

namespace vc::platform {

// A rasterised glyph or icon. Alpha bitmaps hold one coverage byte per pixel; colour bitmaps
// four bytes (RGBA, premultiplied). Bearings are in pixels from the pen position on the
// baseline (left: rightwards, top: upwards).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    bool color = false;
    std::vector<std::uint8_t> pixels;

    void Resize(int w, int h, bool rgba) {
        width = w;
        height = h;
        color = rgba;
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * (rgba ? 4 : 1),
                      0);
    }
};

}  // namespace vc::platform
