/*
 * Turns a text and its style into a picture in two steps. The layout step breaks the text into
 * lines, shapes them and measures the content box in pixels; the draw step stamps the glyphs into
 * coverage maps and paints these in colour from back to front, adding margins for shadow and glow.
 * Emoji are not painted into the picture: their places are returned beside it, and their shapes
 * count only towards shadow and glow. The coverage maps painted as layers share the picture's
 * size, so the same coordinates serve for all of them.
 */
#include "engine/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/CoverageMap.h"
#include "engine/EmojiPictures.h"
#include "engine/TextLayout.h"

namespace engine {

namespace {

// One pass of a box blur along rows or columns, with a running sum.
void boxPass(const CoverageMap& in, CoverageMap& out, int radius, bool alongRows) {
    const int lines = alongRows ? in.height() : in.width();
    const int length = alongRows ? in.width() : in.height();
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) { return static_cast<int>(alongRows ? in.at(i, line) : in.at(line, i)); };
        int sum = 0;
        // Reads go up to radius positions past both ends of a line, so CoverageMap::at must accept
        // positions outside the map. The input must also be a different map from the output, as
        // the sum later subtracts values at positions already written.
        for (int k = -radius; k <= radius; ++k) sum += at(k);
        for (int i = 0; i < length; ++i) {
            // Adding half the window rounds to nearest: with radius 1, the values 0, 100 and 100
            // give (200 + 1) / 3 = 67.
            const auto value = static_cast<uint8_t>((sum + window / 2) / window);
            if (alongRows) {
                out.row(line)[i] = value;
            } else {
                out.row(i)[line] = value;
            }
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
}

// Box blur, run twice in each direction: close enough to a Gaussian for soft shadows.
CoverageMap blur(const CoverageMap& in, int radius) {
    if (radius <= 0) return in;
    CoverageMap a = in;
    CoverageMap b(in.width(), in.height());
    for (int pass = 0; pass < 2; ++pass) {
        // Rows go from a to b and columns back from b to a, so each pass ends with its result in
        // a. Two passes spread ink by up to twice the radius, which is the margin that draw
        // leaves.
        boxPass(a, b, radius, true);
        boxPass(b, a, radius, false);
    }
    return a;
}

// A halo: the blurred silhouette, strengthened so it reaches past the glyph edges.
CoverageMap halo(const CoverageMap& in, int radius) {
    CoverageMap out = blur(in, radius);
    // Multiplying by 2.5 turns 40 into 100, and values from 102 up become fully opaque.
    for (uint8_t& v : out.values()) v = static_cast<uint8_t>(std::min(255, v * 5 / 2));
    return out;
}

// The first layer of a picture: every pixel takes the colour, with the coverage (shifted by
// dx, dy) as its alpha, so edges filter against their own colour, not black.
void paintFirst(Image& image, const CoverageMap& coverage, int dx, int dy, const TextStyle::Rgba& color) {
    // Whole pixels as words, the colour in locals: the loop then vectorises.
    uint32_t colour = 0;
    // Copies the three colour bytes in memory order. Alpha is the fourth byte in memory, which is
    // the top byte of the word on a little-endian machine and the bottom one otherwise, hence the
    // shift below.
    std::memcpy(&colour, color.data(), 3);
    const uint32_t alpha = color[3];
    const int alphaShift = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 24 : 0;
    const int width = image.width();
    const int xBegin = std::clamp(dx, 0, width);
    // Using xBegin as the lower bound keeps the range from turning negative when the shift moves
    // the coverage right off the picture. With both 100 wide, dx = 3 gives 3 to 100 and dx = -3
    // gives 0 to 97.
    const int xEnd = std::clamp(coverage.width() + dx, xBegin, width);
    const auto pixelOf = [&](uint32_t ink) {
        const uint32_t t = ink * alpha + 128;  // ink × alpha / 255, rounded, without a division
        return colour | (((t + (t >> 8)) >> 8) << alphaShift);
    };
    const uint32_t clear = pixelOf(0);
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* __restrict to = image.pixel(0, y);
        const bool inked = y - dy >= 0 && y - dy < coverage.height();
        // A row without coverage sets inkBegin to the full width, so the first loop clears the
        // whole row and the rest is skipped.
        const int inkBegin = inked ? xBegin : width;
        for (int x = 0; x < inkBegin; ++x) std::memcpy(to + 4 * x, &clear, 4);
        if (!inked) continue;
        // Moving the pointer by dx lets from[x] read coverage column x - dx; the loop's bounds
        // keep that column inside the map.
        const uint8_t* __restrict from = coverage.row(y - dy) - dx;
        for (int x = xBegin; x < xEnd; ++x) {
            const uint32_t pixel = pixelOf(from[x]);
            std::memcpy(to + 4 * x, &pixel, 4);
        }
        for (int x = xEnd; x < width; ++x) std::memcpy(to + 4 * x, &clear, 4);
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
            // The eight-byte read happens only when eight pixels remain before xEnd. The step of 7
            // and the loop's own increment together make 8.
            if (x + 8 <= xEnd && (std::memcpy(&eight, from + x, 8), eight == 0)) {
                x += 7;
                continue;
            }
            const int t = from[x] * alpha + 128;
            const int source = (t + (t >> 8)) >> 8;
            if (source == 0) continue;
            uint8_t* pixel = row + 4 * x;
            const int below = pixel[3];
            // With nothing visible below, or with opaque ink above, the old colour has no share in
            // the result, so the pixel is simply replaced.
            if (below == 0 || source == 255) {
                pixel[0] = red, pixel[1] = green, pixel[2] = blue;
                pixel[3] = static_cast<uint8_t>(source);
                continue;
            }
            // Alpha is already 255 and stays so, which is why only the colours are written.
            if (below == 255) {
                // Over solid ink (text on its outline): a plain mix, divided by a constant.
                const int rest = 255 - source;
                pixel[0] = static_cast<uint8_t>((red * source + pixel[0] * rest + 127) / 255);
                pixel[1] = static_cast<uint8_t>((green * source + pixel[1] * rest + 127) / 255);
                pixel[2] = static_cast<uint8_t>((blue * source + pixel[2] * rest + 127) / 255);
                continue;
            }
            // Both in 255 × 255 steps: source over what is there.
            const int kept = below * (255 - source);
            // Source 128 over alpha 128 gives kept = 128 × 127 = 16256 and out = 32640 + 16256 =
            // 48896, which is stored as alpha 192. Since source is above 0 here, out can't be zero
            // in the divisions below.
            const int out = source * 255 + kept;
            pixel[0] = static_cast<uint8_t>((red * source * 255 + pixel[0] * kept + out / 2) / out);
            pixel[1] = static_cast<uint8_t>((green * source * 255 + pixel[1] * kept + out / 2) / out);
            pixel[2] = static_cast<uint8_t>((blue * source * 255 + pixel[2] * kept + out / 2) / out);
            pixel[3] = static_cast<uint8_t>((out + 127) / 255);
        }
    }
}

