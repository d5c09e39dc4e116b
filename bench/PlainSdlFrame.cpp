/*
 * Captures one frame of the node tree as a flat list of SDL operations, then replays that list
 * with direct SDL calls. Recording acts as the renderer the nodes visit: each draw or clip call is
 * converted from design units to output pixels and stored as the cheapest operation that fits, a
 * fill, a blit or triangles. Textures are made and cached during recording, so replaying does no
 * conversion or upload. A recording must come before the draw that shows it, and the operations
 * borrow texture pointers that the two caches own.
 */
#include "bench/PlainSdlFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/base/AffineTransform.h"
#include "engine/nodes/Node.h"
#include "engine/drawing/PixelQuad.h"
#include "engine/drawing/Texture.h"

namespace {

SDL_Color sdlColor(const engine::Color4B& c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// Gives each colour a distinct integer for the gradient cache key, red in the top byte: (255, 0,
// 0, 128) becomes 0xFF000080.
uint32_t packed(SDL_Color c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

// The order of the tests decides: a destination factor of One means additive whatever the source
// factor is, and a pair that matches no test falls back to ordinary alpha blending.
SDL_BlendMode modeOf(engine::BlendFunc blend) {
    using F = engine::BlendFunc::Factor;
    if (blend == engine::BlendFunc::disable()) return SDL_BLENDMODE_NONE;
    if (blend.destination == F::One) return SDL_BLENDMODE_ADD;
    if (blend.source == F::DstColor) return SDL_BLENDMODE_MOD;
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

PlainSdlFrame::PlainSdlFrame(SDL_Renderer* renderer, engine::Size designSize)
    : _renderer(renderer), _designSize(designSize) {}

// The SDL renderer is borrowed and must still exist here, because the cached textures belong to
// it.
PlainSdlFrame::~PlainSdlFrame() {
    for (auto& [key, texture] : _textures) SDL_DestroyTexture(texture);
    for (auto& [key, texture] : _gradients) SDL_DestroyTexture(texture);
}

void PlainSdlFrame::record(const std::vector<engine::Node*>& roots) {
    _ops.clear();
    _clips.clear();
    // Read before the visits, since drawTriangles and pushClip scale by this size; a changed
    // output size needs a new recording.
    SDL_GetRendererOutputSize(_renderer, &_width, &_height);
    for (engine::Node* root : roots) root->visit(*this, engine::AffineTransform::identity());
}

void PlainSdlFrame::draw() const {
    // The clip is renderer state that outlasts a frame, so one left set would cut the first
    // operations of this one.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    for (const Op& op : _ops) {
        switch (op.kind) {
            case Op::Kind::Blit:
                // Colour, alpha and blend mode stay on the texture between copies, and several
                // operations may share one texture, so all three are set for each blit.
                SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                SDL_SetTextureBlendMode(op.texture, op.mode);
                if (op.flip == SDL_FLIP_NONE) {
                    SDL_RenderCopy(_renderer, op.texture, &op.source, &op.target);
                } else {
                    SDL_RenderCopyEx(_renderer, op.texture, &op.source, &op.target, 0, nullptr, op.flip);
                }
                break;
            case Op::Kind::Fill:
                SDL_SetRenderDrawBlendMode(_renderer, op.mode);
                SDL_SetRenderDrawColor(_renderer, op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderFillRect(_renderer, &op.target);
                break;
            case Op::Kind::Triangles:
                if (op.texture != nullptr) SDL_SetTextureBlendMode(op.texture, op.mode);
                SDL_SetRenderDrawBlendMode(_renderer, op.mode);
                SDL_RenderGeometry(_renderer, op.texture, op.vertices.data(), static_cast<int>(op.vertices.size()),
                                   op.indices.data(), static_cast<int>(op.indices.size()));
                break;
            case Op::Kind::Clip:
                SDL_RenderSetClipRect(_renderer, &op.target);
                break;
            case Op::Kind::Unclip:
                SDL_RenderSetClipRect(_renderer, nullptr);
                break;
        }
    }
    SDL_RenderPresent(_renderer);
}

// The key includes the revision, so a texture whose revision changes gets a fresh upload. The
// earlier copy stays cached until destruction, which keeps pointers in recorded operations valid.
SDL_Texture* PlainSdlFrame::textureOf(const engine::Texture& texture) {
    // This is a reference into the cache, so assigning to it below stores the new texture.
    SDL_Texture*& made = _textures[{texture.getId(), texture.getRevision()}];
    if (made == nullptr) {
        const engine::Image& image = texture.getImage();
        made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(),
                                 image.height());
        SDL_UpdateTexture(made, nullptr, image.pixels().data(), image.width() * 4);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    }
    return made;
}

// The gradient is baked at the exact pixel size of its target, so the size is part of the key and
// the blit needs no scaling.
SDL_Texture* PlainSdlFrame::gradientOf(SDL_Color first, SDL_Color second, bool vertical, int width, int height) {
    SDL_Texture*& made = _gradients[{packed(first), packed(second), vertical, width, height}];
    if (made == nullptr) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Sampling at pixel centres keeps the ramp symmetric: across 4 pixels t is 0.125,
                // 0.375, 0.625 and 0.875, so a channel going from 0 to 200 gives 25, 75, 125 and
                // 175.
                const float t = vertical ? (y + 0.5f) / height : (x + 0.5f) / width;
                uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
                p[0] = static_cast<uint8_t>(std::lround(first.r + (second.r - first.r) * t));
                p[1] = static_cast<uint8_t>(std::lround(first.g + (second.g - first.g) * t));
                p[2] = static_cast<uint8_t>(std::lround(first.b + (second.b - first.b) * t));
                p[3] = static_cast<uint8_t>(std::lround(first.a + (second.a - first.a) * t));
            }
        }
        made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(made, nullptr, pixels.data(), width * 4);
    }
    return made;
}

