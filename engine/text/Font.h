#pragma once

#include <memory>
#include <string>

#include "engine/text/CoverageMap.h"
#include "engine/text/FontFace.h"

namespace engine {

// A TrueType face at one pixel size and one outline width. Each such face is opened once for
// the process and never re-configured, so its rendered glyphs stay cached between uses.
// Safe to use from any thread.
class Font {
public:
    // Nothing when the file cannot be read as a font. An outline > 0 thickens every glyph by
    // that many pixels on each side.
    static std::shared_ptr<Font> open(const std::string& path, int pixelSize, int outline = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return _path; }
    int pixelSize() const { return _pixelSize; }
    int outline() const { return _outline; }
    // The same face and size with another outline width; nothing when it cannot be opened.
    std::shared_ptr<Font> withOutline(int outline) const { return open(_path, _pixelSize, outline); }
    // Distance between baselines of consecutive lines, pixels.
    int lineHeight() const;
    // Height of the tallest glyph above the baseline, pixels.
    int ascent() const;
    // Whether the face has a glyph of its own for the code point.
    bool provides(char32_t codepoint) const;
    // Advance width of a UTF-8 text on one line, pixels (an outlined face counts its outline).
    int measure(const std::string& utf8) const;
    // One line of UTF-8 text drawn into a map of its own, as wide as measure() gives and as
    // high as the face's glyph box (the outline counted); its top-left corner lies `outline()`
    // pixels up and left of the line box's. Empty for a text without ink, or one too large for
    // a picture (more than Image::kMaxPixels).
    CoverageMap ink(const std::string& utf8) const;
    // Inks one line of UTF-8 text into `map` with the top of its line box at (left, top) and
    // the outline around it. Overlapping ink keeps the stronger value; ink outside the map is cut.
    void stamp(const std::string& utf8, CoverageMap& map, int left, int top) const;

private:
    Font(std::unique_ptr<FontFace> face, std::string path, int pixelSize, int outline);
    std::unique_ptr<FontFace> _face;
    std::string _path;
    int _pixelSize;
    int _outline;
};

}  // namespace engine
