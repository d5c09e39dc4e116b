#include "engine/text/TextRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/text/CoverageMap.h"
#include "engine/text/src/EmojiPictures.h"
#include "engine/text/src/TextLayout.h"

namespace engine {

namespace {

// A box average of `window` values: the sum times a 16-bit reciprocal, rounded.
struct BoxAverage {
    explicit BoxAverage(int window) : reciprocal((65536 + window / 2) / window) {}
    uint8_t operator()(int sum) const { return static_cast<uint8_t>(std::min(255, (sum * reciprocal + 32768) >> 16)); }
    int reciprocal;
};

// One pass of a box blur along each row, with a running sum.
void boxRows(const CoverageMap& in, CoverageMap& out, int radius) {
    const int width = in.width();
    const BoxAverage average(2 * radius + 1);
    for (int y = 0; y < in.height(); ++y) {
        const uint8_t* from = in.row(y);
        uint8_t* to = out.row(y);
        int sum = 0;
        for (int k = 0; k <= radius && k < width; ++k) sum += from[k];
        // The window enters the row, runs along it, and leaves it: no test inside each stretch.
        const int entered = std::min(radius, width);
        const int leaving = std::max(entered, width - radius - 1);
        int x = 0;
        for (; x < entered; ++x) {
            to[x] = average(sum);
            if (x + radius + 1 < width) sum += from[x + radius + 1];
        }
        for (; x < leaving; ++x) {
            to[x] = average(sum);
            sum += from[x + radius + 1] - from[x - radius];
        }
        for (; x < width; ++x) {
            to[x] = average(sum);
            if (x + radius + 1 < width) sum += from[x + radius + 1];
            sum -= from[x - radius];
        }
    }
}

// One pass down the columns, a whole row at a time: running sums per column, so the loops
// walk memory in order and vectorise.
void boxColumns(const CoverageMap& in, CoverageMap& out, int radius) {
    const int width = in.width();
    const int height = in.height();
    const BoxAverage average(2 * radius + 1);
    std::vector<int> sums(static_cast<size_t>(width), 0);
    int* __restrict sum = sums.data();
    for (int k = 0; k <= radius && k < height; ++k) {
        const uint8_t* from = in.row(k);
        for (int x = 0; x < width; ++x) sum[x] += from[x];
    }
    for (int y = 0; y < height; ++y) {
        uint8_t* __restrict to = out.row(y);
        for (int x = 0; x < width; ++x) to[x] = average(sum[x]);
        if (y + radius + 1 < height) {
            const uint8_t* __restrict entering = in.row(y + radius + 1);
            for (int x = 0; x < width; ++x) sum[x] += entering[x];
        }
        if (y - radius >= 0) {
            const uint8_t* __restrict leaving = in.row(y - radius);
            for (int x = 0; x < width; ++x) sum[x] -= leaving[x];
        }
    }
}

// Box blur, run twice in each direction: close enough to a Gaussian for soft shadows.
CoverageMap boxBlur(CoverageMap a, int radius) {
    CoverageMap b(a.width(), a.height());
    for (int pass = 0; pass < 2; ++pass) {
        boxRows(a, b, radius);
        boxColumns(b, a, radius);
    }
    return a;
}

// The map at half its size, each pixel the average of the 2 × 2 it covers (0 beyond the edge).
CoverageMap halved(const CoverageMap& in) {
    CoverageMap out((in.width() + 1) / 2, (in.height() + 1) / 2);
    const std::vector<uint8_t> none(static_cast<size_t>(in.width()) + 1, 0);
    for (int y = 0; y < out.height(); ++y) {
        const uint8_t* __restrict top = in.row(2 * y);
        const uint8_t* __restrict bottom = 2 * y + 1 < in.height() ? in.row(2 * y + 1) : none.data();
        uint8_t* __restrict to = out.row(y);
        const int pairs = in.width() / 2;
        for (int x = 0; x < pairs; ++x) {
            to[x] = static_cast<uint8_t>((top[2 * x] + top[2 * x + 1] + bottom[2 * x] + bottom[2 * x + 1] + 2) / 4);
        }
        if (pairs < out.width()) to[pairs] = static_cast<uint8_t>((top[2 * pairs] + bottom[2 * pairs] + 2) / 4);
    }
    return out;
}

// A half-size map brought back to `width` × `height` with bilinear weights: each pixel lies
// a quarter of the way between two half-size pixels (the edge ones repeat).
CoverageMap doubled(const CoverageMap& half, int width, int height) {
    // Across: four times the value, in 16 bits. Each half-size row is first copied between its
    // repeated edge values, so the loop making two pixels of each has no test in it.
    std::vector<uint16_t> across(static_cast<size_t>(width) * half.height());
    std::vector<uint8_t> padded(static_cast<size_t>(half.width()) + 2);
    const int pairs = width / 2;
    for (int y = 0; y < half.height(); ++y) {
        const uint8_t* from = half.row(y);
        std::memcpy(padded.data() + 1, from, static_cast<size_t>(half.width()));
        padded.front() = from[0];
        padded.back() = from[half.width() - 1];
        const uint8_t* __restrict p = padded.data();
        uint16_t* __restrict to = &across[static_cast<size_t>(y) * width];
        for (int i = 0; i < pairs; ++i) {
            const int centre = 3 * p[i + 1];
            to[2 * i] = static_cast<uint16_t>(centre + p[i]);
            to[2 * i + 1] = static_cast<uint16_t>(centre + p[i + 2]);
        }
        if (2 * pairs < width) to[2 * pairs] = static_cast<uint16_t>(3 * p[pairs + 1] + p[pairs]);
    }
    CoverageMap out(width, height);
    for (int y = 0; y < height; ++y) {
        const int i = std::min(y / 2, half.height() - 1);
        const int neighbour = std::clamp(y % 2 == 0 ? i - 1 : i + 1, 0, half.height() - 1);
        const uint16_t* __restrict near = &across[static_cast<size_t>(i) * width];
        const uint16_t* __restrict far = &across[static_cast<size_t>(neighbour) * width];
        uint8_t* __restrict to = out.row(y);
        for (int x = 0; x < width; ++x) to[x] = static_cast<uint8_t>((3 * near[x] + far[x] + 8) / 16);
    }
    return out;
}

// How a blur of `radius` full-size pixels is run on a half-size map: blurs of 8 and more at a
// quarter of the size and brought back to half (a quarter of the work, the same soft look).
struct HalfSizeBlur {
    explicit HalfSizeBlur(int radius)
        : atQuarterSize(radius >= 8), boxRadius(atQuarterSize ? (radius + 2) / 4 : (radius + 1) / 2) {}
    bool operator==(const HalfSizeBlur& other) const {
        return atQuarterSize == other.atQuarterSize && boxRadius == other.boxRadius;
    }
    bool atQuarterSize;
    int boxRadius;
};

CoverageMap blurredAtHalfSize(CoverageMap half, int radius) {
    const HalfSizeBlur how(radius);
    if (!how.atQuarterSize) return boxBlur(std::move(half), how.boxRadius);
    return doubled(boxBlur(halved(half), how.boxRadius), half.width(), half.height());
}

// A wide blur is run at half size: a quarter of the work, and the same look for a soft shadow.
CoverageMap blur(const CoverageMap& in, int radius) {
    if (radius < 4) return boxBlur(in, radius);
    return doubled(blurredAtHalfSize(halved(in), radius), in.width(), in.height());
}

// A halo's ink: the blurred silhouette strengthened, so it reaches past the glyph edges.
void strengthen(CoverageMap& blurred) {
    for (uint8_t& v : blurred.values()) v = static_cast<uint8_t>(std::min(255, v * 5 / 2));
}

CoverageMap halo(const CoverageMap& in, int radius) {
    CoverageMap out = blur(in, radius);
    strengthen(out);
    return out;
}

// The map moved by dx, dy in a map of its size (0 where nothing moved in).
CoverageMap shifted(const CoverageMap& in, int dx, int dy) {
    CoverageMap out(in.width(), in.height());
    const int xBegin = std::max(0, dx);
    const int xEnd = std::min(in.width(), in.width() + dx);
    if (xEnd <= xBegin) return out;
    for (int y = std::max(0, dy); y < std::min(in.height(), in.height() + dy); ++y) {
        std::memcpy(out.row(y) + xBegin, in.row(y - dy) + xBegin - dx, static_cast<size_t>(xEnd - xBegin));
    }
    return out;
}

// Ink × alpha / 255, rounded, without a division (exact for bytes).
inline uint32_t scaled(uint32_t ink, uint32_t alpha) {
    const uint32_t t = ink * alpha + 128;
    return (t + (t >> 8)) >> 8;
}

constexpr int kAlphaShift = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 24 : 0;

// A colour's red, green and blue as a pixel word with no alpha.
uint32_t packed(const TextStyle::Rgba& color) {
    uint32_t word = 0;
    std::memcpy(&word, color.data(), 3);
    return word;
}

// A wide shadow under a wide glow of its colour, as one alpha map: both blurred, moved and
// combined at half size and brought back once, so only the last step runs on every pixel.
CoverageMap shadowUnderGlow(const CoverageMap& silhouette, int shadowBlur, int dx, int dy, uint32_t shadowAlpha,
                            int glowRadius, uint32_t glowAlpha) {
    // One half-size silhouette for both; the shadow's offset rounds to whole half-size pixels,
    // a blur wide enough not to show it. When both blur alike, the shadow is the glow's blur
    // moved (blurring commutes with moving; only ink moved past the picture's edge would
    // differ, and the picture has room for it).
    CoverageMap half = halved(silhouette);
    const bool sameBlur = HalfSizeBlur(shadowBlur) == HalfSizeBlur(glowRadius);
    CoverageMap shadow = sameBlur ? CoverageMap() : blurredAtHalfSize(shifted(half, dx / 2, dy / 2), shadowBlur);
    CoverageMap glow = blurredAtHalfSize(std::move(half), glowRadius);
    if (sameBlur) shadow = shifted(glow, dx / 2, dy / 2);
    uint8_t* __restrict under = shadow.values().data();
    const uint8_t* __restrict over = glow.values().data();
    for (size_t i = 0; i < shadow.values().size(); ++i) {
        const uint32_t top = scaled(std::min(255, over[i] * 5 / 2), glowAlpha);
        under[i] = static_cast<uint8_t>(top + scaled(scaled(under[i], shadowAlpha), 255 - top));
    }
    return doubled(shadow, silhouette.width(), silhouette.height());
}

// Whether the shadow and glow can be made at once: one colour, both wide enough for half size.
bool glowOverItsShadow(const TextStyle& style, int shadowBlur, int glowRadius) {
    if (!style.shadow || !style.glow || shadowBlur < 4 || glowRadius < 4) return false;
    const TextStyle::Rgba& a = style.shadow->color;
    const TextStyle::Rgba& b = style.glow->color;
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// The bottom layers of a picture while they share one colour: their inks combined in one
// alpha map, written out at once, every pixel in that colour (so edges filter against their
// own colour, not black). A glow over its own shadow costs one pass of bytes, not a blend.
class SameColourLayers {
public:
    SameColourLayers(int width, int height) : _width(width), _height(height) {}

    // Adds a layer on top; false (and nothing added) when its colour is not the layers'.
    // `coverage` must outlive writeTo().
    bool add(const CoverageMap& coverage, int dx, int dy, const TextStyle::Rgba& color) {
        if (_layers > 0 && (color[0] != _color[0] || color[1] != _color[1] || color[2] != _color[2])) return false;
        _color = color;
        if (_layers++ == 0 && dx == 0 && dy == 0 && color[3] == 255 && coverage.width() == _width &&
            coverage.height() == _height) {
            _alpha = &coverage;
            return true;
        }
        if (_alpha != &_own) {
            _own = _alpha ? *_alpha : CoverageMap(_width, _height);
            _alpha = &_own;
        }
        const uint32_t alpha = color[3];
        const int xBegin = std::max(0, dx);
        const int xEnd = std::min(_width, coverage.width() + dx);
        for (int y = std::max(0, dy); y < std::min(_height, coverage.height() + dy); ++y) {
            const uint8_t* __restrict from = coverage.row(y - dy) - dx;
            uint8_t* __restrict to = _own.row(y);
            for (int x = xBegin; x < xEnd; ++x) {
                const uint32_t source = scaled(from[x], alpha);
                to[x] = static_cast<uint8_t>(source + scaled(to[x], 255 - source));
            }
        }
        return true;
    }

    void writeTo(Image& image) const {
        if (_layers == 0) return;
        // Whole pixels as words, the colour in a local: the loop then vectorises.
        const uint32_t colour = packed(_color);
        const uint8_t* __restrict from = _alpha->values().data();
        uint8_t* __restrict to = image.pixels().data();
        const size_t count = _alpha->values().size();
        for (size_t i = 0; i < count; ++i) {
            const uint32_t pixel = colour | (uint32_t{from[i]} << kAlphaShift);
            std::memcpy(to + 4 * i, &pixel, 4);
        }
    }

    // Writes the layers with `top` (a full-size map, another colour) painted over them, in one
    // pass. Over one colour a pixel's colour depends only on the top's share of its alpha, so
    // each pixel is two table look-ups, not a division.
    void writeWithTopLayer(Image& image, const CoverageMap& top, const TextStyle::Rgba& color) const {
        std::array<uint32_t, 256> byShare;  // the colour where the top has w / 255 of the alpha
        for (uint32_t w = 0; w < 256; ++w) {
            TextStyle::Rgba mixed{};
            for (int c = 0; c < 3; ++c) {
                mixed[c] = static_cast<uint8_t>((color[c] * w + _color[c] * (255 - w) + 127) / 255);
            }
            byShare[w] = packed(mixed);
        }
        static const std::array<uint32_t, 256> reciprocal = shareReciprocals();
        const uint32_t alpha = color[3];
        const bool opaque = alpha == 255;  // text is, nearly always: no scaling of its ink
        const uint8_t* __restrict below = _alpha->values().data();
        const uint8_t* __restrict over = top.values().data();
        uint8_t* __restrict to = image.pixels().data();
        const size_t count = _alpha->values().size();
        const uint32_t bare = byShare[0];
        const uint32_t solid = byShare[255] | 255u << kAlphaShift;
        size_t i = 0;
        for (; i + 8 <= count; i += 8) {
            // Most of a text's box is bare: there eight pixels are the layers below as they are.
            uint64_t eight = 0;
            std::memcpy(&eight, over + i, 8);
            if (eight == 0) {
                for (size_t k = i; k < i + 8; ++k) {
                    const uint32_t pixel = bare | uint32_t{below[k]} << kAlphaShift;
                    std::memcpy(to + 4 * k, &pixel, 4);
                }
                continue;
            }
            if (opaque && eight == ~uint64_t{0}) {
                // Inside the strokes: the top's colour, solid.
                for (size_t k = i; k < i + 8; ++k) std::memcpy(to + 4 * k, &solid, 4);
                continue;
            }
            for (size_t k = i; k < i + 8; ++k) {
                const uint32_t source = opaque ? over[k] : scaled(over[k], alpha);
                const uint32_t out = source + scaled(below[k], 255 - source);
                const uint32_t pixel = byShare[(source * reciprocal[out]) >> 16] | out << kAlphaShift;
                std::memcpy(to + 4 * k, &pixel, 4);
            }
        }
        for (; i < count; ++i) {
            const uint32_t source = scaled(over[i], alpha);
            const uint32_t out = source + scaled(below[i], 255 - source);
            const uint32_t pixel = byShare[(source * reciprocal[out]) >> 16] | out << kAlphaShift;
            std::memcpy(to + 4 * i, &pixel, 4);
        }
    }

private:
    // 255 / alpha in 16.16, rounded up so that a top with all the alpha gets a share of exactly 255.
    static std::array<uint32_t, 256> shareReciprocals() {
        std::array<uint32_t, 256> reciprocal{};
        for (uint32_t a = 1; a < 256; ++a) reciprocal[a] = ((255u << 16) + a - 1) / a;
        return reciprocal;
    }

    int _width;
    int _height;
    int _layers = 0;
    TextStyle::Rgba _color{};
    const CoverageMap* _alpha = nullptr;  // the first layer itself, or _own
    CoverageMap _own;
};

// Writes the whole picture from one run's ink alone, its top-left corner at (left, top): the
// colour with the ink's alpha, bare (alpha 0) around it. What the general path gives for a
// single run without effects, without a map of the picture's size in between.
void writeInkAlone(Image& image, const CoverageMap& ink, int left, int top, const TextStyle::Rgba& color) {
    if (image.empty()) return;  // a text that draws nothing (only control characters) has no row to write
    const uint32_t colour = packed(color);
    const uint32_t alpha = color[3];
    const int width = image.width();
    const int xBegin = std::clamp(left, 0, width);
    const int xEnd = std::clamp(left + ink.width(), xBegin, width);
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* __restrict to = image.pixel(0, y);
        const bool inked = y >= top && y < top + ink.height();
        const auto writeBare = [&](int from, int end) {
            for (int x = from; x < end; ++x) std::memcpy(to + 4 * x, &colour, 4);
        };
        if (!inked) {
            writeBare(0, width);
            continue;
        }
        writeBare(0, xBegin);
        const uint8_t* __restrict from = ink.row(y - top);
        for (int x = xBegin; x < xEnd; ++x) {
            const uint32_t a = alpha == 255 ? from[x - left] : scaled(from[x - left], alpha);
            const uint32_t pixel = colour | a << kAlphaShift;
            std::memcpy(to + 4 * x, &pixel, 4);
        }
        writeBare(xEnd, width);
    }
}

// Paints `color` through `coverage` (shifted by dx, dy) over the picture, straight alpha.
void paintOver(Image& image, const CoverageMap& coverage, int dx, int dy, const TextStyle::Rgba& color) {
    const uint8_t red = color[0], green = color[1], blue = color[2];
    const int alpha = color[3];
    const int yEnd = std::min(image.height(), coverage.height() + dy);
    const int xBegin = std::max(0, dx);
    const int xEnd = std::min(image.width(), coverage.width() + dx);
    for (int y = std::max(0, dy); y < yEnd; ++y) {
        const uint8_t* from = coverage.row(y - dy) - dx;
        uint8_t* row = image.pixel(0, y);
        for (int x = xBegin; x < xEnd; ++x) {
            // Most of a text's box is bare: step over eight empty pixels at once.
            uint64_t eight = 0;
            if (x + 8 <= xEnd && (std::memcpy(&eight, from + x, 8), eight == 0)) {
                x += 7;
                continue;
            }
            const int t = from[x] * alpha + 128;
            const int source = (t + (t >> 8)) >> 8;
            if (source == 0) continue;
            uint8_t* pixel = row + 4 * x;
            const int below = pixel[3];
            if (below == 0 || source == 255) {
                pixel[0] = red, pixel[1] = green, pixel[2] = blue;
                pixel[3] = static_cast<uint8_t>(source);
                continue;
            }
            if (pixel[0] == red && pixel[1] == green && pixel[2] == blue) {
                // The same colour as what is there (a glow over its own shadow): only more ink.
                pixel[3] = static_cast<uint8_t>(source + (below * (255 - source) + 127) / 255);
                continue;
            }
            if (below == 255) {
                // Over solid ink (text on its outline): a plain mix, divided by a constant.
                const int rest = 255 - source;
                pixel[0] = static_cast<uint8_t>((red * source + pixel[0] * rest + 127) / 255);
                pixel[1] = static_cast<uint8_t>((green * source + pixel[1] * rest + 127) / 255);
                pixel[2] = static_cast<uint8_t>((blue * source + pixel[2] * rest + 127) / 255);
                continue;
            }
            // Both in 255 × 255 steps: source over what is there, one division a pixel.
            const int kept = below * (255 - source);
            const int out = source * 255 + kept;
            const int64_t inverse = (int64_t{1} << 40) / out;
            const auto mix = [&](int colour, int under) {
                const int64_t weighted = int64_t{colour} * source * 255 + int64_t{under} * kept;
                return static_cast<uint8_t>(std::min<int64_t>(255, (weighted * inverse + (int64_t{1} << 39)) >> 40));
            };
            pixel[0] = mix(red, pixel[0]);
            pixel[1] = mix(green, pixel[1]);
            pixel[2] = mix(blue, pixel[2]);
            pixel[3] = static_cast<uint8_t>((out + 127) / 255);
        }
    }
}

void raiseFrom(CoverageMap& map, const CoverageMap& other) {
    auto& values = map.values();
    const auto& more = other.values();
    for (size_t i = 0; i < values.size(); ++i) values[i] = std::max(values[i], more[i]);
}

void stampAlpha(CoverageMap& map, const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (map.contains(left + x, top + y)) map.raise(left + x, top + y, picture.pixel(x, y)[3]);
        }
    }
}

