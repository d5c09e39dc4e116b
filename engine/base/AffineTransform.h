#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float a_, float b_, float c_, float d_, float tx_, float ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation by the given degrees (y up), the convention of Node::setRotation.
    static AffineTransform rotationClockwise(float degrees);

    constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    // First this, then `outer`: (outer * this)(p) = outer(this(p)).
    AffineTransform then(const AffineTransform& outer) const;
    // The inverse map. One that cannot be inverted (a node at scale 0) gives a map to NaN, so
    // a point converted into such a node lies in no rectangle and the node is never hit.
    AffineTransform inverse() const;

    constexpr bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    constexpr bool operator!=(const AffineTransform& o) const { return !(*this == o); }
};

}  // namespace engine
