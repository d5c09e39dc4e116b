#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/EmojiSet.h"
#include "engine/text/Font.h"

namespace engine {

// A piece of a line drawn one way: glyphs of one font, or one emoji picture.
struct TextRun {
    std::string text;            // UTF-8
    std::shared_ptr<Font> font;  // the glyphs' face; null for an emoji
    std::string emoji;           // the emoji's picture file
    int x = 0;                   // from the line's left edge, pixels
    int width = 0;               // advance, pixels
    CoverageMap ink;             // the glyphs as Font::ink draws them, where shaped for drawing
};

// One line split into runs, left to right.
struct ShapedLine {
    std::vector<TextRun> runs;
    int width = 0;  // pixels
};

// Splits lines of text into runs: emoji from the shared emoji set as pictures, every other
// character in the first font of the chain that has it (the main font, then the fallback
// fonts), so that what is measured is what is drawn. Runs of fallback fonts share the main
// font's baseline.
class TextShaper {
public:
    // Nothing when the main font cannot be opened; fallback fonts that cannot are skipped.
    static std::optional<TextShaper> open(const std::string& fontFile, int pixelSize);

    // The fonts tried, in order, for characters the main font lacks. Default: DejaVu Sans Bold
    // (Latin, Greek, Cyrillic and symbols) and Droid Sans Fallback (Chinese, Japanese, Korean).
    static void setFallbackFonts(std::vector<std::string> paths);
    static std::vector<std::string> defaultFallbackFonts();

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
    explicit TextShaper(std::shared_ptr<Font> main);
    ShapedLine split(const std::string& utf8, bool drawn) const;
    const std::shared_ptr<Font>& fontFor(char32_t codepoint) const;
    bool anyFontHas(char32_t codepoint) const;

    std::shared_ptr<Font> _main;
    std::shared_ptr<const EmojiSet> _emoji;
    mutable std::vector<std::shared_ptr<Font>> _fallbacks;  // opened when first needed
    mutable bool _fallbacksOpened = false;
    int _lineHeight = 0;
    int _baseline = 0;
};

}  // namespace engine
