#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/drawing/Renderer.h"

namespace engine {

class Node;
class Texture;

// Builds the four corners (bottom-left, bottom-right, top-left, top-right) that textured
// nodes hand to Renderer::drawQuad.
struct Quad {
    // Normalised texture coordinates of the same four corners.
    struct TexCoords {
        Vec2 bottomLeft, bottomRight, topLeft, topRight;
    };

    // Coordinates of a rectangle of the texture given in pixels from its top-left corner.
    // `rotated`: the rectangle holds the picture turned 90° clockwise (its size is then the
    // turned one). Flips mirror the picture inside the rectangle.
    static TexCoords texCoords(const Texture& texture, const Rect& pixelRect, bool rotated = false,
                               bool flippedX = false, bool flippedY = false);

    // A node-space rectangle through `world`, every corner in `color`.
    static void build(Vertex out[4], const AffineTransform& world, const Rect& local, const TexCoords& uv,
                      Color4B color);

    // The node's displayed colour with its displayed opacity.
    static Color4B displayedColor(const Node& node);
};

}  // namespace engine
