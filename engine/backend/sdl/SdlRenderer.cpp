#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"

namespace engine {

namespace {

// SDL's built-in modes cover what the scene graph uses on screen; the exotic factors only
// appear in render targets, which composite on the CPU.
SDL_BlendMode toSdl(BlendFunc blend) {
    using F = BlendFunc::Factor;
    if (blend == BlendFunc::disable()) return SDL_BLENDMODE_NONE;
    if (blend.source == F::SrcAlpha && blend.destination == F::One) return SDL_BLENDMODE_ADD;
    if (blend.source == F::One && blend.destination == F::One) return SDL_BLENDMODE_ADD;
    if (blend.source == F::DstColor && blend.destination == F::Zero) return SDL_BLENDMODE_MOD;
    return SDL_BLENDMODE_BLEND;
}

// Textures unused for this many frames are freed (their Texture is most likely gone).
constexpr uint64_t kIdleFramesBeforeFree = 120;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize) : _renderer(renderer), _designSize(designSize) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, uploaded] : _uploaded) SDL_DestroyTexture(uploaded.texture);
}

SDL_FPoint SdlRenderer::toPixels(const Vec2& world) const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const float sx = _designSize.width > 0 ? width / _designSize.width : 1;
    const float sy = _designSize.height > 0 ? height / _designSize.height : 1;
    return SDL_FPoint{world.x * sx, height - world.y * sy};
}

void SdlRenderer::beginFrame() {
    ++_frame;
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::endFrame() {
    SDL_RenderPresent(_renderer);
    for (auto it = _uploaded.begin(); it != _uploaded.end();) {
        if (_frame - it->second.lastUsedFrame > kIdleFramesBeforeFree) {
            SDL_DestroyTexture(it->second.texture);
            it = _uploaded.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlRenderer::upload(const Texture& texture) {
    const Image& image = texture.getImage();
    if (image.empty()) return nullptr;
    Uploaded& entry = _uploaded[texture.getId()];
    entry.lastUsedFrame = _frame;
    if (entry.texture != nullptr && entry.revision != texture.getRevision()) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (entry.texture == nullptr) {
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(),
                                          image.height());
        if (entry.texture == nullptr) return nullptr;
        SDL_UpdateTexture(entry.texture, nullptr, image.pixels().data(), image.width() * 4);
        entry.revision = texture.getRevision();
    }
    SDL_SetTextureScaleMode(entry.texture, texture.getTexParameters().filter == Texture::Filter::Nearest
                                               ? SDL_ScaleModeNearest
                                               : SDL_ScaleModeLinear);
    return entry.texture;
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                                const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    SDL_Texture* sdlTexture = texture != nullptr ? upload(*texture) : nullptr;
    if (texture != nullptr && sdlTexture == nullptr) return;
    _vertices.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        // Whole pixels: SDL draws axis-aligned quads as scaled blits of rounded rectangles,
        // which would open one-pixel seams between neighbours at fractional edges.
        const SDL_FPoint pixel = toPixels(v.position);
        _vertices[i].position = SDL_FPoint{std::round(pixel.x), std::round(pixel.y)};
        _vertices[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        _vertices[i].tex_coord = SDL_FPoint{v.texCoord.x, v.texCoord.y};
    }
    _indices.clear();
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) continue;
        _indices.insert(_indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (_indices.empty()) return;
    if (sdlTexture != nullptr) SDL_SetTextureBlendMode(sdlTexture, toSdl(blend));
    SDL_SetRenderDrawBlendMode(_renderer, toSdl(blend));
    SDL_RenderGeometry(_renderer, sdlTexture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    const SDL_FPoint low = toPixels(worldRect.origin);
    const SDL_FPoint high = toPixels(Vec2(worldRect.getMaxX(), worldRect.getMaxY()));
    SDL_Rect box{static_cast<int>(std::floor(std::min(low.x, high.x))), static_cast<int>(std::floor(std::min(low.y, high.y))),
                 0, 0};
    box.w = static_cast<int>(std::ceil(std::max(low.x, high.x))) - box.x;
    box.h = static_cast<int>(std::ceil(std::max(low.y, high.y))) - box.y;
    if (!_clips.empty()) {
        SDL_Rect clipped{};
        if (!SDL_IntersectRect(&box, &_clips.back(), &clipped)) clipped = SDL_Rect{box.x, box.y, 0, 0};
        box = clipped;
    }
    _clips.push_back(box);
    applyClip();
}

void SdlRenderer::popClip() {
    if (!_clips.empty()) _clips.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
    } else if (_clips.back().w <= 0 || _clips.back().h <= 0) {
        // SDL treats an empty clip as none; clip to a pixel outside the output instead.
        const SDL_Rect nowhere{-2, -2, 1, 1};
        SDL_RenderSetClipRect(_renderer, &nowhere);
    } else {
        SDL_RenderSetClipRect(_renderer, &_clips.back());
    }
}

}  // namespace engine
