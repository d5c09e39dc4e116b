/*
 * Checks whether a four-vertex mesh is an axis-aligned rectangle with axis-aligned texture
 * coordinates and, if so, restates it as edges, matching texture edges and a simple shading. Any
 * other mesh gives nullopt. The comparisons are exact, so even a slight rotation or skew is
 * refused.
 */
#include "engine/drawing/PixelQuad.h"

#include <utility>

namespace engine {

std::optional<PixelQuad> PixelQuad::recognise(const Vertex* v, size_t vertexCount, const uint16_t* indices,
                                              size_t indexCount) {
    static const uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
    if (vertexCount != 4 || indexCount != 6) return std::nullopt;
    // This is the order Renderer::drawQuad sends. Another triangulation is refused even if it
    // covers the same rectangle.
    for (int i = 0; i < 6; ++i) {
        if (indices[i] != kQuadIndices[i]) return std::nullopt;
    }
    // Corners: 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right of the node.
    const bool upright = v[0].position.x == v[2].position.x && v[1].position.x == v[3].position.x &&
                         v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y;
    const bool uprightTexture = v[0].texCoord.x == v[2].texCoord.x && v[1].texCoord.x == v[3].texCoord.x &&
                                v[0].texCoord.y == v[1].texCoord.y && v[2].texCoord.y == v[3].texCoord.y;
    if (!upright || !uprightTexture) return std::nullopt;
    if (v[0].position.x == v[1].position.x || v[0].position.y == v[2].position.y) return std::nullopt;

    PixelQuad quad;
    // Which node corner lands on the left and at the top, whatever mirrors the transform has.
    const bool leftIsFirst = v[0].position.x < v[1].position.x;
    const bool topIsFirst = v[2].position.y < v[0].position.y;  // node top (corner 2) drawn higher
    // Texture coordinates travel with their corner, so mirroring survives: with corner 0 at x 30
    // and corner 1 at x 10, left is 10 and uLeft comes from corner 1.
    const Vertex& l = leftIsFirst ? v[0] : v[1];
    const Vertex& r = leftIsFirst ? v[1] : v[0];
    const Vertex& t = topIsFirst ? v[2] : v[0];
    const Vertex& b = topIsFirst ? v[0] : v[2];
    quad.left = l.position.x;
    quad.right = r.position.x;
    quad.top = t.position.y;
    quad.bottom = b.position.y;
    quad.uLeft = l.texCoord.x;
    quad.uRight = r.texCoord.x;
    quad.vTop = t.texCoord.y;
    quad.vBottom = b.texCoord.y;

    const Color4B& c0 = v[0].color;
    const Color4B& c1 = v[1].color;
    const Color4B& c2 = v[2].color;
    const Color4B& c3 = v[3].color;
    // In a vertical gradient first is the top colour, in a horizontal one the left. Colours that
    // fit none of the three patterns leave shading, first and second as PixelQuad initialises
    // them.
    if (c0 == c1 && c1 == c2 && c2 == c3) {
        quad.shading = Shading::Uniform;
        quad.first = quad.second = c0;
    } else if (c0 == c1 && c2 == c3) {
        quad.shading = Shading::Vertical;
        quad.first = topIsFirst ? c2 : c0;
        quad.second = topIsFirst ? c0 : c2;
    } else if (c0 == c2 && c1 == c3) {
        quad.shading = Shading::Horizontal;
        quad.first = leftIsFirst ? c0 : c1;
        quad.second = leftIsFirst ? c1 : c0;
    }
    return quad;
}

}  // namespace engine
