#include "engine/text/src/TextLayout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/text/Graphemes.h"

namespace engine {

namespace {

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The paragraph as the line breaker may read it, byte for byte as long: the library asserts on
// regional indicators (the halves of a flag) and on U+FFFF, so they stand in as characters of
// the same breaking, an ideograph and a replacement character; and it decodes bytes that are
// not UTF-8 as it likes, so they stand in as letters.
std::string forLineBreaker(const std::string& paragraph) {
    std::string out;
    out.reserve(paragraph.size());
    for (size_t i = 0; i < paragraph.size();) {
        const size_t start = i;
        const char32_t c = decodeUtf8(paragraph, i);
        if (c >= 0x1F1E6 && c <= 0x1F1FF) {
            appendUtf8(out, 0x1F389);
        } else if (c == 0xFFFF) {
            appendUtf8(out, 0xFFFD);
        } else if (c == 0xFFFD && paragraph.compare(start, i - start, "\xEF\xBF\xBD") != 0) {
            out.append(i - start, '?');
        } else {
            out.append(paragraph, start, i - start);
        }
    }
    return out;
}

// The pieces of a paragraph between the places a line may end, each with the blanks after it.
// A place counts only where a character ends, so no rule can split an emoji sequence.
std::vector<std::string> breakablePieces(const std::string& paragraph) {
    static const bool initialised = (init_linebreak(), true);
    (void)initialised;
    const std::string readable = forLineBreaker(paragraph);
    std::vector<char> breaks(readable.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(readable.data()), readable.size(), nullptr, breaks.data());
    const std::vector<size_t> characters = graphemeBoundaries(paragraph);
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t k = 1; k + 1 < characters.size(); ++k) {
        const size_t end = characters[k];
        if (breaks[end - 1] != LINEBREAK_ALLOWBREAK && breaks[end - 1] != LINEBREAK_MUSTBREAK) continue;
        pieces.push_back(paragraph.substr(start, end - start));
        start = end;
    }
    pieces.push_back(paragraph.substr(start));
    return pieces;
}

// Splits one over-long piece into lines that each fit, at least one character a line.
void splitPiece(const std::string& piece, float maxWidth, const TextLayout::Measure& measure,
                std::vector<std::string>& out) {
    const std::vector<size_t> characters = graphemeBoundaries(piece);
    std::string line;
    for (size_t k = 0; k + 1 < characters.size(); ++k) {
        const std::string character = piece.substr(characters[k], characters[k + 1] - characters[k]);
        if (!line.empty() && measure(withoutTrailingBlanks(line + character)) > maxWidth) {
            out.push_back(withoutTrailingBlanks(line));
            line.clear();
        }
        line += character;
    }
    out.push_back(line);
}

void wrapParagraph(const std::string& paragraph, float maxWidth, const TextLayout::Measure& measure,
                   std::vector<std::string>& out) {
    std::string line;
    for (const std::string& piece : breakablePieces(paragraph)) {
        const std::string candidate = line + piece;
        if (line.empty() || measure(withoutTrailingBlanks(candidate)) <= maxWidth) {
            line = candidate;
        } else {
            out.push_back(withoutTrailingBlanks(line));
            line = piece;
        }
        if (measure(withoutTrailingBlanks(line)) > maxWidth) {
            std::vector<std::string> parts;
            splitPiece(line, maxWidth, measure, parts);
            out.insert(out.end(), parts.begin(), parts.end() - 1);
            line = parts.back();
        }
    }
    out.push_back(withoutTrailingBlanks(line));
}

}  // namespace

std::vector<std::string> TextLayout::lines(const std::string& text, float maxWidth, const Measure& measure) {
    std::vector<std::string> out;
    for (const std::string& paragraph : splitAt(text, '\n')) {
        if (maxWidth > 0 && !paragraph.empty()) {
            wrapParagraph(paragraph, maxWidth, measure, out);
        } else {
            out.push_back(paragraph);
        }
    }
    return out;
}

}  // namespace engine
