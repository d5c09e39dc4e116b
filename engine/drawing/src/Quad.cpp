/*
 * Supplies the pieces of a textured quad: where its corners fall in the texture, the four vertices
 * and the node's tint. The coordinates from texCoords() are what build() pairs with the
 * transformed corners.
 */
#include "engine/drawing/src/Quad.h"

#include <utility>

#include "engine/nodes/Node.h"
#include "engine/drawing/Texture.h"

namespace engine {

Quad::TexCoords Quad::texCoords(const Texture& texture, const Rect& pixelRect, bool rotated, bool flippedX,
                                bool flippedY) {
    // A texture without a size divides by 1 instead of 0.
    const float w = texture.getPixelsWide() > 0 ? static_cast<float>(texture.getPixelsWide()) : 1;
    const float h = texture.getPixelsHigh() > 0 ? static_cast<float>(texture.getPixelsHigh()) : 1;
    const float left = pixelRect.getMinX() / w, right = pixelRect.getMaxX() / w;
    const float top = pixelRect.getMinY() / h, bottom = pixelRect.getMaxY() / h;
    TexCoords uv;
    // For pixels 10 to 40 across and 20 to 60 down in a 100 by 100 texture, the picture's
    // bottom-left is (0.1, 0.6) when upright and (0.1, 0.2) when rotated.
    if (rotated) {
        // Turned clockwise: the picture's bottom-left sits at the rectangle's top-left.
        uv = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
    } else {
        uv = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
    }
    // Flips swap corners after the rotation is resolved, so they mirror the picture as seen, not
    // as stored.
    if (flippedX) {
        std::swap(uv.bottomLeft, uv.bottomRight);
        std::swap(uv.topLeft, uv.topRight);
    }
    if (flippedY) {
        std::swap(uv.bottomLeft, uv.topLeft);
        std::swap(uv.bottomRight, uv.topRight);
    }
    return uv;
}

void Quad::build(Vertex out[4], const AffineTransform& world, const Rect& local, const TexCoords& uv, Color4B color) {
    // The corner order must match the indices in Renderer::drawQuad.
    out[0] = {world.apply(Vec2(local.getMinX(), local.getMinY())), uv.bottomLeft, color};
    out[1] = {world.apply(Vec2(local.getMaxX(), local.getMinY())), uv.bottomRight, color};
    out[2] = {world.apply(Vec2(local.getMinX(), local.getMaxY())), uv.topLeft, color};
    out[3] = {world.apply(Vec2(local.getMaxX(), local.getMaxY())), uv.topRight, color};
}

Color4B Quad::displayedColor(const Node& node) {
    return Color4B(node.getDisplayedColor(), node.getDisplayedOpacity());
}

}  // namespace engine
