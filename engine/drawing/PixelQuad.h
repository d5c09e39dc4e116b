#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/base/Color4B.h"
#include "engine/drawing/Renderer.h"

namespace engine {

// Four corners already mapped to pixels that form an upright rectangle with an upright texture
// mapping: what nearly every sprite, layer and label draws. Renderers fill these as spans or
// blits instead of rasterising two triangles.
struct PixelQuad {
    enum class Shading { Uniform, Vertical, Horizontal, Other };

    float left = 0, top = 0, right = 0, bottom = 0;  // pixels, rows down; left < right, top < bottom
    // Texture coordinates at the rectangle's edges; uLeft > uRight means mirrored.
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    // Uniform: every corner `first`. Vertical: `first` along the top edge, `second` along the
    // bottom. Horizontal: `first` on the left, `second` on the right.
    Shading shading = Shading::Other;
    Color4B first, second;

    // The rectangle of a drawQuad call (4 corners, indices 0 1 2 2 1 3) whose corners are in
    // pixels; nothing for any other geometry or a turned one.
    static std::optional<PixelQuad> recognise(const Vertex* pixelCorners, size_t vertexCount, const uint16_t* indices,
                                              size_t indexCount);
};

}  // namespace engine
