#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/EmojiPicture.h"
#include "engine/text/EmojiSet.h"
#include "engine/text/Font.h"

namespace engine {

// A piece of a line drawn one way: glyphs of one font, one script and one direction, shaped;
// or one emoji picture.
struct TextRun {
    std::shared_ptr<Font> font;  // the glyphs' face; null for an emoji
    GlyphRun glyphs;             // left to right, their clusters byte offsets in the line's text
    EmojiPicture emoji;          // for an emoji
    size_t begin = 0;            // the bytes of the line's text it shows
    size_t end = 0;
    bool rightToLeft = false;
    int x = 0;      // from the line's left edge, pixels
    int width = 0;  // advance, pixels
    CoverageMap ink;  // the glyphs as Font::ink draws them, where shaped for drawing
};

// One line split into runs, in the order they are drawn, left to right.
struct ShapedLine {
    std::string text;  // the line as shaped (as given, but for bytes that are not UTF-8)
    std::vector<TextRun> runs;
    int width = 0;  // pixels
    bool rightToLeft = false;  // the line's direction, from its first strong letter
};

// Splits lines of text into runs and shapes them: the line's direction and its runs' visual
// order from the Unicode bidirectional algorithm (FriBidi), what reads as one character
// (a letter with its marks, an emoji sequence) kept whole, emoji as pictures (the game's, or
// a colour font's for a sequence the game has none of), every other letter in the first font
// that has it (the main font, then fonts the platform's FontProvider finds), shaped by
// HarfBuzz. What is measured is what is drawn. Runs of other fonts share the main font's
// baseline.
class TextShaper {
public:
    // Nothing when the main font cannot be opened.
    static std::optional<TextShaper> open(const std::string& fontFile, int pixelSize);

    // The line's runs with their glyphs drawn: measured by drawing them, so a line is shaped
    // once for both.
    ShapedLine shape(const std::string& utf8) const { return split(utf8, true); }
    // Its width alone, as shape() gives it, without drawing.
    int measure(const std::string& utf8) const { return split(utf8, false).width; }

    const Font& mainFont() const { return *_main; }
    int pixelSize() const { return _main->pixelSize(); }
    int lineHeight() const { return _lineHeight; }
    // Pixels from a line's top to its baseline.
    int baseline() const { return _baseline; }
    // The square an emoji is drawn in, and its top below the line's top, pixels.
    int emojiSide() const;
    int emojiTop() const;
    // Where a run's glyphs start below the line's top, so that its baseline is the line's.
    int glyphTop(const Font& font) const { return _baseline - font.ascent(); }

private:
    struct Item;
    explicit TextShaper(std::shared_ptr<Font> main);
    ShapedLine split(const std::string& utf8, bool drawn) const;
    const std::shared_ptr<Font>& fontFor(char32_t codepoint) const;
    // The picture of an emoji sequence: the set's own, else a colour font's single glyph for
    // it, else the set's picture of its base emoji (`fallback`, maybe empty).
    EmojiPicture emojiPicture(const std::string& text, size_t begin, size_t end, char32_t first,
                              EmojiPicture fallback) const;

    std::shared_ptr<Font> _main;
    std::shared_ptr<const EmojiSet> _emoji;
    mutable std::vector<std::shared_ptr<Font>> _fallbacks;  // opened when first needed
    int _lineHeight = 0;
    int _baseline = 0;
};

}  // namespace engine
