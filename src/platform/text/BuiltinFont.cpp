/*
 * Turns characters into 8-bit coverage bitmaps without any font file. Printable ASCII comes from
 * the quads of stb_easy_font, scaled from its units to pixels, and everything else but blanks
 * becomes a box. Both are painted by Cover, one rectangle at a time.
 */
#include "platform/text/BuiltinFont.h"

#include <algorithm>
#include <cmath>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace vc::platform {
namespace {

// stb_easy_font draws capitals 7 units tall from y = 0 down to the baseline at y = 7.
constexpr float kUnitsPerEm = 10.0f;
constexpr float kBaseline = 7.0f;

bool IsPrintableAscii(char32_t c) {
    return c >= 0x21 && c < 0x7F;
}

// Adds a rectangle to the bitmap with soft edges: each pixel gains 255 times the part of it that
// is covered. A rectangle from x = 1.25 to 2 that fills the row gives pixel 1 a value of 191. Sums
// stop at 255, and parts outside the bitmap are cut off.
void Cover(GlyphBitmap& out, float x0, float y0, float x1, float y1) {
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(out.width, static_cast<int>(std::ceil(x1)));
    int iy1 = std::min(out.height, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y < iy1; ++y) {
        float cy = std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y));
        for (int x = ix0; x < ix1; ++x) {
            float cx = std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x));
            std::uint8_t& p = out.pixels[static_cast<std::size_t>(y) * out.width + x];
            p = static_cast<std::uint8_t>(std::min(255.0f, p + 255.0f * cx * cy));
        }
    }
}

}  // namespace

float BuiltinFont::AdvanceEm(char32_t codePoint) {
    if (codePoint == ' ') {
        return 0.5f;
    }
    if (!IsPrintableAscii(codePoint)) {
        return 0.7f;
    }
    char text[2] = {static_cast<char>(codePoint), 0};
    // A width of 6 units is 0.6 em.
    return static_cast<float>(stb_easy_font_width(text)) / kUnitsPerEm;
}

bool BuiltinFont::Rasterize(char32_t codePoint, int pixelSize, GlyphBitmap& out) {
    float s = static_cast<float>(pixelSize) / kUnitsPerEm;
    if (codePoint == ' ' || codePoint == '\t') {
        out.Resize(0, 0, false);
        return true;
    }
    if (!IsPrintableAscii(codePoint)) {
        // A hollow box the height of a capital.
        int w = std::max(3, static_cast<int>(std::lround(0.55f * pixelSize)));
        int h = std::max(4, static_cast<int>(std::lround(0.7f * pixelSize)));
        float t = std::max(1.0f, 0.07f * pixelSize);
        out.Resize(w, h, false);
        Cover(out, 0, 0, w, t);
        Cover(out, 0, h - t, w, h);
        Cover(out, 0, t, t, h - t);
        Cover(out, w - t, t, w, h - t);
        out.left = std::max(1, pixelSize / 12);
        out.top = h;
        return true;
    }
    char text[2] = {static_cast<char>(codePoint), 0};
    // Room for 64 quads of 16 floats.
    float vertices[64 * 4 * 4];
    int quads = stb_easy_font_print(0, 0, text, nullptr, vertices, sizeof vertices);
    // Two extra pixels leave a margin of one on each side for soft edges. The quads are shifted by
    // 1 to match, and `left` and `top` take the shift back.
    out.Resize(static_cast<int>(std::ceil(7.0f * s)) + 2, static_cast<int>(std::ceil(9.0f * s)) + 2,
               false);
    for (int q = 0; q < quads; ++q) {
        const float* v = vertices + q * 16;  // four vertices of x, y, z, colour
        // Vertices 0 and 2 are opposite corners.
        float x0 = std::min(v[0], v[8]) * s;
        float x1 = std::max(v[0], v[8]) * s;
        float y0 = std::min(v[1], v[9]) * s;
        float y1 = std::max(v[1], v[9]) * s;
        Cover(out, x0 + 1, y0 + 1, x1 + 1, y1 + 1);
    }
    out.left = -1;
    out.top = static_cast<int>(std::lround(kBaseline * s)) + 1;
    return true;
}

}  // namespace vc::platform
