#pragma once

#include "engine/drawing/Renderer.h"

// Takes every draw and does nothing: visiting nodes with it makes all that their first frame
// needs (labels are rasterised when first drawn), without the cost of drawing.
class NoDrawing : public engine::Renderer {
public:
    void drawTriangles(const engine::Texture*, const engine::Vertex*, size_t, const uint16_t*, size_t,
                       engine::BlendFunc) override {}
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
};
