#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/drawing/PixelQuad.h"
#include "engine/drawing/Renderer.h"
#include "engine/base/Size.h"

namespace engine {

// Draws the scene graph through an SDL renderer: a window's or a software one on a surface.
// World design units are mapped onto the whole output (exact fit, y up). Textures are
// uploaded on first use and again when their pixels change, and freed with their Texture.
// Upright rectangles, which are nearly everything, go through SDL's blits and fills; other
// shapes through its triangles.
class SdlRenderer : public Renderer {
public:
    // `renderer` is not owned and must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, Size designSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void setClearColor(const Color4B& color) { _clearColor = color; }
    // Off: everything goes through SDL's triangles (to compare the blits with).
    void setFastPaths(bool enabled) { _fastPaths = enabled; }

    void beginFrame() override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                       size_t indexCount, BlendFunc blend) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t revision = 0;
        bool opaque = false;
    };
    // A gradient made once as one line of its colours at the length it is shown, stretched
    // across; by its colours, direction and size.
    using GradientKey = std::tuple<uint32_t, uint32_t, bool, int, int>;
    struct Gradient {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsedFrame = 0;
    };

    const Uploaded* upload(const Texture& texture);
    SDL_Texture* uploadInPlace(const Texture& texture, bool& opaque);
    SDL_Texture* uploadCopy(const Texture& texture, bool& opaque);
    void forget(uint64_t textureId);
    void applyClip();
    SDL_Rect bounds() const;
    bool drawRectangle(const Texture* texture, const Uploaded* uploaded, const PixelQuad& quad, BlendFunc blend);
    void drawGradient(const PixelQuad& quad, const SDL_Rect& target, BlendFunc blend);
    void drawGeometry(SDL_Texture* texture, const uint16_t* indices, size_t indexCount, BlendFunc blend);

    SDL_Renderer* _renderer;
    Size _designSize;
    Color4B _clearColor{0, 0, 0, 255};
    bool _fastPaths = true;
    bool _software = false;
    int _outputWidth = 0, _outputHeight = 0;
    std::unordered_map<uint64_t, Uploaded> _uploaded;
    std::map<GradientKey, Gradient> _gradients;
    std::vector<SDL_Rect> _clips;
    std::vector<SDL_Vertex> _vertices;
    std::vector<Vertex> _pixelVertices;
    std::vector<int> _indices;
    uint64_t _frame = 0;
};

}  // namespace engine
