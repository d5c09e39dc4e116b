#include "engine/text/TextShaper.h"

#include <fribidi.h>
#include <hb.h>
#include <unigbrk.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Utf8.h"
#include "engine/text/FontProvider.h"

namespace engine {

namespace {

// A line decoded: its code points, and where each starts in its text (valid UTF-8).
struct Decoded {
    std::string text;
    std::u32string codepoints;
    std::vector<size_t> offsets;  // one more than the code points: the text's size last

    explicit Decoded(const std::string& utf8) {
        codepoints.reserve(utf8.size());
        offsets.reserve(utf8.size() + 1);
        text.reserve(utf8.size());
        for (size_t i = 0; i < utf8.size();) {
            const char32_t c = decodeUtf8(utf8, i);
            codepoints.push_back(c);
            offsets.push_back(text.size());
            appendUtf8(text, c);
        }
        offsets.push_back(text.size());
    }
    size_t size() const { return codepoints.size(); }
};

// The embedding level of every code point (odd: right to left), by the bidirectional
// algorithm with the paragraph's direction from its first strong letter; blanks at the line's
// end take the paragraph's level, as they do at any line's end.
std::vector<FriBidiLevel> bidiLevels(const std::u32string& text, bool& rightToLeft) {
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiLevel> levels(text.size(), 0);
    rightToLeft = false;
    bool anyRightToLeft = false;
    for (const char32_t c : text) anyRightToLeft |= c >= 0x0590;
    if (!anyRightToLeft) return levels;  // nothing but left-to-right letters and neutrals
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    fribidi_get_bidi_types(chars, n, types.data());
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), 0);
        return levels;
    }
    rightToLeft = FRIBIDI_IS_RTL(direction);
    const FriBidiLevel paragraph = rightToLeft ? 1 : 0;
    for (size_t i = text.size(); i > 0 && FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i - 1]); --i) levels[i - 1] = paragraph;
    return levels;
}

// Every code point's script; marks, digits and punctuation take the script of the letters
// around them (the one before, or at the start the first after).
std::vector<hb_script_t> scripts(const std::u32string& text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> out(text.size(), HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_COMMON;
    size_t firstReal = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const hb_script_t script = hb_unicode_script(unicode, text[i]);
        const bool real = script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
        if (real) {
            last = script;
            firstReal = std::min(firstReal, i);
        }
        out[i] = last;
    }
    for (size_t i = 0; i < firstReal && firstReal < text.size(); ++i) out[i] = out[firstReal];
    return out;
}

// Where each grapheme cluster starts, in code points, then the text's length.
std::vector<size_t> clusterStarts(const std::u32string& text) {
    std::vector<char> breaks(text.size());
    u32_grapheme_breaks(reinterpret_cast<const uint32_t*>(text.data()), text.size(), breaks.data());
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || breaks[i]) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

// Puts runs of one level each in visual order: from the highest level down to the lowest odd
// one, every stretch of runs at that level or above is reversed.
template <typename Run>
void reorder(std::vector<Run>& runs, const std::vector<FriBidiLevel>& levels) {
    if (runs.empty()) return;
    const auto levelOf = [&](const Run& run) { return levels[run.first]; };
    FriBidiLevel highest = 0;
    FriBidiLevel lowestOdd = std::numeric_limits<FriBidiLevel>::max();
    for (const Run& run : runs) {
        highest = std::max(highest, levelOf(run));
        if (levelOf(run) % 2 == 1) lowestOdd = std::min(lowestOdd, levelOf(run));
    }
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < runs.size();) {
            if (levelOf(runs[i]) < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < runs.size() && levelOf(runs[end]) >= level) ++end;
            std::reverse(runs.begin() + static_cast<ptrdiff_t>(i), runs.begin() + static_cast<ptrdiff_t>(end));
            i = end;
        }
    }
}

}  // namespace

// A stretch of the line drawn one way, in code points: letters of one font, script and
// level, or one emoji. `first` names it for reordering.
struct TextShaper::Item {
    size_t first = 0;
    size_t end = 0;
    std::shared_ptr<Font> font;
    hb_script_t script = HB_SCRIPT_COMMON;
    EmojiPicture emoji;
};

TextShaper::TextShaper(std::shared_ptr<Font> main)
    : _main(std::move(main)), _emoji(EmojiSet::shared()), _lineHeight(_main->lineHeight()), _baseline(_main->ascent()) {}

