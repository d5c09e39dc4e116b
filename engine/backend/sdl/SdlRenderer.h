#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Color4B.h"
#include "engine/Renderer.h"
#include "engine/Size.h"

namespace engine {

// Draws the scene graph through an SDL renderer: a window's or a software one on a surface.
// World design units are mapped onto the whole output (exact fit, y up). Textures are
// uploaded on first use and again when their pixels change.
class SdlRenderer : public Renderer {
public:
    // `renderer` is not owned and must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, Size designSize);
    ~SdlRenderer() override;

    void setClearColor(const Color4B& color) { _clearColor = color; }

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
        uint64_t lastUsedFrame = 0;
    };
    SDL_Texture* upload(const Texture& texture);
    void applyClip();
    SDL_FPoint toPixels(const Vec2& world) const;

    SDL_Renderer* _renderer;
    Size _designSize;
    Color4B _clearColor{0, 0, 0, 255};
    std::unordered_map<uint64_t, Uploaded> _uploaded;
    std::vector<SDL_Rect> _clips;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    uint64_t _frame = 0;
};

}  // namespace engine
