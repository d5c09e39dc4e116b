#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Image.h"
#include "engine/text/TextShaper.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// How a text is to be drawn. Lengths are in design units; `pixelsPerUnit` turns them into
// pixels of the resulting picture.
struct TextStyle {
    using Rgba = std::array<uint8_t, 4>;
    struct Shadow {
        Rgba color{0, 0, 0, 255};
        float offsetX = 0;  // y up
        float offsetY = 0;
        float blur = 0;
    };
    struct Outline {
        Rgba color{0, 0, 0, 255};
        float width = 1;
    };
    struct Glow {
        Rgba color{255, 255, 255, 255};
    };

    std::string fontFile;  // full path of a TrueType file
    float fontSize = 12;
    Rgba textColor{255, 255, 255, 255};
    TextAlignment alignment = TextAlignment::Left;
    float maxLineWidth = 0;  // 0: lines break only at line feeds
    std::optional<Shadow> shadow;
    std::optional<Outline> outline;
    std::optional<Glow> glow;
    float pixelsPerUnit = 1;
};

// The soft effects' sizes for a text of `pixelSize` pixels, in pixels of its picture.
struct TextEffectPixels {
    int glowRadius = 0;  // 0: no glow
    int shadowX = 0;     // y down
    int shadowY = 0;
    int shadowBlur = 0;  // 0: a sharp shadow (or none)

    static TextEffectPixels of(const TextStyle& style, int pixelSize);
};

// A text broken into lines and measured, not drawn yet. Sizes are pixels.
struct TextBlock {
    std::vector<ShapedLine> lines;
    int textWidth = 0;  // the widest line
    int lineHeight = 0;
    int baseline = 0;  // below a line's top
    int outline = 0;
    int emojiSide = 0;
    int emojiTop = 0;       // below a line's top
    int contentWidth = 0;   // textWidth plus the outline on both sides
    int contentHeight = 0;  // the lines plus the outline above and below
    int pixelSize = 0;
};

// An emoji picture to draw over a text's picture: a square of `side` pixels whose top-left
// corner is at (left, top) in the text's picture.
struct PlacedEmoji {
    EmojiPicture picture;
    int left = 0;
    int top = 0;
    int side = 0;
};

// A text drawn into a picture. The content box is the text block (plus its outline); the
// shadow and the glow may spill outside it, so the picture can be larger. Emoji are not in
// the picture (only their shadow and glow are): they are drawn over it, untinted.
struct RasterizedText {
    Image image;
    int contentWidth = 0;   // pixels
    int contentHeight = 0;  // pixels
    int contentLeft = 0;    // the content box's top-left corner inside the picture
    int contentTop = 0;
    int lineCount = 0;
    std::vector<PlacedEmoji> emoji;
};

// Lays out and draws texts with their effects, on the CPU.
class TextRasterizer {
public:
    // Breaks and measures the text; nothing when the font cannot be opened.
    static std::optional<TextBlock> layout(const std::string& utf8, const TextStyle& style);
    // Brings a block laid out in the style, but for its outline, to the style's outline: the
    // lines do not depend on it, so they are not shaped again.
    static void fitOutline(TextBlock& block, const TextStyle& style);
    // Draws a laid-out text in the style it was laid out with; an empty picture when it would
    // have more than Image::kMaxPixels.
    static RasterizedText draw(const TextBlock& block, const TextStyle& style);
    // Both in one.
    static std::optional<RasterizedText> rasterize(const std::string& utf8, const TextStyle& style);
};

}  // namespace engine