void raiseFrom(CoverageMap& map, const CoverageMap& other) {
    auto& values = map.values();
    const auto& more = other.values();
    // Both maps must have the same size, because the index runs over the first one's values.
    for (size_t i = 0; i < values.size(); ++i) values[i] = std::max(values[i], more[i]);
}

void stampAlpha(CoverageMap& map, const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only the picture's alpha is used, and pixels that fall outside the map are dropped.
            if (map.contains(left + x, top + y)) map.raise(left + x, top + y, picture.pixel(x, y)[3]);
        }
    }
}

int pixels(float units, float pixelsPerUnit) { return static_cast<int>(std::lround(units * pixelsPerUnit)); }

float pixelsPerUnit(const TextStyle& style) { return style.pixelsPerUnit > 0 ? style.pixelsPerUnit : 1; }

}  // namespace

std::optional<TextBlock> TextRasterizer::layout(const std::string& utf8, const TextStyle& style) {
    const float ppu = pixelsPerUnit(style);
    // The size is at least one pixel, even when a tiny font size rounds to 0.
    const auto shaper = TextShaper::open(style.fontFile, std::max(1, pixels(style.fontSize, ppu)));
    if (!shaper) return std::nullopt;
    TextBlock block;
    const auto measure = [&](const std::string& text) { return static_cast<float>(shaper->measure(text)); };
    // The line limit is converted to pixels, the unit in which the shaper measures.
    for (const std::string& line : TextLayout::lines(utf8, style.maxLineWidth * ppu, measure)) {
        block.lines.push_back(shaper->shape(line));
        block.textWidth = std::max(block.textWidth, block.lines.back().width);
    }
    block.pixelSize = shaper->pixelSize();
    block.lineHeight = shaper->lineHeight();
    block.baseline = shaper->baseline();
    block.emojiSide = shaper->emojiSide();
    block.emojiTop = shaper->emojiTop();
    // A requested outline is at least one pixel thick: a width of 0.3 at one pixel per unit rounds
    // to 0 and is raised to 1.
    block.outline = style.outline ? std::max(1, pixels(style.outline->width, ppu)) : 0;
    // The outline adds room on both sides: text 100 wide with an outline of 2 gives 104, and three
    // lines of 20 give a height of 64.
    block.contentWidth = block.textWidth + 2 * block.outline;
    block.contentHeight = block.lineHeight * static_cast<int>(block.lines.size()) + 2 * block.outline;
    return block;
}

