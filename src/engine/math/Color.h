#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vc::engine {

// Linear RGBA in 0..1, straight (not premultiplied) alpha.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }

    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional, hex digits in either case).
    static std::optional<Color> TryFromHex(std::string_view hex);
    // As TryFromHex; text that is not a colour gives `fallback`.
    static Color FromHex(std::string_view hex, Color fallback = White());
    // Upper-case "RRGGBB" / "RRGGBBAA" without '#', channels rounded to bytes.
    std::string ToHexRGB() const;
    std::string ToHexRGBA() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace vc::engine
