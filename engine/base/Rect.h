#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// An axis-aligned rectangle: origin is the bottom-left corner (y up), in design units.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }

    // Edges count as inside, so a tap on a tile's border still hits it.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const;

    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

inline Rect Rect::unionWithRect(const Rect& r) const {
    float minX = getMinX() < r.getMinX() ? getMinX() : r.getMinX();
    float minY = getMinY() < r.getMinY() ? getMinY() : r.getMinY();
    float maxX = getMaxX() > r.getMaxX() ? getMaxX() : r.getMaxX();
    float maxY = getMaxY() > r.getMaxY() ? getMaxY() : r.getMaxY();
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