void PlainSdlFrame::drawTriangles(const engine::Texture* texture, const engine::Vertex* vertices, size_t vertexCount,
                                  const uint16_t* indices, size_t indexCount, engine::BlendFunc blend) {
    const float sx = static_cast<float>(_width) / _designSize.width;
    const float sy = static_cast<float>(_height) / _designSize.height;
    std::vector<engine::Vertex> pixels(vertices, vertices + vertexCount);
    for (engine::Vertex& v : pixels) {
        // Design y grows upwards and SDL y downwards, hence the subtraction. With an 800 x 1310
        // output for a 640 x 1048 design both scales are 1.25, so (100, 8) lands on (125, 1300).
        // Rounding to whole pixels comes before the quad test, so the edges cast to int below lose
        // nothing.
        v.position = engine::Vec2(std::round(v.position.x * sx), std::round(_height - v.position.y * sy));
    }
    SDL_Texture* sdlTexture = texture != nullptr ? textureOf(*texture) : nullptr;
    const auto quad = engine::PixelQuad::recognise(pixels.data(), vertexCount, indices, indexCount);
    Op op{};
    op.mode = modeOf(blend);
    if (quad) {
        op.target = SDL_Rect{static_cast<int>(quad->left), static_cast<int>(quad->top),
                             static_cast<int>(quad->right - quad->left), static_cast<int>(quad->bottom - quad->top)};
        op.color = sdlColor(quad->first);
        if (sdlTexture == nullptr && quad->shading == engine::PixelQuad::Shading::Uniform) {
            op.kind = Op::Kind::Fill;
            // Blending a fully opaque colour gives the colour itself, so a plain overwrite yields
            // the same pixels without reading the target.
            if (op.color.a == 255 && op.mode == SDL_BLENDMODE_BLEND) op.mode = SDL_BLENDMODE_NONE;
            _ops.push_back(std::move(op));
            return;
        }
        if (sdlTexture == nullptr && quad->shading != engine::PixelQuad::Shading::Other) {
            op.kind = Op::Kind::Blit;
            op.texture = gradientOf(sdlColor(quad->first), sdlColor(quad->second),
                                    quad->shading == engine::PixelQuad::Shading::Vertical, op.target.w, op.target.h);
            op.source = SDL_Rect{0, 0, op.target.w, op.target.h};
            // The colours are already in the baked pixels; white modulation leaves them unchanged.
            op.color = SDL_Color{255, 255, 255, 255};
            // Both ends must be opaque, because the alpha between them is interpolated.
            if (quad->first.a == 255 && quad->second.a == 255 && op.mode == SDL_BLENDMODE_BLEND)
                op.mode = SDL_BLENDMODE_NONE;
            _ops.push_back(std::move(op));
            return;
        }
        if (sdlTexture != nullptr && quad->shading == engine::PixelQuad::Shading::Uniform) {
            int w = 0, h = 0;
            SDL_QueryTexture(sdlTexture, nullptr, nullptr, &w, &h);
            // A mirrored quad has its texture coordinates reversed. SDL wants a source rectangle
            // of positive size, so the edges are sorted here and the reversal is kept as a flip
            // flag.
            const float left = std::min(quad->uLeft, quad->uRight), right = std::max(quad->uLeft, quad->uRight);
            const float top = std::min(quad->vTop, quad->vBottom), bottom = std::max(quad->vTop, quad->vBottom);
            op.kind = Op::Kind::Blit;
            op.texture = sdlTexture;
            op.source = SDL_Rect{static_cast<int>(std::lround(left * w)), static_cast<int>(std::lround(top * h)), 0, 0};
            // The size is the difference of the rounded edges: u from 0.25 to 0.5 on a texture 400
            // wide gives x = 100 and w = 200 - 100 = 100.
            op.source.w = static_cast<int>(std::lround(right * w)) - op.source.x;
            op.source.h = static_cast<int>(std::lround(bottom * h)) - op.source.y;
            op.flip = static_cast<SDL_RendererFlip>((quad->uLeft > quad->uRight ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (quad->vTop > quad->vBottom ? SDL_FLIP_VERTICAL : 0));
            // A source that rounds to no texels cannot be blitted, so it falls through to the
            // triangle path, which replaces the kind and ignores the rectangles set here.
            if (op.source.w > 0 && op.source.h > 0) {
                _ops.push_back(std::move(op));
                return;
            }
        }
    }
    // This takes whatever the shortcuts above did not: shapes that are not quads, textured quads
    // with varying colour, and shading classed as Other.
    op.kind = Op::Kind::Triangles;
    op.texture = sdlTexture;
    for (const engine::Vertex& v : pixels) {
        op.vertices.push_back(SDL_Vertex{SDL_FPoint{v.position.x, v.position.y}, sdlColor(v.color),
                                         SDL_FPoint{v.texCoord.x, v.texCoord.y}});
    }
    op.indices.assign(indices, indices + indexCount);
    _ops.push_back(std::move(op));
}

void PlainSdlFrame::pushClip(const engine::Rect& worldRect) {
    const float sx = static_cast<float>(_width) / _designSize.width;
    const float sy = static_cast<float>(_height) / _designSize.height;
    // Edges round outwards so that partly covered pixels stay inside the clip: at scale 1.25, x
    // from 10 to 50 maps to 12.5 and 62.5, giving x = 12 and w = 63 - 12 = 51. The rectangle's top
    // is its maximum y because of the axis flip.
    SDL_Rect box{static_cast<int>(std::floor(worldRect.getMinX() * sx)),
                 static_cast<int>(std::floor(_height - worldRect.getMaxY() * sy)), 0, 0};
    box.w = static_cast<int>(std::ceil(worldRect.getMaxX() * sx)) - box.x;
    box.h = static_cast<int>(std::ceil(_height - worldRect.getMinY() * sy)) - box.y;
    // Each stored box is already cut by those around it, so the last entry alone describes the
    // effective clip.
    if (!_clips.empty()) SDL_IntersectRect(&box, &_clips.back(), &box);
    _clips.push_back(box);
    Op op{};
    op.kind = Op::Kind::Clip;
    op.target = box;
    _ops.push_back(std::move(op));
}

// SDL keeps a single clip rectangle and no stack, so leaving a nested clip is recorded as setting
// the enclosing box again; clipping is switched off once no box remains.
void PlainSdlFrame::popClip() {
    if (!_clips.empty()) _clips.pop_back();
    Op op{};
    op.kind = _clips.empty() ? Op::Kind::Unclip : Op::Kind::Clip;
    if (!_clips.empty()) op.target = _clips.back();
    _ops.push_back(std::move(op));
}
