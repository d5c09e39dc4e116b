#pragma once

#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Image.h"
#include "engine/Renderer.h"

namespace engine {

// Draws triangles into a picture in memory, with every blend factor. What render targets
// composite with; slow but exact, and it needs no display.
class CpuRenderer : public Renderer {
public:
    // `worldToPixels` maps world design units to pixel coordinates of `target` (x right, y
    // down the rows). The target must outlive the renderer.
    CpuRenderer(Image& target, const AffineTransform& worldToPixels);

    void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                       size_t indexCount, BlendFunc blend) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

private:
    struct PixelBox {
        int minX, minY, maxX, maxY;  // inclusive-exclusive: [min, max)
    };
    void drawTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, BlendFunc blend);

    Image& _target;
    AffineTransform _worldToPixels;
    std::vector<PixelBox> _clips;
};

}  // namespace engine
