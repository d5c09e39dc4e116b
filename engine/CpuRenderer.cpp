/*
 * Fills triangles pixel by pixel into an image in memory. Corners go through the world-to-pixel
 * transform, then each covered pixel centre gets an interpolated colour, an optional texture
 * sample and a blend with what the image already holds, so later calls land on top of earlier
 * ones. The clip stack holds boxes already cut to the target and to the clips below them, so its
 * last entry alone bounds the drawing.
 */
#include "engine/CpuRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Texture.h"

namespace engine {

namespace {

using Rgba = std::array<float, 4>;  // 0..1, straight alpha

float wrapCoordinate(float t, Texture::Wrap wrap) {
    // Repeat keeps the fractional part, so 1.25 and -0.75 both give 0.25.
    if (wrap == Texture::Wrap::Repeat) return t - std::floor(t);
    return std::clamp(t, 0.0f, 1.0f);
}

Rgba texel(const Image& image, int x, int y) {
    x = std::clamp(x, 0, image.width() - 1);
    y = std::clamp(y, 0, image.height() - 1);
    const uint8_t* p = image.pixel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Rgba sample(const Texture& texture, float u, float v) {
    const Image& image = texture.getImage();
    const auto& params = texture.getTexParameters();
    // Texel centres lie half a pixel in, so taking off 0.5 puts them at whole numbers. On an image
    // 4 pixels wide, u = 0.375 gives 1.0, exactly texel 1, while u = 1 gives 3.5, whose right-hand
    // neighbour 4 is clamped back to 3.
    const float x = wrapCoordinate(u, params.wrapS) * image.width() - 0.5f;
    const float y = wrapCoordinate(v, params.wrapT) * image.height() - 0.5f;
    if (params.filter == Texture::Filter::Nearest) {
        return texel(image, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0;
    const float fy = y - y0;
    const Rgba p00 = texel(image, x0, y0), p10 = texel(image, x0 + 1, y0);
    const Rgba p01 = texel(image, x0, y0 + 1), p11 = texel(image, x0 + 1, y0 + 1);
    Rgba out{};
    for (int c = 0; c < 4; ++c) {
        out[c] = (p00[c] * (1 - fx) + p10[c] * fx) * (1 - fy) + (p01[c] * (1 - fx) + p11[c] * fx) * fy;
    }
    return out;
}

float factor(BlendFunc::Factor f, const Rgba& source, const Rgba& destination, int channel) {
    using F = BlendFunc::Factor;
    switch (f) {
        case F::Zero: return 0;
        case F::One: return 1;
        case F::SrcColor: return source[channel];
        case F::OneMinusSrcColor: return 1 - source[channel];
        case F::SrcAlpha: return source[3];
        case F::OneMinusSrcAlpha: return 1 - source[3];
        case F::DstAlpha: return destination[3];
        case F::OneMinusDstAlpha: return 1 - destination[3];
        case F::DstColor: return destination[channel];
        case F::OneMinusDstColor: return 1 - destination[channel];
    }
    return 1;
}

// Twice the signed area of a, b, p: zero when p is on the line, with opposite signs on its two
// sides. As y runs down the rows, corners that go clockwise on screen give a positive value.
float edge(const Vec2& a, const Vec2& b, const Vec2& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Top-left fill rule, so triangles sharing an edge never both cover its pixels.
bool isTopLeft(const Vec2& from, const Vec2& to) {
    // This relies on the positive winding set up in drawTriangle: a top edge then runs right and a
    // left edge runs up, towards smaller y.
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return (dy == 0 && dx > 0) || dy < 0;
}

}  // namespace

CpuRenderer::CpuRenderer(Image& target, const AffineTransform& worldToPixels)
    : _target(target), _worldToPixels(worldToPixels) {}

void CpuRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                                const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    // One or two leftover indices are ignored, and a triangle naming a vertex past the end is
    // skipped without stopping the rest.
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) continue;
        drawTriangle(texture, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], blend);
    }
}

void CpuRenderer::drawTriangle(const Texture* texture, const Vertex& va, const Vertex& vb, const Vertex& vc,
                               BlendFunc blend) {
    Vec2 a = _worldToPixels.apply(va.position);
    Vec2 b = _worldToPixels.apply(vb.position);
    Vec2 c = _worldToPixels.apply(vc.position);
    const Vertex* v[3] = {&va, &vb, &vc};
    float area = edge(a, b, c);
    if (area == 0) return;
    if (area < 0) {  // make the winding consistent so the edge tests share one sign
        std::swap(b, c);
        // The vertices must swap along with their positions, or b's weight would be applied to c's
        // colour and texture coordinates.
        std::swap(v[1], v[2]);
        area = -area;
    }
    PixelBox box{0, 0, _target.width(), _target.height()};
    if (!_clips.empty()) box = _clips.back();
    box.minX = std::max(box.minX, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    box.maxX = std::min(box.maxX, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    box.minY = std::max(box.minY, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    box.maxY = std::min(box.maxY, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    // An empty image counts as no texture, since texel needs at least one pixel to clamp to.
    const bool textured = texture != nullptr && !texture->getImage().empty();

    for (int y = box.minY; y < box.maxY; ++y) {
        for (int x = box.minX; x < box.maxX; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            // Each value belongs to the corner opposite its edge: w0 to a, w1 to b, w2 to c. They
            // add up to area, so with an area of 8 and values 4, 2 and 2, corner a has a weight of
            // one half.
            const float w0 = edge(b, c, p), w1 = edge(c, a, p), w2 = edge(a, b, p);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if ((w0 == 0 && !isTopLeft(b, c)) || (w1 == 0 && !isTopLeft(c, a)) || (w2 == 0 && !isTopLeft(a, b))) continue;
            const float l0 = w0 / area, l1 = w1 / area, l2 = w2 / area;
            Rgba source{};
            const Color4B* colors[3] = {&v[0]->color, &v[1]->color, &v[2]->color};
            source[0] = (colors[0]->r * l0 + colors[1]->r * l1 + colors[2]->r * l2) / 255.0f;
            source[1] = (colors[0]->g * l0 + colors[1]->g * l1 + colors[2]->g * l2) / 255.0f;
            source[2] = (colors[0]->b * l0 + colors[1]->b * l1 + colors[2]->b * l2) / 255.0f;
            source[3] = (colors[0]->a * l0 + colors[1]->a * l1 + colors[2]->a * l2) / 255.0f;
            if (textured) {
                const float u = v[0]->texCoord.x * l0 + v[1]->texCoord.x * l1 + v[2]->texCoord.x * l2;
                const float t = v[0]->texCoord.y * l0 + v[1]->texCoord.y * l1 + v[2]->texCoord.y * l2;
                const Rgba texelColor = sample(*texture, u, t);
                for (int k = 0; k < 4; ++k) source[k] *= texelColor[k];
            }
            uint8_t* pixel = _target.pixel(x, y);
            const Rgba destination{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
            for (int k = 0; k < 4; ++k) {
                // Alpha is blended by the same factors as colour. With SrcAlpha and
                // OneMinusSrcAlpha, alpha 0.5 over an opaque pixel gives 0.25 + 0.5 = 0.75, stored
                // as 191.
                const float out = source[k] * factor(blend.source, source, destination, k) +
                                  destination[k] * factor(blend.destination, source, destination, k);
                pixel[k] = static_cast<uint8_t>(std::lround(std::clamp(out, 0.0f, 1.0f) * 255));
            }
        }
    }
}

void CpuRenderer::pushClip(const Rect& worldRect) {
    const Rect pixels = _worldToPixels.apply(worldRect);
    PixelBox box{static_cast<int>(std::floor(pixels.getMinX())), static_cast<int>(std::floor(pixels.getMinY())),
                 static_cast<int>(std::ceil(pixels.getMaxX())), static_cast<int>(std::ceil(pixels.getMaxY()))};
    const PixelBox outer = _clips.empty() ? PixelBox{0, 0, _target.width(), _target.height()} : _clips.back();
    // Clips that don't overlap leave a box whose min is not below its max, which draws nothing. It
    // is pushed all the same, so that each popClip still matches its pushClip.
    box.minX = std::max(box.minX, outer.minX);
    box.minY = std::max(box.minY, outer.minY);
    box.maxX = std::min(box.maxX, outer.maxX);
    box.maxY = std::min(box.maxY, outer.maxY);
    _clips.push_back(box);
}

void CpuRenderer::popClip() {
    if (!_clips.empty()) _clips.pop_back();
}

}  // namespace engine
