/*
 * Provides the 2D value arithmetic that the rectangle and transform code builds on. Operations
 * return new values, apart from the compound assignments, which change the object and return it
 * for chaining.
 */
#pragma once

#include <cmath>

namespace vc::engine {

// A point or offset in reference units (x right, y up).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    float Length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing lengths: (3, 4) gives 25 where Length
    // gives 5.
    constexpr float SquaredLength() const { return x * x + y * y; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Multiplies component by component and stays a vector, unlike Dot, which sums the products.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped: from 0 to 10, t = 0.5 gives 5 and t = 2 runs on to 20.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Length(); }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked; a zero gives infinities or NaN under IEEE floats.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison without tolerance, so computed values that differ by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;
};

// Lets the factor stand on the left; the member operator covers only the vector on the left.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace vc::engine
