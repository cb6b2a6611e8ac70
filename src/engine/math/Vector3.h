/*
 * Provides 3D value arithmetic in the same style as Vector2, with conversions between the two.
 * Operations return new values, apart from the compound assignments, which change the object in
 * place.
 */
#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace vc::engine {

// Scales, Euler angles in degrees and 3D positions.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so a Vector2 does not silently become a 3D value with z = 0.
    constexpr explicit Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    // Drops z; going back through the Vector2 constructor needs z supplied again.
    constexpr Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Zero for perpendicular vectors, negative when they point more than 90 degrees apart.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs, and swapping them flips its sign: (1, 0, 0) with
    // (0, 1, 0) gives (0, 0, 1). Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Interpolates each component linearly with t unclamped. For Euler angles this means no
    // wrap-around: halfway from 350 to 10 is 180, not 0.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // Compares all three components exactly, without tolerance.
    constexpr bool operator==(const Vector3&) const = default;
};

// Mirrors the member operator so that the factor may come first.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace vc::engine
