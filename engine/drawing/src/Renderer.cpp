/*
 * Draws a quad as two triangles that share the edge between corners 1 and 2.
 */
#include "engine/drawing/Renderer.h"

namespace engine {

void Renderer::drawQuad(const Texture* texture, const Vertex corners[4], BlendFunc blend) {
    static const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    drawTriangles(texture, corners, 4, indices, 6, blend);
}

}  // namespace engine
