#include "engine/text/TextShaper.h"

#include <cmath>
#include <mutex>

#include "engine/base/Utf8.h"

namespace engine {

namespace {

std::mutex& fallbackMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string>& fallbackPaths() {
    static std::vector<std::string> paths = TextShaper::defaultFallbackFonts();
    return paths;
}

// Marks that change how a neighbour looks and have no look of their own; outside an emoji
// they are dropped rather than drawn as a missing-glyph box.
bool isInvisible(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) ||
           c == 0xFEFF || (c >= 0xE0000 && c <= 0xE007F) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3;
}

std::u32string decoded(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out.push_back(decodeUtf8(utf8, i));
    return out;
}

}  // namespace

TextShaper::TextShaper(std::shared_ptr<Font> main)
    : _main(std::move(main)), _emoji(EmojiSet::shared()), _lineHeight(_main->lineHeight()), _baseline(_main->ascent()) {}

std::optional<TextShaper> TextShaper::open(const std::string& fontFile, int pixelSize) {
    auto main = Font::open(fontFile, pixelSize);
    if (!main) return std::nullopt;
    return TextShaper(std::move(main));
}

std::vector<std::string> TextShaper::defaultFallbackFonts() {
    return {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    };
}

void TextShaper::setFallbackFonts(std::vector<std::string> paths) {
    std::lock_guard<std::mutex> lock(fallbackMutex());
    fallbackPaths() = std::move(paths);
}

int TextShaper::emojiSide() const { return std::max(1, pixelSize()); }

int TextShaper::emojiTop() const {
    // Centred on the main font's capitals, roughly: a little over the baseline's depth below it.
    return _baseline - static_cast<int>(std::lround(pixelSize() * 0.85));
}

const std::shared_ptr<Font>& TextShaper::fontFor(char32_t codepoint) const {
    if (_main->provides(codepoint)) return _main;
    if (!_fallbacksOpened) {
        _fallbacksOpened = true;
        std::vector<std::string> paths;
        {
            std::lock_guard<std::mutex> lock(fallbackMutex());
            paths = fallbackPaths();
        }
        for (const std::string& path : paths) {
            if (auto font = Font::open(path, pixelSize())) _fallbacks.push_back(std::move(font));
        }
    }
    for (const auto& font : _fallbacks) {
        if (font->provides(codepoint)) return font;
    }
    return _main;
}

bool TextShaper::anyFontHas(char32_t codepoint) const { return fontFor(codepoint)->provides(codepoint); }

ShapedLine TextShaper::split(const std::string& utf8, bool drawn) const {
    ShapedLine line;
    const std::u32string text = decoded(utf8);
    TextRun glyphs;
    auto endGlyphs = [&] {
        if (glyphs.text.empty()) return;
        glyphs.x = line.width;
        if (drawn) glyphs.ink = glyphs.font->ink(glyphs.text);
        // Ink as wide as the advance; a text without (or too large for) one is measured.
        glyphs.width = glyphs.ink.width() > 0 ? glyphs.ink.width() : glyphs.font->measure(glyphs.text);
        line.width += glyphs.width;
        line.runs.push_back(std::move(glyphs));
        glyphs = TextRun();
    };
    const auto hasGlyph = [this](char32_t c) { return anyFontHas(c); };
    for (size_t i = 0; i < text.size();) {
        if (_emoji) {
            if (auto emoji = _emoji->match(text, i, hasGlyph)) {
                endGlyphs();
                TextRun picture;
                picture.emoji = std::move(emoji->picture);
                picture.x = line.width;
                picture.width = emojiSide() + std::max(1, pixelSize() / 10);
                line.width += picture.width;
                line.runs.push_back(std::move(picture));
                i += emoji->length;
                continue;
            }
        }
        const char32_t c = text[i++];
        if (isInvisible(c)) continue;
        const std::shared_ptr<Font>& font = fontFor(c);
        if (glyphs.font != font) {
            endGlyphs();
            glyphs.font = font;
        }
        appendUtf8(glyphs.text, c);
    }
    endGlyphs();
    return line;
}

}  // namespace engine