int pixels(float units, float pixelsPerUnit) { return static_cast<int>(std::lround(units * pixelsPerUnit)); }

float pixelsPerUnit(const TextStyle& style) { return style.pixelsPerUnit > 0 ? style.pixelsPerUnit : 1; }

}  // namespace

TextEffectPixels TextEffectPixels::of(const TextStyle& style, int pixelSize) {
    const float ppu = pixelsPerUnit(style);
    TextEffectPixels effects;
    if (style.glow) effects.glowRadius = std::max(2, pixelSize / 8);
    if (style.shadow) {
        effects.shadowX = pixels(style.shadow->offsetX, ppu);
        effects.shadowY = -pixels(style.shadow->offsetY, ppu);
        effects.shadowBlur = std::min(16, pixels(style.shadow->blur / 8, ppu));
    }
    return effects;
}

std::optional<TextBlock> TextRasterizer::layout(const std::string& utf8, const TextStyle& style) {
    const float ppu = pixelsPerUnit(style);
    const auto shaper = TextShaper::open(style.fontFile, std::max(1, pixels(style.fontSize, ppu)));
    if (!shaper) return std::nullopt;
    TextBlock block;
    const auto measure = [&](const std::string& text) { return static_cast<float>(shaper->measure(text)); };
    for (const std::string& line : TextLayout::lines(utf8, style.maxLineWidth * ppu, measure)) {
        block.lines.push_back(shaper->shape(line));
        block.textWidth = std::max(block.textWidth, block.lines.back().width);
    }
    block.pixelSize = shaper->pixelSize();
    block.lineHeight = shaper->lineHeight();
    block.baseline = shaper->baseline();
    block.emojiSide = shaper->emojiSide();
    block.emojiTop = shaper->emojiTop();
    fitOutline(block, style);
    return block;
}

