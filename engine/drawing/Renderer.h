#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/drawing/BlendFunc.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

class Texture;

// One corner of a drawn triangle. The position is in world design units (y up); the texture
// coordinate is normalised (0..1, origin at the texture's top-left); the colour multiplies the
// texel (or is the whole colour when nothing is textured).
struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;
};

// The drawing surface the scene graph draws on. The core only calls it; a backend implements
// it (the SDL window, the headless software renderer, a recording double in tests).
class Renderer {
public:
    virtual ~Renderer() = default;

    // Called by the Director before the first node of a frame is drawn: clear the surface.
    virtual void beginFrame() {}
    // Called after the last node of a frame: present the surface.
    virtual void endFrame() {}

    // Draws indexed triangles (indexCount a multiple of 3, each index < vertexCount).
    // `texture` may be null for a flat-coloured shape.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                               const uint16_t* indices, size_t indexCount, BlendFunc blend) = 0;

    // Restricts drawing to the intersection of the current clip and a world rectangle, until
    // the matching popClip. Clips nest.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;

    // Convenience: one quad as two triangles, corners in the order bottom-left, bottom-right,
    // top-left, top-right.
    void drawQuad(const Texture* texture, const Vertex corners[4], BlendFunc blend);
};

}  // namespace engine
