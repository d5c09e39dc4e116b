#include "engine/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Font.h"
#include "engine/TextLayout.h"

namespace engine {

namespace {

// A single-channel coverage map, 0..1.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<float> value;
    Coverage(int w, int h) : width(w), height(h), value(static_cast<size_t>(w) * h, 0.0f) {}
    float& at(int x, int y) { return value[static_cast<size_t>(y) * width + x]; }
    float get(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return value[static_cast<size_t>(y) * width + x];
    }
};

// Adds a rendered line's alpha into the map at (left, top), keeping the strongest ink.
void stamp(Coverage& map, const Image& line, int left, int top) {
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            const int tx = left + x;
            const int ty = top + y;
            if (tx < 0 || ty < 0 || tx >= map.width || ty >= map.height) continue;
            map.at(tx, ty) = std::max(map.at(tx, ty), line.pixel(x, y)[3] / 255.0f);
        }
    }
}

// One pass of a box blur along rows (dx = 1) or columns, with a running sum.
void boxPass(const Coverage& in, Coverage& out, int radius, bool alongRows) {
    const int lines = alongRows ? in.height : in.width;
    const int length = alongRows ? in.width : in.height;
    const float scale = 1.0f / (2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) { return alongRows ? in.get(i, line) : in.get(line, i); };
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += at(k);
        for (int i = 0; i < length; ++i) {
            (alongRows ? out.at(i, line) : out.at(line, i)) = sum * scale;
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
}

// Box blur, run twice in each direction: close enough to a Gaussian for soft shadows.
Coverage blur(const Coverage& in, int radius) {
    if (radius <= 0) return in;
    Coverage a = in;
    Coverage b(in.width, in.height);
    for (int pass = 0; pass < 2; ++pass) {
        boxPass(a, b, radius, true);
        boxPass(b, a, radius, false);
    }
    return a;
}

// A halo: the blurred silhouette, strengthened so it reaches past the glyph edges.
Coverage halo(const Coverage& in, int radius) {
    Coverage out = blur(in, radius);
    for (float& v : out.value) v = std::min(1.0f, v * 2.5f);
    return out;
}

// Paints `color` through `coverage` (shifted by dx, dy) over the picture, straight alpha.
void paintOver(Image& image, const Coverage& coverage, int dx, int dy, const TextStyle::Rgba& color) {
    const float colorAlpha = color[3] / 255.0f;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const float source = coverage.get(x - dx, y - dy) * colorAlpha;
            if (source <= 0) continue;
            uint8_t* pixel = image.pixel(x, y);
            const float destination = pixel[3] / 255.0f;
            const float out = source + destination * (1 - source);
            for (int c = 0; c < 3; ++c) {
                const float blended = (color[c] * source + pixel[c] * destination * (1 - source)) / out;
                pixel[c] = static_cast<uint8_t>(std::lround(std::clamp(blended, 0.0f, 255.0f)));
            }
            pixel[3] = static_cast<uint8_t>(std::lround(out * 255));
        }
    }
}

int pixels(float units, float pixelsPerUnit) { return static_cast<int>(std::lround(units * pixelsPerUnit)); }

}  // namespace

std::optional<RasterizedText> TextRasterizer::rasterize(const std::string& utf8, const TextStyle& style) {
    const float ppu = style.pixelsPerUnit > 0 ? style.pixelsPerUnit : 1;
    auto font = Font::open(style.fontFile, std::max(1, pixels(style.fontSize, ppu)));
    if (!font) return std::nullopt;

    const auto lines = TextLayout::lines(utf8, style.maxLineWidth * ppu,
                                         [&](const std::string& text) { return static_cast<float>(font->measure(text)); });
    const int outline = style.outline ? std::max(1, pixels(style.outline->width, ppu)) : 0;
    const int lineHeight = font->lineHeight();
    std::vector<Image> rendered;
    int textWidth = 0;
    for (const auto& line : lines) {
        rendered.push_back(font->renderLine(line, 0));
        textWidth = std::max(textWidth, rendered.back().width());
    }
    const int contentWidth = textWidth + 2 * outline;
    const int contentHeight = lineHeight * static_cast<int>(lines.size()) + 2 * outline;

    // Room around the content box for the effects that spill out of it.
    const int glowRadius = style.glow ? std::max(2, font->pixelSize() / 8) : 0;
    int shadowX = 0, shadowY = 0, shadowBlur = 0;
    if (style.shadow) {
        shadowX = pixels(style.shadow->offsetX, ppu);
        shadowY = -pixels(style.shadow->offsetY, ppu);
        shadowBlur = std::min(16, pixels(style.shadow->blur / 8, ppu));
    }
    const int padLeft = std::max({glowRadius * 2, shadowBlur * 2 - shadowX, 0});
    const int padRight = std::max({glowRadius * 2, shadowBlur * 2 + shadowX, 0});
    const int padTop = std::max({glowRadius * 2, shadowBlur * 2 - shadowY, 0});
    const int padBottom = std::max({glowRadius * 2, shadowBlur * 2 + shadowY, 0});

    RasterizedText result;
    result.contentWidth = contentWidth;
    result.contentHeight = contentHeight;
    result.contentLeft = padLeft;
    result.contentTop = padTop;
    result.lineCount = static_cast<int>(lines.size());
    const int width = contentWidth + padLeft + padRight;
    const int height = contentHeight + padTop + padBottom;
    result.image = Image(width, height);

    Coverage text(width, height);
    Coverage outlined(width, height);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int lineWidth = rendered[i].width();
        int left = padLeft + outline;
        if (style.alignment == TextAlignment::Center) left += (textWidth - lineWidth) / 2;
        if (style.alignment == TextAlignment::Right) left += textWidth - lineWidth;
        const int top = padTop + outline + static_cast<int>(i) * lineHeight;
        stamp(text, rendered[i], left, top);
        if (outline > 0) stamp(outlined, font->renderLine(lines[i], outline), left - outline, top - outline);
    }
    const Coverage& silhouette = outline > 0 ? outlined : text;

    if (style.shadow) paintOver(result.image, blur(silhouette, shadowBlur), shadowX, shadowY, style.shadow->color);
    if (style.glow) paintOver(result.image, halo(silhouette, glowRadius), 0, 0, style.glow->color);
    if (style.outline) paintOver(result.image, outlined, 0, 0, style.outline->color);
    paintOver(result.image, text, 0, 0, style.textColor);
    return result;
}

}  // namespace engine