void TextRasterizer::fitOutline(TextBlock& block, const TextStyle& style) {
    block.outline = style.outline ? std::max(1, pixels(style.outline->width, pixelsPerUnit(style))) : 0;
    block.contentWidth = block.textWidth + 2 * block.outline;
    block.contentHeight = block.lineHeight * static_cast<int>(block.lines.size()) + 2 * block.outline;
}

RasterizedText TextRasterizer::draw(const TextBlock& block, const TextStyle& style) {
    const int outline = block.outline;

    // Room around the content box for the effects that spill out of it.
    const auto [glowRadius, shadowX, shadowY, shadowBlur] = TextEffectPixels::of(style, block.pixelSize);
    const int padLeft = std::max({glowRadius * 2, shadowBlur * 2 - shadowX, 0});
    const int padRight = std::max({glowRadius * 2, shadowBlur * 2 + shadowX, 0});
    const int padTop = std::max({glowRadius * 2, shadowBlur * 2 - shadowY, 0});
    const int padBottom = std::max({glowRadius * 2, shadowBlur * 2 + shadowY, 0});

    RasterizedText result;
    result.contentWidth = block.contentWidth;
    result.contentHeight = block.contentHeight;
    result.contentLeft = padLeft;
    result.contentTop = padTop;
    result.lineCount = static_cast<int>(block.lines.size());
    const int width = block.contentWidth + padLeft + padRight;
    const int height = block.contentHeight + padTop + padBottom;
    // A text too large for one picture (a whole file on one line) measures but draws nothing,
    // rather than asking for gigabytes.
    if (int64_t{width} * height > Image::kMaxPixels) return result;

    const auto lineLeft = [&](const ShapedLine& line) {
        int left = padLeft + outline;
        if (style.alignment == TextAlignment::Center) left += (block.textWidth - line.width) / 2;
        if (style.alignment == TextAlignment::Right) left += block.textWidth - line.width;
        return left;
    };
    const auto lineTop = [&](size_t i) { return padTop + outline + static_cast<int>(i) * block.lineHeight; };
    const auto glyphTop = [&](size_t i, const TextRun& run) { return lineTop(i) + block.baseline - run.font->ascent(); };

    const bool effects = style.shadow || style.glow || style.outline;
    if (!effects && block.lines.size() == 1 && block.lines[0].runs.size() == 1 && block.lines[0].runs[0].font) {
        // Most labels: one run of one font, nothing around it.
        const ShapedLine& line = block.lines[0];
        const TextRun& run = line.runs[0];
        result.image = Image::unfilled(width, height);  // written whole
        CoverageMap drawnAgain;
        const CoverageMap& ink = run.ink.width() > 0 ? run.ink : (drawnAgain = run.font->ink(run.glyphs));
        writeInkAlone(result.image, ink, lineLeft(line) + run.x, glyphTop(0, run), style.textColor);
        return result;
    }

    // Unfilled: the bottom layers below write every pixel (the first layer always joins them).
    result.image = Image::unfilled(width, height);
    const bool silhouetteNeeded = style.shadow || style.glow;
    CoverageMap text(width, height);
    CoverageMap outlined(outline > 0 ? width : 0, outline > 0 ? height : 0);
    CoverageMap emojiInk;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const ShapedLine& line = block.lines[i];
        const int left = lineLeft(line);
        const int top = lineTop(i);
        for (const TextRun& run : line.runs) {
            if (run.font) {
                if (run.ink.width() > 0) {
                    text.raiseFrom(run.ink, left + run.x, glyphTop(i, run));
                } else {
                    run.font->stamp(run.glyphs, text, left + run.x, glyphTop(i, run));
                }
                if (outline == 0) continue;
                if (auto thick = run.font->withOutline(outline)) {
                    thick->stamp(run.glyphs, outlined, left + run.x, glyphTop(i, run));
                }
                continue;
            }
            const PlacedEmoji& placed = result.emoji.emplace_back(
                PlacedEmoji{run.emoji, left + run.x + (run.width - block.emojiSide) / 2, top + block.emojiTop, block.emojiSide});
            if (!silhouetteNeeded) continue;
            if (const auto picture = EmojiPictures::image(placed.picture, placed.side)) {
                if (emojiInk.width() == 0) emojiInk = CoverageMap(width, height);
                stampAlpha(emojiInk, *picture, placed.left, placed.top);
            }
        }
    }
    // What the shadow and the glow are cut from: the outer ink, the emoji's raised into a copy.
    const CoverageMap& outer = outline > 0 ? outlined : text;
    CoverageMap withEmoji;
    if (silhouetteNeeded && emojiInk.width() > 0) {
        withEmoji = outer;
        raiseFrom(withEmoji, emojiInk);
    }
    const CoverageMap& silhouette = withEmoji.width() > 0 ? withEmoji : outer;

    // Back to front: the bottom layers of one colour fill the picture, the rest blend over it.
    SameColourLayers bottom(width, height);
    bool blending = false;
    const auto paint = [&](const CoverageMap& coverage, int dx, int dy, const TextStyle::Rgba& color) {
        if (!blending && bottom.add(coverage, dx, dy, color)) return;
        if (!blending) bottom.writeTo(result.image);
        blending = true;
        paintOver(result.image, coverage, dx, dy, color);
    };
    CoverageMap shadow, glow;
    if (glowOverItsShadow(style, shadowBlur, glowRadius)) {
        glow = shadowUnderGlow(silhouette, shadowBlur, shadowX, shadowY, style.shadow->color[3], glowRadius,
                               style.glow->color[3]);
        TextStyle::Rgba solid = style.glow->color;
        solid[3] = 255;
        paint(glow, 0, 0, solid);
    } else {
        // A sharp shadow is the silhouette itself, moved.
        if (style.shadow && shadowBlur > 0) shadow = blur(silhouette, shadowBlur);
        if (style.glow) glow = halo(silhouette, glowRadius);
        if (style.shadow) paint(shadowBlur > 0 ? shadow : silhouette, shadowX, shadowY, style.shadow->color);
        if (style.glow) paint(glow, 0, 0, style.glow->color);
    }
    if (style.outline) paint(outlined, 0, 0, style.outline->color);
    if (blending) {
        paintOver(result.image, text, 0, 0, style.textColor);
    } else if (bottom.add(text, 0, 0, style.textColor)) {
        bottom.writeTo(result.image);
    } else {
        bottom.writeWithTopLayer(result.image, text, style.textColor);
    }
    return result;
}

std::optional<RasterizedText> TextRasterizer::rasterize(const std::string& utf8, const TextStyle& style) {
    auto block = layout(utf8, style);
    if (!block) return std::nullopt;
    return draw(*block, style);
}

}  // namespace engine
