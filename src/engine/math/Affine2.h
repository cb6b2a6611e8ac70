/*
 * Builds, combines, applies and inverts 2D transforms stored as two axis columns, (a, b) and (c,
 * d), plus a translation. TRS produces a transform, operator* chains them, and the point, vector
 * and bounds methods apply the result. All methods rely on the same column layout, so a change to
 * the field order must reach the brace initialisers too.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace vc::engine {

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr Affine2 Identity() { return {}; }
    // Translate * Rotate(degrees, counter-clockwise) * Scale.
    static Affine2 TRS(Vector2 translation, float degrees, Vector2 scale) {
        float rad = degrees * (std::numbers::pi_v<float> / 180.0f);
        float cs = degrees == 0.0f ? 1.0f : std::cos(rad);
        float sn = degrees == 0.0f ? 0.0f : std::sin(rad);
        // Each scale factor multiplies a whole column, so scaling happens before rotation. With
        // translation (5, 0), 90 degrees and scale (2, 3), the columns are about (0, 2) and (-3,
        // 0), and the point (1, 0) lands on (5, 2).
        return {cs * scale.x, sn * scale.x,  -sn * scale.y,
                cs * scale.y, translation.x, translation.y};
    }

    constexpr Vector2 TransformPoint(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Leaves out the translation, as directions and offsets do not depend on position.
    constexpr Vector2 TransformVector(Vector2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }
    // The signed area factor: negative when the transform mirrors, zero when it flattens the
    // plane.
    constexpr float Determinant() const { return a * d - b * c; }

    // False (and `out` untouched) when the transform collapses an axis.
    bool TryInverse(Affine2& out) const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) {
            return false;
        }
        float inv = 1.0f / det;
        out.a = d * inv;
        out.b = -b * inv;
        out.c = -c * inv;
        out.d = a * inv;
        // Uses the inverted axes just written, so it must follow them; `out` must be a different
        // object from this one. For scale 2 and tx 6, out.a is 0.5 and out.tx is -3, so 10 maps
        // back to 2.
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }

    // Rotation of the x axis, degrees counter-clockwise.
    float RotationDegrees() const {
        return std::atan2(b, a) * (180.0f / std::numbers::pi_v<float>);
    }
    // Column lengths are never negative, so mirroring does not show here.
    Vector2 AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }

    // Axis-aligned bounds of a transformed rectangle.
    Rect TransformBounds(const Rect& r) const {
        // All four corners are needed, because rotation can make any of them the extreme. A 2 by 1
        // rectangle at the origin turned by 90 degrees spans (-1, 0) to (0, 2).
        Vector2 p0 = TransformPoint(r.Min());
        Vector2 p1 = TransformPoint({r.XMax(), r.y});
        Vector2 p2 = TransformPoint(r.Max());
        Vector2 p3 = TransformPoint({r.x, r.YMax()});
        Vector2 lo{std::fmin(std::fmin(p0.x, p1.x), std::fmin(p2.x, p3.x)),
                   std::fmin(std::fmin(p0.y, p1.y), std::fmin(p2.y, p3.y))};
        Vector2 hi{std::fmax(std::fmax(p0.x, p1.x), std::fmax(p2.x, p3.x)),
                   std::fmax(std::fmax(p0.y, p1.y), std::fmax(p2.y, p3.y))};
        return Rect::FromMinMax(lo, hi);
    }

    // Applies n first, then m. Translate by 10 times scale by 2 sends x = 1 to 12; the reverse
    // order gives 22.
    friend constexpr Affine2 operator*(const Affine2& m, const Affine2& n) {
        return {m.a * n.a + m.c * n.b,          m.b * n.a + m.d * n.b,
                m.a * n.c + m.c * n.d,          m.b * n.c + m.d * n.d,
                m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
};

}  // namespace vc::engine
