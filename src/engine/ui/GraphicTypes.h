#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace vc::engine {

// Small value types shared by the graphic components and the draw list.

enum class ImageFillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top.
// Radial360: Bottom, Right, Top, Left (the point on the rim the sweep starts from).
enum class FillOrigin : std::uint8_t { Left = 0, Bottom = 0, Right = 1, Top = 2, RadialLeft = 3 };

struct FillStyle {
    ImageFillMethod method = ImageFillMethod::None;
    int origin = 0;  // see FillOrigin
    bool clockwise = true;
    float amount = 1.0f;  // 0..1

    bool operator==(const FillStyle&) const = default;
};

// A soft drop shadow drawn under a rounded rectangle or image.
struct ShadowStyle {
    bool enabled = false;
    Color color{0.0f, 0.0f, 0.0f, 0.35f};
    Vector2 offset{0.0f, -6.0f};
    float blur = 12.0f;
    float spread = 0.0f;

    bool operator==(const ShadowStyle&) const = default;
};

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left / top, 0.5 centre, 1 right / bottom.
constexpr float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
constexpr float VerticalFraction(TextAnchor a) {
    const int row = static_cast<int>(a) / 3;
    return static_cast<float>(row) * 0.5f;
}

// What happens to text that does not fit its rectangle.
enum class TextOverflow : std::uint8_t { Overflow, Truncate, Ellipsis };

}  // namespace vc::engine
