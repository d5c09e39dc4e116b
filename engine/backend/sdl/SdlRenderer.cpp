/*
 * Turns batches of triangles in design units into SDL draw calls. A batch is scaled and flipped to
 * whole output pixels, dropped if it lies outside the current clip, and its texture is uploaded on
 * demand. Upright rectangles then become a copy, a fill or a stretched gradient strip, and what
 * those refuse goes to SDL_RenderGeometry. Uploads are cached by texture id and revision,
 * gradients by colours, direction and size. Draws and clips belong between beginFrame, which
 * clears the output and the clip stack, and endFrame, which presents and frees idle gradients.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing/Texture.h"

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

// An opaque source over anything gives the source alone under these functions, so it may be
// copied without blending.
bool opaqueCopies(BlendFunc blend) {
    return blend == BlendFunc::alphaNonPremultiplied() || blend == BlendFunc::alphaPremultiplied() ||
           blend == BlendFunc::disable();
}

// Gradients unused for this many frames are freed (their layer is most likely gone).
constexpr uint64_t kIdleFramesBeforeFree = 120;
// A gradient larger than this many times the output is drawn as triangles instead.
constexpr int kLargestGradientFactor = 2;

// Red goes in the top byte and alpha in the lowest: (1, 2, 3, 4) gives 0x01020304. Different
// colours give different numbers, so they can serve in a GradientKey.
uint32_t packed(const Color4B& c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

// The tolerance absorbs the float error of multiplying a texture coordinate by a size: 16.0004 is
// accepted as 16, 16.5 is refused. out is written either way and counts only when the result is
// true.
bool nearInteger(float value, int& out) {
    out = static_cast<int>(std::lround(value));
    return std::fabs(value - static_cast<float>(out)) < 1e-3f;
}

// Works in float so that a falling channel comes out right too: from 200 to 0 at t = 0.25 gives
// 150. t must lie within 0 to 1 for the result to fit a byte.
uint8_t mix(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize) : _renderer(renderer), _designSize(designSize) {
    SDL_RendererInfo info{};
    // A renderer whose info cannot be read counts as not software, so its textures go through
    // uploadCopy.
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Texture::watchDestruction(this, [this](uint64_t id) { forget(id); });
}

SdlRenderer::~SdlRenderer() {
    // Done first, so that a Texture destroyed later does not call forget on a dead object.
    Texture::unwatchDestruction(this);
    for (auto& [id, uploaded] : _uploaded) SDL_DestroyTexture(uploaded.texture);
    for (auto& [key, gradient] : _gradients) SDL_DestroyTexture(gradient.texture);
}

// A Texture that was never drawn here has no entry, which is why a missing id is normal.
void SdlRenderer::forget(uint64_t textureId) {
    auto found = _uploaded.find(textureId);
    if (found == _uploaded.end()) return;
    SDL_DestroyTexture(found->second.texture);
    _uploaded.erase(found);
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
    for (auto it = _gradients.begin(); it != _gradients.end();) {
        // A gradient last used in frame 10 survives the end of frame 130 and is freed at the end
        // of frame 131. erase returns the next entry, so the iterator is advanced only when
        // nothing was erased.
        if (_frame - it->second.lastUsedFrame > kIdleFramesBeforeFree) {
            SDL_DestroyTexture(it->second.texture);
            it = _gradients.erase(it);
        } else {
            ++it;
        }
    }
}

const SdlRenderer::Uploaded* SdlRenderer::upload(const Texture& texture) {
    Uploaded& entry = _uploaded[texture.getId()];
    // A changed revision drops the old copy instead of refilling it, then falls into the creation
    // below, which takes the size afresh.
    if (entry.texture != nullptr && entry.revision != texture.getRevision()) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (entry.texture == nullptr) {
        // Pixels that could not be had (an unreadable file) are not tried again every frame.
        if (entry.revision == texture.getRevision()) return nullptr;
        // Recorded before the attempt: a failure leaves a null texture with a matching revision,
        // and the check above then answers null until the revision changes.
        entry.revision = texture.getRevision();
        entry.texture = _software ? uploadInPlace(texture, entry.opaque) : uploadCopy(texture, entry.opaque);
        if (entry.texture == nullptr) return nullptr;
        texture.releasePixels();
    }
    // Set on each call rather than at upload, so a filter changed later takes effect without a new
    // revision.
    SDL_SetTextureScaleMode(entry.texture, texture.getTexParameters().filter == Texture::Filter::Nearest
                                               ? SDL_ScaleModeNearest
                                               : SDL_ScaleModeLinear);
    return &entry;
}

namespace {

// A single alpha below 255 gives false. Rows are stepped by pitch, not width * 4, because a locked
// texture may pad them.
bool opaqueRows(const uint8_t* pixels, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] != 255) return false;
        }
    }
    return true;
}

}  // namespace

// The software renderer's texture is plain memory: the pixels are written (decoded, when the
// texture holds none) straight into it.
SDL_Texture* SdlRenderer::uploadInPlace(const Texture& texture, bool& opaque) {
    const int width = texture.getDecodedWidth(), height = texture.getDecodedHeight();
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (made == nullptr) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    bool written = SDL_LockTexture(made, nullptr, &pixels, &pitch) == 0 &&
                   texture.writePixels(static_cast<uint8_t*>(pixels), pitch);
    // Must come before the unlock, as the pointer is valid only while the texture is locked.
    if (written) opaque = opaqueRows(static_cast<const uint8_t*>(pixels), width, height, pitch);
    SDL_UnlockTexture(made);
    if (!written) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    return made;
}

SDL_Texture* SdlRenderer::uploadCopy(const Texture& texture, bool& opaque) {
    const Image& image = texture.getImage();
    if (image.empty()) return nullptr;
    SDL_Texture* made =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (made == nullptr) return nullptr;
    // The image's rows follow each other without padding, four bytes a pixel, hence this pitch.
    SDL_UpdateTexture(made, nullptr, image.pixels().data(), image.width() * 4);
    opaque = opaqueRows(image.pixels().data(), image.width(), image.height(), image.width() * 4);
    return made;
}

// Without a clip the answer rests on the stored output size, so the caller must have refreshed it,
// as drawTriangles does.
SDL_Rect SdlRenderer::bounds() const {
    if (!_clips.empty()) return _clips.back();
    return SDL_Rect{0, 0, _outputWidth, _outputHeight};
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                                const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    if (vertexCount == 0) return;
    SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight);
    // With a 720x1280 design on a 360x640 output both scales are 0.5, and the point (100, 1280)
    // lands on pixel (50, 0), since design y runs up and pixel y down. A design side of 0 or less
    // falls back to a scale of 1.
    const float sx = _designSize.width > 0 ? static_cast<float>(_outputWidth) / _designSize.width : 1;
    const float sy = _designSize.height > 0 ? static_cast<float>(_outputHeight) / _designSize.height : 1;
    _pixelVertices.resize(vertexCount);
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (size_t i = 0; i < vertexCount; ++i) {
        // Whole pixels: SDL draws axis-aligned quads as scaled blits of rounded rectangles,
        // which would open one-pixel seams between neighbours at fractional edges.
        Vertex& v = _pixelVertices[i];
        v = vertices[i];
        v.position = Vec2(std::round(vertices[i].position.x * sx), std::round(_outputHeight - vertices[i].position.y * sy));
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    // Nothing of it inside the output or the clip: a closed menu, a tile flown off screen.
    const SDL_Rect visible = bounds();
    // Tested before upload, so a batch that cannot be seen does not cause its texture to be
    // decoded or sent to SDL. Touching edges count as outside because they cover no pixel.
    if (maxX <= visible.x || maxY <= visible.y || minX >= visible.x + visible.w || minY >= visible.y + visible.h) return;

    const Uploaded* uploaded = nullptr;
    if (texture != nullptr) {
        uploaded = upload(*texture);
        if (uploaded == nullptr) return;
    }
    if (_fastPaths) {
        const auto quad = PixelQuad::recognise(_pixelVertices.data(), vertexCount, indices, indexCount);
        // drawRectangle returns false only before it has drawn anything, so going on to the
        // triangles cannot paint the shape twice.
        if (quad && drawRectangle(texture, uploaded, *quad, blend)) return;
    }
    _vertices.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = _pixelVertices[i];
        _vertices[i].position = SDL_FPoint{v.position.x, v.position.y};
        _vertices[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        _vertices[i].tex_coord = SDL_FPoint{v.texCoord.x, v.texCoord.y};
    }
    drawGeometry(uploaded != nullptr ? uploaded->texture : nullptr, indices, indexCount, blend);
}

// Takes its vertices from _vertices, which the caller must have filled. Leftover indices that make
// no whole triangle are ignored (7 indices give 2 triangles), and a triangle pointing past the
// vertices is skipped on its own.
void SdlRenderer::drawGeometry(SDL_Texture* texture, const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    const size_t vertexCount = _vertices.size();
    _indices.clear();
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) continue;
        _indices.insert(_indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (_indices.empty()) return;
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, toSdl(blend));
    SDL_SetRenderDrawBlendMode(_renderer, toSdl(blend));
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
}

bool SdlRenderer::drawRectangle(const Texture* texture, const Uploaded* uploaded, const PixelQuad& quad,
                                BlendFunc blend) {
    const SDL_Rect target{static_cast<int>(quad.left), static_cast<int>(quad.top),
                          static_cast<int>(quad.right - quad.left), static_cast<int>(quad.bottom - quad.top)};
    if (texture == nullptr) {
        if (quad.shading != PixelQuad::Shading::Uniform) {
            if (quad.shading == PixelQuad::Shading::Other) return false;
            // The strip is as long as the target, so this bounds its memory: on an output 360
            // pixels wide a gradient up to 720 wide is cached, a wider one goes to the triangles.
            if (target.w > kLargestGradientFactor * _outputWidth || target.h > kLargestGradientFactor * _outputHeight)
                return false;
            drawGradient(quad, target, blend);
            return true;
        }
        const Color4B& c = quad.first;
        const SDL_BlendMode mode = c.a == 255 && opaqueCopies(blend) ? SDL_BLENDMODE_NONE : toSdl(blend);
        // A fully transparent colour changes nothing under ordinary blending. Copying or
        // multiplying it would still alter the output, so those modes go on to the fill.
        if (mode == SDL_BLENDMODE_BLEND && c.a == 0) return true;
        SDL_SetRenderDrawBlendMode(_renderer, mode);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(_renderer, &target);
        return true;
    }
    // Mirrored or fractional source rectangles are left to the triangles, which sample them exactly.
    if (quad.shading != PixelQuad::Shading::Uniform || quad.uLeft > quad.uRight || quad.vTop > quad.vBottom) return false;
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(uploaded->texture, nullptr, nullptr, &textureWidth, &textureHeight);
    SDL_Rect source{};
    int right = 0, bottom = 0;
    // A texture 64 pixels wide with u from 0.25 to 0.75 gives x = 16, right = 48 and a width of
    // 32. Edges between texels are refused because SDL_Rect holds whole numbers.
    if (!nearInteger(quad.uLeft * textureWidth, source.x) || !nearInteger(quad.vTop * textureHeight, source.y) ||
        !nearInteger(quad.uRight * textureWidth, right) || !nearInteger(quad.vBottom * textureHeight, bottom))
        return false;
    source.w = right - source.x;
    source.h = bottom - source.y;
    if (source.w <= 0 || source.h <= 0) return false;
    const Color4B& c = quad.first;
    const SDL_BlendMode mode = uploaded->opaque && c.a == 255 && opaqueCopies(blend) ? SDL_BLENDMODE_NONE : toSdl(blend);
    SDL_SetTextureBlendMode(uploaded->texture, mode);
    // Set before each copy, because the mods stay on the texture and an earlier draw may have
    // tinted it.
    SDL_SetTextureColorMod(uploaded->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(uploaded->texture, c.a);
    SDL_RenderCopy(_renderer, uploaded->texture, &source, &target);
    return true;
}

void SdlRenderer::drawGradient(const PixelQuad& quad, const SDL_Rect& target, BlendFunc blend) {
    const bool vertical = quad.shading == PixelQuad::Shading::Vertical;
    const GradientKey key{packed(quad.first), packed(quad.second), vertical, target.w, target.h};
    // Makes an empty entry on first use. If the texture cannot be created the entry is erased,
    // which ends this reference too, so the function must return at once.
    Gradient& gradient = _gradients[key];
    gradient.lastUsedFrame = _frame;
    if (gradient.texture == nullptr) {
        // One line of colours, stretched across: a screen-sized picture would cost a frame's worth
        // of memory for nothing.
        gradient.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             vertical ? 1 : target.w, vertical ? target.h : 1);
        if (gradient.texture == nullptr) {
            _gradients.erase(key);
            return;
        }
        // Colours at pixel centres, as the triangles interpolate them.
        const int steps = vertical ? target.h : target.w;
        std::vector<uint8_t> pixels(static_cast<size_t>(steps) * 4);
        for (int i = 0; i < steps; ++i) {
            // For 4 steps t is 0.125, 0.375, 0.625 and 0.875, so a channel going from 0 to 200
            // gets 25, 75, 125 and 175.
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(steps);
            uint8_t* p = &pixels[static_cast<size_t>(i) * 4];
            p[0] = mix(quad.first.r, quad.second.r, t), p[1] = mix(quad.first.g, quad.second.g, t);
            p[2] = mix(quad.first.b, quad.second.b, t), p[3] = mix(quad.first.a, quad.second.a, t);
        }
        SDL_UpdateTexture(gradient.texture, nullptr, pixels.data(), vertical ? 4 : target.w * 4);
        // The strip already has the target's length, so it is stretched only across its single
        // pixel and needs no smoothing.
        SDL_SetTextureScaleMode(gradient.texture, SDL_ScaleModeNearest);
    }
    const bool opaque = quad.first.a == 255 && quad.second.a == 255;
    SDL_SetTextureBlendMode(gradient.texture, opaque && opaqueCopies(blend) ? SDL_BLENDMODE_NONE : toSdl(blend));
    SDL_RenderCopy(_renderer, gradient.texture, nullptr, &target);
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight);
    const float sx = _designSize.width > 0 ? static_cast<float>(_outputWidth) / _designSize.width : 1;
    const float sy = _designSize.height > 0 ? static_cast<float>(_outputHeight) / _designSize.height : 1;
    // The flip swaps top and bottom: at a scale of 0.5 on an output 640 high, design y 100 to 200
    // becomes pixels 590 to 540. The min and max below put them back in order.
    const SDL_FPoint low{worldRect.getMinX() * sx, _outputHeight - worldRect.getMinY() * sy};
    const SDL_FPoint high{worldRect.getMaxX() * sx, _outputHeight - worldRect.getMaxY() * sy};
    // Rounding down here and up for the far edges widens the box to whole pixels, so no partly
    // covered pixel is cut: 10.2 to 20.1 becomes 10 to 21.
    SDL_Rect box{static_cast<int>(std::floor(std::min(low.x, high.x))), static_cast<int>(std::floor(std::min(low.y, high.y))),
                 0, 0};
    box.w = static_cast<int>(std::ceil(std::max(low.x, high.x))) - box.x;
    box.h = static_cast<int>(std::ceil(std::max(low.y, high.y))) - box.y;
    if (!_clips.empty()) {
        SDL_Rect clipped{};
        // With no overlap an entry of size 0 is still pushed, so that each push keeps its pop;
        // applyClip turns it into a clip that hides everything.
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
