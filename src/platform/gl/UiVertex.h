#pragma once

#include <cstdint>

namespace vc::platform {

// What the fragment shader does with a quad.
enum class QuadKind : std::uint8_t {
    Shape = 0,   // rounded rectangle by distance field
    Shadow = 1,  // blurred rounded rectangle
    Glyph = 2,   // coverage atlas times colour
    Image = 3,   // colour atlas (premultiplied) times colour
};

// One corner of a quad. Positions are framebuffer pixels (y up); `local` is the pixel offset
// from the shape's centre before rotation, which the distance field and the fills are
// evaluated in.
struct UiVertex {
    float x, y;
    float u, v;
    float localX, localY;
    std::uint32_t color;  // RGBA8, premultiplied
    float halfWidth, halfHeight, radius, blur;
    float fillMethod, fillOrigin, fillAmount, kind;
};

// A framebuffer rectangle in whole pixels (y up).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool Empty() const { return width <= 0 || height <= 0; }
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b);
    // The smallest rectangle holding both (an empty one adds nothing).
    static PixelRect Union(const PixelRect& a, const PixelRect& b);
};

inline PixelRect PixelRect::Intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = a.x > b.x ? a.x : b.x;
    int y0 = a.y > b.y ? a.y : b.y;
    int x1 = (a.x + a.width) < (b.x + b.width) ? a.x + a.width : b.x + b.width;
    int y1 = (a.y + a.height) < (b.y + b.height) ? a.y + a.height : b.y + b.height;
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

inline PixelRect PixelRect::Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) {
        return b;
    }
    if (b.Empty()) {
        return a;
    }
    int x0 = a.x < b.x ? a.x : b.x;
    int y0 = a.y < b.y ? a.y : b.y;
    int x1 = (a.x + a.width) > (b.x + b.width) ? a.x + a.width : b.x + b.width;
    int y1 = (a.y + a.height) > (b.y + b.height) ? a.y + a.height : b.y + b.height;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace vc::platform
