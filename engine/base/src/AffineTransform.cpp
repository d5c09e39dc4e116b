/*
 * Builds, composes and inverts 2D affine maps, and finds the bounds of mapped rectangles.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    double radians = degrees * M_PI / 180.0;
    float s = static_cast<float>(std::sin(radians));
    float co = static_cast<float>(std::cos(radians));
    // At 90 degrees s = 1 and co = 0, so the point (0, 1) maps to (1, 0): up turns to the right,
    // which is clockwise with y up.
    return {co, -s, s, co, 0, 0};
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since a rotation or flip can make any of them the extreme one.
    Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::then(const AffineTransform& o) const {
    // The outer map also acts on this map's offset: translation(10, 0) then scaling(2, 2) gives tx
    // = 2 * 10 = 20.
    return {o.a * a + o.c * b,          o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d,          o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    if (det == 0) {
        float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan, nan, nan};
    }
    float inv = 1.0f / det;
    // For a = d = 2 and tx = 10, det is 4 and the new tx is (0 - 2 * 10) / 4 = -5, undoing x' = 2x
    // + 10.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
