#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/drawing/Renderer.h"
#include "engine/base/Size.h"

namespace engine {
class Node;
}

// The anchor of the drawn-frame benchmarks: a frame of the game recorded as a minimal program
// straight on SDL would draw it (every sprite one blit with its tint, every flat rectangle one
// fill, blended unless opaque, a gradient as a picture made once at its size, anything turned as
// SDL triangles), then drawn again to the same SDL renderer.
class PlainSdlFrame : private engine::Renderer {
public:
    PlainSdlFrame(SDL_Renderer* renderer, engine::Size designSize);
    ~PlainSdlFrame() override;
    PlainSdlFrame(const PlainSdlFrame&) = delete;
    PlainSdlFrame& operator=(const PlainSdlFrame&) = delete;

    // Records what the trees draw now (outside any timing: textures are made here).
    void record(const std::vector<engine::Node*>& roots);
    // Clears, draws the recorded frame and presents.
    void draw() const;

private:
    struct Op {
        enum class Kind { Blit, Fill, Triangles, Clip, Unclip } kind;
        SDL_Texture* texture = nullptr;
        SDL_Rect source{}, target{};
        SDL_Color color{};
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    void drawTriangles(const engine::Texture* texture, const engine::Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, engine::BlendFunc blend) override;
    void pushClip(const engine::Rect& worldRect) override;
    void popClip() override;
    SDL_Texture* textureOf(const engine::Texture& texture);
    SDL_Texture* gradientOf(SDL_Color first, SDL_Color second, bool vertical, int width, int height);

    SDL_Renderer* _renderer;
    engine::Size _designSize;
    int _width = 0, _height = 0;
    std::vector<Op> _ops;
    std::map<std::pair<uint64_t, uint64_t>, SDL_Texture*> _textures;  // by id and revision
    std::vector<SDL_Rect> _clips;
    std::map<std::tuple<uint32_t, uint32_t, bool, int, int>, SDL_Texture*> _gradients;
};
