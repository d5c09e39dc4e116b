/*
 * A plain colour value whose default is opaque white, with conversions to and from the opaque
 * colour type.
 */
#pragma once

#include <cstdint>

#include "engine/base/Color3B.h"

namespace engine {

// A colour with opacity, 0..255 per channel (a = 255 is opaque, not premultiplied).
struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Adds an opacity to an opaque colour; the channels are not scaled by it.
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}

    // Drops the opacity, so a fully transparent red still gives plain red.
    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

}  // namespace engine
