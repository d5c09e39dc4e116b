/*
 * Rasterises textured and coloured triangles into an RGBA image in memory. drawTriangles() maps
 * the corners to pixels once, then tries the rectangle fill and falls back to one triangle at a
 * time. Both paths cut their area to the current clip box, build the source pixels of a row in the
 * shared _span buffer (or read them straight from the picture) and hand the row to blendSpan(),
 * which alone writes to the target. Clips form a stack whose top is already the intersection of
 * those beneath it.
 */
#include "engine/drawing/CpuRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/drawing/Texture.h"

namespace engine {

namespace {

// x / 255 rounded to nearest, exact for every sum of two products of bytes.
inline unsigned div255(unsigned x) { return (x + 127) / 255; }
// Caps sums of two blend terms: 200 + 100 stores 255, where a bare cast would wrap to 44.
inline uint8_t saturate(unsigned x) { return static_cast<uint8_t>(x > 255 ? 255 : x); }

// The blend functions that have a loop of their own; the rest take the general one.
enum class Mode { Copy, Alpha, Premultiplied, AlphaAdd, Add, TimesDestinationAlpha, Multiply, General };

// Each test matches a different pair of factors, so their order does not matter. The special loops
// are shortcuts only: they store the same bytes as General would for their pair, and a new one
// must keep to that.
Mode modeOf(BlendFunc blend) {
    using F = BlendFunc::Factor;
    if (blend == BlendFunc::disable()) return Mode::Copy;
    if (blend == BlendFunc::alphaNonPremultiplied()) return Mode::Alpha;
    if (blend == BlendFunc::alphaPremultiplied()) return Mode::Premultiplied;
    if (blend == BlendFunc::additive()) return Mode::AlphaAdd;
    if (blend.source == F::One && blend.destination == F::One) return Mode::Add;
    if (blend.source == F::DstAlpha && blend.destination == F::Zero) return Mode::TimesDestinationAlpha;
    if (blend.source == F::DstColor && blend.destination == F::Zero) return Mode::Multiply;
    return Mode::General;
}

// Gives the factor in 0..255 for one channel, from the source pixel s and the not yet blended
// destination pixel d; index 3 is alpha.
unsigned factor(BlendFunc::Factor f, const uint8_t* s, const uint8_t* d, int channel) {
    using F = BlendFunc::Factor;
    switch (f) {
        case F::Zero: return 0;
        case F::One: return 255;
        case F::SrcColor: return s[channel];
        case F::OneMinusSrcColor: return 255u - s[channel];
        case F::SrcAlpha: return s[3];
        case F::OneMinusSrcAlpha: return 255u - s[3];
        case F::DstAlpha: return d[3];
        case F::OneMinusDstAlpha: return 255u - d[3];
        case F::DstColor: return d[channel];
        case F::OneMinusDstColor: return 255u - d[channel];
    }
    return 255;
}

// result = source × source factor + destination × destination factor, for n pixels.
void blendSpan(Mode mode, BlendFunc blend, uint8_t* d, const uint8_t* s, int n) {
    switch (mode) {
        case Mode::Copy:
            std::memcpy(d, s, static_cast<size_t>(n) * 4);
            return;
        case Mode::Alpha:
            for (int i = 0; i < n; ++i, s += 4, d += 4) {
                const unsigned a = s[3];
                // Opaque and fully transparent pixels need no arithmetic, since the formula would
                // give exactly the source or the untouched destination.
                if (a == 255) {
                    std::memcpy(d, s, 4);
                } else if (a != 0) {
                    // Alpha is blended by the same formula as the colours. With a = 128, source
                    // 200 over 100 gives (25600 + 12700) / 255, stored as 150, and source alpha
                    // 128 over 255 stores 191.
                    for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(div255(s[c] * a + d[c] * (255 - a)));
                }
            }
            return;
        case Mode::Premultiplied:
            for (int i = 0; i < n; ++i, s += 4, d += 4) {
                const unsigned keep = 255u - s[3];
                // The sum can pass 255 when a colour is larger than its alpha: 200 with alpha 100
                // over 200 gives 200 + 122, stored as 255.
                for (int c = 0; c < 4; ++c) d[c] = saturate(s[c] + div255(d[c] * keep));
            }
            return;
        case Mode::AlphaAdd:
            for (int i = 0; i < n; ++i, s += 4, d += 4) {
                const unsigned a = s[3];
                for (int c = 0; c < 4; ++c) d[c] = saturate(div255(s[c] * a) + d[c]);
            }
            return;
        case Mode::Add:
            for (int i = 0; i < n; ++i, s += 4, d += 4) {
                for (int c = 0; c < 4; ++c) d[c] = saturate(unsigned{s[c]} + d[c]);
            }
            return;
        case Mode::TimesDestinationAlpha:
            for (int i = 0; i < n; ++i, s += 4, d += 4) {
                // The destination's colour is discarded and only its alpha counts, as a mask:
                // where it is 0 all four channels become 0, where it is 255 the source is copied.
                const unsigned a = d[3];
                for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(div255(s[c] * a));
            }
            return;
        case Mode::Multiply:
            for (int i = 0; i < n; ++i, s += 4, d += 4) {
                for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(div255(unsigned{s[c]} * d[c]));
            }
            return;
        case Mode::General:
            for (int i = 0; i < n; ++i, s += 4, d += 4) {
                // The four results are gathered before the pixel is written, so every factor is
                // taken from the unblended destination.
                uint8_t out[4];
                for (int c = 0; c < 4; ++c) {
                    out[c] = saturate(div255(s[c] * factor(blend.source, s, d, c) + d[c] * factor(blend.destination, s, d, c)));
                }
                std::memcpy(d, out, 4);
            }
            return;
    }
}

// The colour times the texel, each channel rounded.
inline void tint(uint8_t* out, const uint8_t* texel, const Color4B& c) {
    out[0] = static_cast<uint8_t>(div255(unsigned{texel[0]} * c.r));
    out[1] = static_cast<uint8_t>(div255(unsigned{texel[1]} * c.g));
    out[2] = static_cast<uint8_t>(div255(unsigned{texel[2]} * c.b));
    out[3] = static_cast<uint8_t>(div255(unsigned{texel[3]} * c.a));
}

void fillColour(uint8_t* out, int n, const Color4B& c) {
    const uint8_t pixel[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < n; ++i) std::memcpy(out + i * 4, pixel, 4);
}

// Expects t in 0..1, which keeps each channel within a byte: from 100 to 200 at t = 0.25 gives
// 125.
Color4B mix(const Color4B& from, const Color4B& to, float t) {
    auto channel = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
    };
    return Color4B(channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a));
}

