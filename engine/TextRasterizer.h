#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Image.h"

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

// A text drawn into a picture. The content box is the text block (plus its outline); the
// shadow and the glow may spill outside it, so the picture can be larger.
struct RasterizedText {
    Image image;
    int contentWidth = 0;   // pixels
    int contentHeight = 0;  // pixels
    int contentLeft = 0;    // the content box's top-left corner inside the picture
    int contentTop = 0;
    int lineCount = 0;
};

// Lays out and draws texts with their effects, on the CPU.
class TextRasterizer {
public:
    // Nothing when the font cannot be opened.
    static std::optional<RasterizedText> rasterize(const std::string& utf8, const TextStyle& style);
};

}  // namespace engine
