/*
 * A small value type for 2D vector arithmetic; its operators work per component, and the compound
 * ones change the object in place.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or a displacement in design units (x to the right, y up).
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: dividing by 0 gives infinities or NaN.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison without a tolerance, so computed points that differ by rounding are
    // unequal, and NaN equals nothing.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // The length of the difference, so the order of the two points does not matter.
    float distance(const Vec2& o) const { return (*this - o).length(); }

    static constexpr Vec2 zero() { return {0, 0}; }
};

}  // namespace engine