// --- the general path: triangles, sampled in floating point ---

using Rgba = std::array<float, 4>;  // 0..1, straight alpha

float wrapCoordinate(float t, Texture::Wrap wrap) {
    // Keeps the fractional part, also below zero: 1.25 gives 0.25 and -0.25 gives 0.75.
    if (wrap == Texture::Wrap::Repeat) return t - std::floor(t);
    return std::clamp(t, 0.0f, 1.0f);
}

Rgba texel(const Image& image, int x, int y) {
    // The filter asks for neighbours one step outside the picture, and these take the edge texel.
    // The image must not be empty, or the upper bound would be -1; drawTriangle() drops empty
    // images beforehand.
    x = std::clamp(x, 0, image.width() - 1);
    y = std::clamp(y, 0, image.height() - 1);
    const uint8_t* p = image.pixel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Rgba sample(const Image& image, const Texture::TexParams& params, float u, float v) {
    // Subtracting 0.5 puts texel centres on whole numbers. In a picture 4 texels wide, u = 0.125
    // gives 0, exactly texel 0, and u = 0.5 gives 1.5, halfway between texels 1 and 2.
    const float x = wrapCoordinate(u, params.wrapS) * image.width() - 0.5f;
    const float y = wrapCoordinate(v, params.wrapT) * image.height() - 0.5f;
    if (params.filter == Texture::Filter::Nearest) {
        return texel(image, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    // Near the first edge x can be -0.5; floor gives -1 with a weight of 0.5, whereas a plain cast
    // would give 0 and a negative weight.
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

// Twice the signed area of the triangle a, b, p: zero when p lies on the line through a and b,
// with opposite signs on its two sides.
float edge(const Vec2& a, const Vec2& b, const Vec2& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Top-left fill rule, so triangles sharing an edge never both cover its pixels.
bool isTopLeft(const Vec2& from, const Vec2& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // With rows running down and the positive winding drawTriangle() sets up, the inside lies
    // below an edge going right and to the right of an edge going up. Neighbouring triangles run
    // along their shared edge in opposite directions, so just one of them owns it.
    return (dy == 0 && dx > 0) || dy < 0;
}

uint8_t toByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

}  // namespace

CpuRenderer::CpuRenderer(Image& target, const AffineTransform& worldToPixels)
    : _target(target), _worldToPixels(worldToPixels) {}

CpuRenderer::PixelBox CpuRenderer::clipBox() const {
    // Only the top of the stack is needed, because pushClip() stores each box already cut to the
    // one around it. The box may be empty or inverted, so callers must check it before drawing.
    return _clips.empty() ? PixelBox{0, 0, _target.width(), _target.height()} : _clips.back();
}

void CpuRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                                const uint16_t* indices, size_t indexCount, BlendFunc blend) {
    // The caller's vertices stay untouched; the copy reuses one buffer across calls, and
    // everything after the next line works in pixels.
    _pixelVertices.assign(vertices, vertices + vertexCount);
    for (Vertex& v : _pixelVertices) v.position = _worldToPixels.apply(v.position);
    if (_fastPaths) {
        const auto quad = PixelQuad::recognise(_pixelVertices.data(), vertexCount, indices, indexCount);
        // False from fillRectangle() means it has drawn nothing. It must refuse before blending
        // its first row, or the triangles would blend the same pixels again.
        if (quad && fillRectangle(texture, *quad, blend)) return;
    }
    // Leftover indices that do not complete a triangle are ignored: 7 indices draw two triangles.
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        // A triangle with an index out of range is skipped alone; the others are still drawn.
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) continue;
        drawTriangle(texture, _pixelVertices[indices[i]], _pixelVertices[indices[i + 1]], _pixelVertices[indices[i + 2]],
                     blend);
    }
}

// Pixels whose centres lie inside the rectangle, left and top edges included (the triangles'
// fill rule), each row one span.
bool CpuRenderer::fillRectangle(const Texture* texture, const PixelQuad& quad, BlendFunc blend) {
    const Image* image = texture != nullptr ? &texture->getImage() : nullptr;
    // A texture without pixels is drawn like no texture, as a shape in the vertex colours.
    if (image != nullptr && image->empty()) image = nullptr;
    if (image != nullptr) {
        const auto& params = texture->getTexParameters();
        // Repeating pictures and per-corner tints of a picture are left to the triangles.
        if (params.wrapS == Texture::Wrap::Repeat || params.wrapT == Texture::Wrap::Repeat) return false;
        if (quad.shading != PixelQuad::Shading::Uniform) return false;
    } else if (quad.shading == PixelQuad::Shading::Other) {
        return false;
    }
    const PixelBox box = clipBox();
    // Gives the first pixel whose centre is at or past the edge. From left = 2.5 to right = 5.5
    // the range is 2 up to but excluding 5, so a rectangle starting at 5.5 takes pixel 5 and none
    // is drawn twice or missed.
    const int x0 = std::max(box.minX, static_cast<int>(std::ceil(quad.left - 0.5f)));
    const int x1 = std::min(box.maxX, static_cast<int>(std::ceil(quad.right - 0.5f)));
    const int y0 = std::max(box.minY, static_cast<int>(std::ceil(quad.top - 0.5f)));
    const int y1 = std::min(box.maxY, static_cast<int>(std::ceil(quad.bottom - 0.5f)));
    // Nothing is visible, but the rectangle counts as handled, so the triangles are not tried.
    if (x0 >= x1 || y0 >= y1) return true;
    const int n = x1 - x0;
    const Mode mode = modeOf(blend);
    _span.resize(static_cast<size_t>(n) * 4);
    uint8_t* span = _span.data();
    const float width = quad.right - quad.left;
    const float height = quad.bottom - quad.top;

    if (image == nullptr) {
        // Colour alone: one span for the whole rectangle, or one per row or column of a gradient.
        if (quad.shading == PixelQuad::Shading::Horizontal) {
            for (int x = x0; x < x1; ++x) {
                // The gradient is taken at the pixel's centre: in a rectangle 4 pixels wide
                // starting at 0, pixel 0 gets t = 0.125.
                const Color4B c = mix(quad.first, quad.second, (static_cast<float>(x) + 0.5f - quad.left) / width);
                fillColour(span + (x - x0) * 4, 1, c);
            }
        } else {
            fillColour(span, n, quad.first);
        }
        for (int y = y0; y < y1; ++y) {
            // A vertical gradient has one colour per row, so the span is refilled each time; for
            // the other shadings the span made above serves all rows.
            if (quad.shading == PixelQuad::Shading::Vertical) {
                fillColour(span, n, mix(quad.first, quad.second, (static_cast<float>(y) + 0.5f - quad.top) / height));
            }
            blendSpan(mode, blend, _target.pixel(x0, y), span, n);
        }
        return true;
    }

    const int textureWidth = image->width();
    const int textureHeight = image->height();
    const Color4B& colour = quad.first;
    // White multiplies every channel by 255 / 255, so tint() would change nothing and can be
    // skipped.
    const bool plain = colour == Color4B(255, 255, 255, 255);
    // Texel coordinates (texel centres at .5) of the centres of the first pixel, and per pixel.
    const double du = (static_cast<double>(quad.uRight) - quad.uLeft) * textureWidth / width;
    const double dv = (static_cast<double>(quad.vBottom) - quad.vTop) * textureHeight / height;
    // Counting from x0 rather than from the left edge keeps the picture in place when the clip
    // cuts it. Unscaled with uLeft = 0 and left = 10, x0 = 10 gives 0.5, in texel 0, and x0 = 14
    // gives 4.5, in texel 4.
    const double u0 = static_cast<double>(quad.uLeft) * textureWidth + du * (x0 + 0.5 - quad.left);
    const double v0 = static_cast<double>(quad.vTop) * textureHeight + dv * (y0 + 0.5 - quad.top);
    // Unscaled, mirrored or not: texel for pixel, the texel under each pixel's centre (as a blit
    // would copy it).
    const bool oneToOne = std::fabs(std::fabs(du) - 1) < 1e-4 && std::fabs(std::fabs(dv) - 1) < 1e-4;
    // At one texel per pixel, filtering would only blur the picture by the rectangle's fractional
    // position, so the nearest texel is used whatever the filter setting.
    const bool nearest = oneToOne || texture->getTexParameters().filter == Texture::Filter::Nearest;

    // A run of texels can be used as it lies in memory only when it goes left to right. Vertical
    // mirroring is no obstacle, since each row is looked up by itself.
    if (oneToOne && du > 0) {
        const int tx = static_cast<int>(std::floor(u0));
        // This path reads n texels in a row without clamping, so the whole run must lie inside the
        // picture; otherwise the column table below takes over, which clamps each one.
        if (tx >= 0 && tx + n <= textureWidth) {
            for (int y = y0; y < y1; ++y) {
                const int ty = std::clamp(static_cast<int>(std::floor(v0 + dv * (y - y0))), 0, textureHeight - 1);
                const uint8_t* row = image->pixel(tx, ty);
                if (!plain) {
                    // Tinted texels go into the span, because the picture itself belongs to the
                    // texture and must not change.
                    for (int i = 0; i < n; ++i) tint(span + i * 4, row + i * 4, colour);
                    row = span;
                }
                blendSpan(mode, blend, _target.pixel(x0, y), row, n);
            }
            return true;
        }
    }
    // Where each column samples is the same on every row.
    _columns.resize(static_cast<size_t>(n));
    Column* columns = _columns.data();
    for (int i = 0; i < n; ++i) {
        const double u = u0 + du * i;
        if (nearest) {
            const int tx = std::clamp(static_cast<int>(std::floor(u)), 0, textureWidth - 1);
            // Offsets are in bytes, four to a texel. Nearest sampling reads only the left one.
            columns[i] = {tx * 4, tx * 4, 0};
        } else {
            const double at = u - 0.5;
            const int tx = static_cast<int>(std::floor(at));
            // For u = 3.25 the sample lies at 2.75: texels 2 and 3, byte offsets 8 and 12, weight
            // 192 for the right one. Rounding can give a weight of 256, which leaves exactly 0 for
            // the left. Past the picture's edge both offsets meet on the edge texel.
            columns[i] = {std::clamp(tx, 0, textureWidth - 1) * 4, std::clamp(tx + 1, 0, textureWidth - 1) * 4,
                          static_cast<unsigned>(std::lround((at - tx) * 256))};
        }
    }
    for (int y = y0; y < y1; ++y) {
        const double v = v0 + dv * (y - y0);
        if (nearest) {
            const uint8_t* row = image->pixel(0, std::clamp(static_cast<int>(std::floor(v)), 0, textureHeight - 1));
            for (int i = 0; i < n; ++i) {
                if (plain) {
                    std::memcpy(span + i * 4, row + columns[i].left, 4);
                } else {
                    tint(span + i * 4, row + columns[i].left, colour);
                }
            }
        } else {
            const double at = v - 0.5;
            const int ty = static_cast<int>(std::floor(at));
            // The vertical weight is worked out like the columns' one, but once per row.
            const unsigned wy = static_cast<unsigned>(std::lround((at - ty) * 256));
            const uint8_t* top = image->pixel(0, std::clamp(ty, 0, textureHeight - 1));
            const uint8_t* bottom = image->pixel(0, std::clamp(ty + 1, 0, textureHeight - 1));
            for (int i = 0; i < n; ++i) {
                const Column& column = columns[i];
                const unsigned wx = column.weight;
                uint8_t texel[4];
                for (int c = 0; c < 4; ++c) {
                    const unsigned upper = top[column.left + c] * (256 - wx) + top[column.right + c] * wx;
                    const unsigned lower = bottom[column.left + c] * (256 - wx) + bottom[column.right + c] * wx;
                    // The two weightings scale the value by 256 × 256, which the shift removes
                    // after adding half for rounding. The largest sum, 255 × 65536 + 32768, fits
                    // in 32 bits. Values 100 and 200 with wx = 64, alike in both rows, give 125.
                    texel[c] = static_cast<uint8_t>((upper * (256 - wy) + lower * wy + (1u << 15)) >> 16);
                }
                if (plain) {
                    std::memcpy(span + i * 4, texel, 4);
                } else {
                    tint(span + i * 4, texel, colour);
                }
            }
        }
        blendSpan(mode, blend, _target.pixel(x0, y), span, n);
    }
    return true;
}

// Tests the centre of each pixel in the triangle's clipped bounding box against the three edges;
// the same edge values, divided by the area, then weight the corners' colours and texture
// coordinates. Positions must already be in pixels.
void CpuRenderer::drawTriangle(const Texture* texture, const Vertex& va, const Vertex& vb, const Vertex& vc,
                               BlendFunc blend) {
    Vec2 a = va.position;
    Vec2 b = vb.position;
    Vec2 c = vc.position;
    const Vertex* v[3] = {&va, &vb, &vc};
    float area = edge(a, b, c);
    // Corners in one line cover no pixel, and the weights below divide by the area.
    if (area == 0) return;
    if (area < 0) {  // make the winding consistent so the edge tests share one sign
        std::swap(b, c);
        // The vertices must follow their positions, or the second and third corners would exchange
        // colours and texture coordinates.
        std::swap(v[1], v[2]);
        area = -area;
    }
    PixelBox box = clipBox();
    box.minX = std::max(box.minX, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    box.maxX = std::min(box.maxX, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    box.minY = std::max(box.minY, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    box.maxY = std::min(box.maxY, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    if (box.minX >= box.maxX || box.minY >= box.maxY) return;
    const Image* image = texture != nullptr ? &texture->getImage() : nullptr;
    if (image != nullptr && image->empty()) image = nullptr;
    const Mode mode = modeOf(blend);
    _span.resize(static_cast<size_t>(box.maxX - box.minX) * 4);
    // Each edge is numbered after the corner opposite it: edge 0 runs from b to c and its value
    // weights corner a.
    const bool topLeft0 = isTopLeft(b, c), topLeft1 = isTopLeft(c, a), topLeft2 = isTopLeft(a, b);

    for (int y = box.minY; y < box.maxY; ++y) {
        // A triangle covers one run of each row: collect it, then blend it at once.
        int first = -1, count = 0;
        for (int x = box.minX; x < box.maxX; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            const float w0 = edge(b, c, p), w1 = edge(c, a, p), w2 = edge(a, b, p);
            // A centre exactly on an edge has the value 0 there and counts only if that edge is a
            // top or left one.
            const bool inside = w0 >= 0 && w1 >= 0 && w2 >= 0 && (w0 != 0 || topLeft0) && (w1 != 0 || topLeft1) &&
                                (w2 != 0 || topLeft2);
            if (!inside) {
                if (count > 0) break;
                continue;
            }
            if (count == 0) first = x;
            // The weights add up to 1. For corners (0,0), (4,0), (0,4) the area value is 16, and
            // the pixel centre (0.5, 0.5) has edge values 12, 2 and 2, so weights 0.75, 0.125 and
            // 0.125.
            const float l0 = w0 / area, l1 = w1 / area, l2 = w2 / area;
            Rgba source{};
            const Color4B* colors[3] = {&v[0]->color, &v[1]->color, &v[2]->color};
            source[0] = (colors[0]->r * l0 + colors[1]->r * l1 + colors[2]->r * l2) / 255.0f;
            source[1] = (colors[0]->g * l0 + colors[1]->g * l1 + colors[2]->g * l2) / 255.0f;
            source[2] = (colors[0]->b * l0 + colors[1]->b * l1 + colors[2]->b * l2) / 255.0f;
            source[3] = (colors[0]->a * l0 + colors[1]->a * l1 + colors[2]->a * l2) / 255.0f;
            if (image != nullptr) {
                const float u = v[0]->texCoord.x * l0 + v[1]->texCoord.x * l1 + v[2]->texCoord.x * l2;
                const float t = v[0]->texCoord.y * l0 + v[1]->texCoord.y * l1 + v[2]->texCoord.y * l2;
                const Rgba texelColor = sample(*image, texture->getTexParameters(), u, t);
                for (int k = 0; k < 4; ++k) source[k] *= texelColor[k];
            }
            // Pixels are packed from the start of the span by count, not by x; the run is placed
            // at column first when it is blended.
            uint8_t* out = _span.data() + static_cast<size_t>(count) * 4;
            for (int k = 0; k < 4; ++k) out[k] = toByte(source[k]);
            ++count;
        }
        if (count > 0) blendSpan(mode, blend, _target.pixel(first, y), _span.data(), count);
    }
}

void CpuRenderer::pushClip(const Rect& worldRect) {
    const Rect pixels = _worldToPixels.apply(worldRect);
    // Rounds outwards, so pixels the clip covers only in part stay drawable: 2.3 to 5.1 becomes 2
    // to 6.
    PixelBox box{static_cast<int>(std::floor(pixels.getMinX())), static_cast<int>(std::floor(pixels.getMinY())),
                 static_cast<int>(std::ceil(pixels.getMaxX())), static_cast<int>(std::ceil(pixels.getMaxY()))};
    const PixelBox outer = clipBox();
    box.minX = std::max(box.minX, outer.minX);
    box.minY = std::max(box.minY, outer.minY);
    box.maxX = std::min(box.maxX, outer.maxX);
    box.maxY = std::min(box.maxY, outer.maxY);
    // A clip that misses the outer one is pushed too, with its minimum at or past its maximum.
    // Nothing is drawn through it, and the matching popClip() still removes the right entry.
    _clips.push_back(box);
}

void CpuRenderer::popClip() {
    // A pop without a push is ignored; once the stack is empty the whole target is drawable again.
    if (!_clips.empty()) _clips.pop_back();
}

}  // namespace engine
