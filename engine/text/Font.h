#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Image.h"
#include "engine/text/CoverageMap.h"
#include "engine/text/FontFile.h"

namespace engine {

class FreeTypeFace;

// One glyph of a shaped run: the face's glyph id, the byte offset in the shaped text of the
// character it was made from, and where it is drawn, in 1/64 pixel from the run's left edge
// (y up from the baseline).
struct Glyph {
    uint32_t id = 0;
    uint32_t cluster = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// A run of one font, one script and one direction, shaped: its glyphs left to right.
struct GlyphRun {
    std::vector<Glyph> glyphs;
    int width = 0;  // the advance, whole pixels
};

// A font face at one pixel size and one outline width, read by FreeType and shaped by
// HarfBuzz. Each such face is opened once for the process and never re-configured, so its
// drawn glyphs stay cached between uses. Safe to use from any thread.
class Font {
public:
    // Nothing when the file cannot be read as a font. An outline > 0 thickens every glyph by
    // that many pixels on each side.
    static std::shared_ptr<Font> open(const FontFile& file, int pixelSize, int outline = 0);
    static std::shared_ptr<Font> open(const std::string& path, int pixelSize, int outline = 0) {
        return open(FontFile{path, 0}, pixelSize, outline);
    }
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const FontFile& file() const { return _file; }
    const std::string& path() const { return _file.path; }
    int pixelSize() const { return _pixelSize; }
    int outline() const { return _outline; }
    // The same face and size with another outline width; nothing when it cannot be opened.
    std::shared_ptr<Font> withOutline(int outline) const { return open(_file, _pixelSize, outline); }
    // Distance between baselines of consecutive lines, pixels.
    int lineHeight() const;
    // Height of the tallest glyph above the baseline, pixels.
    int ascent() const;
    // Whether the face has a glyph of its own for the code point.
    bool provides(char32_t codepoint) const;
    // Whether its glyphs are colour pictures (an emoji font).
    bool coloured() const;

    // Shapes `length` bytes of the UTF-8 `text` from `start`, the rest of the text their
    // context (so that letters join across a cut), in one direction and one script (an
    // ISO 15924 tag as HarfBuzz spells it; 0 guesses it from the letters).
    GlyphRun shape(const std::string& text, size_t start, size_t length, bool rightToLeft, uint32_t script) const;
    // A whole text, left to right.
    GlyphRun shape(const std::string& utf8) const { return shape(utf8, 0, utf8.size(), false, 0); }

    // Advance width of a UTF-8 text on one line, pixels (an outlined face counts its outline).
    int measure(const std::string& utf8) const;
    // Shaped glyphs drawn into a map of their own, as wide as their advance plus the outline
    // on both sides and as high as the face's glyph box (the outline counted); its top-left
    // corner lies `outline()` pixels up and left of the line box's. Empty for glyphs without
    // ink, or a run too large for a picture (more than Image::kMaxPixels).
    CoverageMap ink(const GlyphRun& run) const;
    CoverageMap ink(const std::string& utf8) const { return ink(shape(utf8)); }
    // Inks shaped glyphs into `map` with the top of their line box at (left, top) and the
    // outline around it. Overlapping ink keeps the stronger value; ink outside the map is cut.
    void stamp(const GlyphRun& run, CoverageMap& map, int left, int top) const;
    // A glyph of a colour font as the font draws it; nothing for a glyph without colours.
    std::optional<Image> colourPicture(uint32_t glyph) const;

private:
    Font(std::unique_ptr<FreeTypeFace> face, FontFile file, int pixelSize, int outline);
    std::unique_ptr<FreeTypeFace> _face;
    FontFile _file;
    int _pixelSize;
    int _outline;
};

}  // namespace engine