// Expects the style the block was laid out with: the outline's width comes from the block, but its
// colour and the alignment come from the style.
RasterizedText TextRasterizer::draw(const TextBlock& block, const TextStyle& style) {
    const float ppu = pixelsPerUnit(style);
    const int outline = block.outline;

    // Room around the content box for the effects that spill out of it.
    const int glowRadius = style.glow ? std::max(2, block.pixelSize / 8) : 0;
    int shadowX = 0, shadowY = 0, shadowBlur = 0;
    if (style.shadow) {
        shadowX = pixels(style.shadow->offsetX, ppu);
        // A positive offset moves the shadow up, while picture rows count down, so the sign
        // changes.
        shadowY = -pixels(style.shadow->offsetY, ppu);
        shadowBlur = std::min(16, pixels(style.shadow->blur / 8, ppu));
    }
    // Blur reaches twice its radius, and the offset moves that reach to one side. With shadowX =
    // 3, shadowBlur = 2 and no glow, the left needs 4 - 3 = 1 pixel and the right 4 + 3 = 7.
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
    result.image = Image(width, height);

    const bool silhouetteNeeded = style.shadow || style.glow;
    CoverageMap text(width, height);
    CoverageMap outlined(outline > 0 ? width : 0, outline > 0 ? height : 0);
    CoverageMap emojiInk;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const ShapedLine& line = block.lines[i];
        int left = padLeft + outline;
        // Lines are aligned within the widest one: a line of 60 in a block of 100 moves right by
        // 20 when centred and by 40 when right-aligned.
        if (style.alignment == TextAlignment::Center) left += (block.textWidth - line.width) / 2;
        if (style.alignment == TextAlignment::Right) left += block.textWidth - line.width;
        const int top = padTop + outline + static_cast<int>(i) * block.lineHeight;
        for (const TextRun& run : line.runs) {
            if (run.font) {
                // Runs in one line may use different fonts, so each is lowered until its baseline
                // meets the line's. A baseline of 30 and an ascent of 24 put the glyph top 6
                // pixels below the line top.
                const int glyphTop = top + block.baseline - run.font->ascent();
                run.font->stamp(run.text, text, left + run.x, glyphTop);
                if (outline == 0) continue;
                if (auto thick = run.font->withOutline(outline)) thick->stamp(run.text, outlined, left + run.x, glyphTop);
                continue;
            }
            // A run without a font is an emoji, centred in its run: a width of 44 and a side of 40
            // leave 2 pixels on the left.
            const PlacedEmoji& placed = result.emoji.emplace_back(
                PlacedEmoji{run.emoji, left + run.x + (run.width - block.emojiSide) / 2, top + block.emojiTop, block.emojiSide});
            if (!silhouetteNeeded) continue;
            if (const auto picture = EmojiPictures::image(placed.picture, placed.side)) {
                if (emojiInk.width() == 0) emojiInk = CoverageMap(width, height);
                stampAlpha(emojiInk, *picture, placed.left, placed.top);
            }
        }
    }
    CoverageMap silhouette;
    if (silhouetteNeeded) {
        // With an outline, the thickened glyphs form the silhouette, so shadow and glow follow the
        // outer edge.
        silhouette = outline > 0 ? outlined : text;
        if (emojiInk.width() > 0) raiseFrom(silhouette, emojiInk);
    }

    // Back to front; the first layer fills the picture, the others blend over it.
    bool painted = false;
    const auto paint = [&](const CoverageMap& coverage, int dx, int dy, const TextStyle::Rgba& color) {
        if (!painted) {
            paintFirst(result.image, coverage, dx, dy, color);
        } else {
            paintOver(result.image, coverage, dx, dy, color);
        }
        painted = true;
    };
    if (style.shadow) paint(blur(silhouette, shadowBlur), shadowX, shadowY, style.shadow->color);
    if (style.glow) paint(halo(silhouette, glowRadius), 0, 0, style.glow->color);
    if (style.outline) paint(outlined, 0, 0, style.outline->color);
    // The text is painted whatever the style, so a picture without effects still gets its first
    // layer here.
    paint(text, 0, 0, style.textColor);
    return result;
}

std::optional<RasterizedText> TextRasterizer::rasterize(const std::string& utf8, const TextStyle& style) {
    auto block = layout(utf8, style);
    // The result is empty when the font can't be opened, which Label takes as nothing to show.
    if (!block) return std::nullopt;
    return draw(*block, style);
}

}  // namespace engine
