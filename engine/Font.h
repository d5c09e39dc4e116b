#pragma once

#include <memory>
#include <string>

#include "engine/Image.h"

namespace engine {

// A TrueType face at one pixel size. Shared: opening the same file at the same size twice
// gives the same font. Safe to use from any thread.
class Font {
public:
    // Nothing when the file cannot be read as a font.
    static std::shared_ptr<Font> open(const std::string& path, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return _pixelSize; }
    // Distance between baselines of consecutive lines, pixels.
    int lineHeight() const;
    // Advance width of a UTF-8 text on one line, pixels.
    int measure(const std::string& utf8) const;
    // One line as coverage: white pixels whose alpha is the glyph ink, lineHeight() tall
    // (plus 2 × outline). An outline > 0 thickens every glyph by that many pixels.
    Image renderLine(const std::string& utf8, int outline = 0) const;

private:
    struct Face;
    Font(std::unique_ptr<Face> face, int pixelSize);
    std::unique_ptr<Face> _face;
    int _pixelSize;
};

}  // namespace engine