std::optional<TextShaper> TextShaper::open(const std::string& fontFile, int pixelSize) {
    auto main = Font::open(fontFile, pixelSize);
    if (!main) return std::nullopt;
    return TextShaper(std::move(main));
}

int TextShaper::emojiSide() const { return std::max(1, pixelSize()); }

int TextShaper::emojiTop() const {
    // Centred on the main font's capitals, roughly: a little over the baseline's depth below it.
    return _baseline - static_cast<int>(std::lround(pixelSize() * 0.85));
}

const std::shared_ptr<Font>& TextShaper::fontFor(char32_t codepoint) const {
    if (_main->provides(codepoint)) return _main;
    for (const auto& font : _fallbacks) {
        if (font->provides(codepoint)) return font;
    }
    if (const auto file = FontProvider::installed()->fontFor(codepoint, false)) {
        if (auto font = Font::open(*file, pixelSize()); font && font->provides(codepoint)) {
            _fallbacks.push_back(std::move(font));
            return _fallbacks.back();
        }
    }
    return _main;
}

EmojiPicture TextShaper::emojiPicture(const std::string& text, size_t begin, size_t end, char32_t first,
                                      EmojiPicture fallback) const {
    const auto file = FontProvider::installed()->fontFor(first, true);
    const auto font = file ? Font::open(*file, pixelSize()) : nullptr;
    if (font && font->coloured()) {
        const GlyphRun glyphs = font->shape(text, begin, end - begin, false, 0);
        // A sequence the font draws as one picture; one it draws in parts stays the set's.
        if (glyphs.glyphs.size() == 1 && glyphs.glyphs[0].id != 0) {
            return EmojiPicture{"", font, glyphs.glyphs[0].id};
        }
    }
    return fallback;
}

ShapedLine TextShaper::split(const std::string& utf8, bool drawn) const {
    ShapedLine line;
    const Decoded decoded(utf8);
    line.text = decoded.text;
    if (decoded.size() == 0) return line;
    const std::u32string& text = decoded.codepoints;
    const std::vector<FriBidiLevel> levels = bidiLevels(text, line.rightToLeft);
    const std::vector<hb_script_t> script = scripts(text);
    const std::vector<size_t> clusters = clusterStarts(text);
    const auto hasGlyph = [this](char32_t c) { return fontFor(c)->provides(c); };

    // The line in items, in logical order: a cluster joins the item before it when drawn the
    // same way.
    std::vector<Item> items;
    for (size_t k = 0; k + 1 < clusters.size();) {
        const size_t at = clusters[k];
        const auto match = _emoji ? _emoji->match(text, at, hasGlyph) : std::nullopt;
        if (match || (!hasGlyph(text[at]) && text[at] >= 0x80)) {
            size_t next = k + 1;
            if (match) {
                while (clusters[next] < at + match->length) ++next;
            }
            EmojiPicture fallback;
            if (match) fallback.file = match->picture;
            EmojiPicture picture = match && match->whole ? fallback
                                                        : emojiPicture(decoded.text, decoded.offsets[at],
                                                                       decoded.offsets[clusters[next]], text[at], fallback);
            if (!picture.empty()) {
                items.push_back(Item{at, clusters[next], nullptr, script[at], std::move(picture)});
                k = next;
                continue;
            }
        }
        const std::shared_ptr<Font>& font = fontFor(text[at]);
        Item* last = items.empty() ? nullptr : &items.back();
        if (last && last->font == font && last->script == script[at] && levels[last->first] == levels[at]) {
            last->end = clusters[k + 1];
        } else {
            items.push_back(Item{at, clusters[k + 1], font, script[at], {}});
        }
        ++k;
    }
    reorder(items, levels);

    line.runs.reserve(items.size());
    for (Item& item : items) {
        TextRun& run = line.runs.emplace_back();
        run.begin = decoded.offsets[item.first];
        run.end = decoded.offsets[item.end];
        run.rightToLeft = levels[item.first] % 2 == 1;
        run.x = line.width;
        if (item.font) {
            run.font = item.font;
            run.glyphs = run.font->shape(decoded.text, run.begin, run.end - run.begin, run.rightToLeft, item.script);
            run.width = run.glyphs.width;
            if (drawn) run.ink = run.font->ink(run.glyphs);
        } else {
            run.emoji = std::move(item.emoji);
            run.width = emojiSide() + std::max(1, pixelSize() / 10);
        }
        line.width += run.width;
    }
    return line;
}

}  // namespace engine
