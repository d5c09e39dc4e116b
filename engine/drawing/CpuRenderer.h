#pragma once

#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/media/Image.h"
#include "engine/drawing/PixelQuad.h"
#include "engine/drawing/Renderer.h"

namespace engine {

// Draws triangles into a picture in memory, with every blend factor: what render targets
// composite with, and it needs no display. Upright rectangles (sprites, layers, labels) are
// filled row by row in 8-bit fixed point, their pictures filtered only when scaled; other
// shapes are rasterised as triangles, always filtered.
class CpuRenderer : public Renderer {
public:
    // `worldToPixels` maps world design units to pixel coordinates of `target` (x right, y
    // down the rows). The target must outlive the renderer.
    CpuRenderer(Image& target, const AffineTransform& worldToPixels);

    // Off: every shape through the triangles (to compare the rectangles with).
    void setFastPaths(bool enabled) { _fastPaths = enabled; }

    void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                       size_t indexCount, BlendFunc blend) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

private:
    // Where a column of a rectangle samples its picture: byte offsets of the texels left and
    // right of the sample, and the right one's weight out of 256.
    struct Column {
        int left, right;
        unsigned weight;
    };
    struct PixelBox {
        int minX, minY, maxX, maxY;  // inclusive-exclusive: [min, max)
    };
    PixelBox clipBox() const;
    bool fillRectangle(const Texture* texture, const PixelQuad& quad, BlendFunc blend);
    void drawTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, BlendFunc blend);

    Image& _target;
    AffineTransform _worldToPixels;
    std::vector<PixelBox> _clips;
    bool _fastPaths = true;
    std::vector<Vertex> _pixelVertices;
    std::vector<uint8_t> _span;  // source pixels of the row being drawn, RGBA
    std::vector<Column> _columns;
};

}  // namespace engine
