#include "socialmenu/ShortName.h"

#include <vector>

#include "engine/base/Utf8.h"

namespace {

bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Byte offset where the character number `count` starts (the size when the text is shorter).
size_t offsetOfCharacter(const std::string& text, size_t count) {
    size_t offset = 0;
    for (size_t seen = 0; offset < text.size(); ++offset) {
        if (isContinuationByte(static_cast<unsigned char>(text[offset]))) continue;
        if (seen == count) return offset;
        ++seen;
    }
    return text.size();
}

// Code points that belong to the character before them: combining marks, variation
// selectors, joiners and what they join, skin tones, keycaps and tags.
bool extendsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D || c == 0x20E3 ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

// Byte offsets where the text may be cut, in order: after each whole character.
std::vector<size_t> cutPoints(const std::string& text) {
    std::vector<size_t> points;
    bool joined = false;  // the last code point was a zero-width joiner
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t c = engine::decodeUtf8(text, i);
        if (start > 0 && !joined && !extendsPrevious(c)) points.push_back(start);
        joined = c == 0x200D;
    }
    points.push_back(text.size());
    return points;
}

std::string withDots(const std::string& text, size_t end) {
    std::string kept = text.substr(0, end);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + "...";
}

}  // namespace

std::string ShortName::firstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

size_t ShortName::length(const std::string& text) {
    size_t count = 0;
    for (char byte : text) count += isContinuationByte(static_cast<unsigned char>(byte)) ? 0 : 1;
    return count;
}

std::string ShortName::cut(const std::string& text, size_t longest, size_t kept) {
    if (length(text) <= longest) return text;
    return text.substr(0, offsetOfCharacter(text, kept)) + "...";
}

std::string ShortName::cutToWidth(const std::string& text, size_t longest, size_t kept, float maxWidth,
                                  const Measure& measure) {
    const std::string byCharacters = cut(text, longest, kept);
    if (measure(byCharacters) <= maxWidth) return byCharacters;
    // The most whole characters, fewer than the rule kept, that fit with the dots: k fit for
    // every k <= low and none for k >= high.
    const std::vector<size_t> points = cutPoints(text.substr(0, offsetOfCharacter(text, kept)));
    size_t low = 0;
    size_t high = points.size();
    while (high - low > 1) {
        const size_t middle = (low + high) / 2;
        if (measure(withDots(text, points[middle - 1])) <= maxWidth) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low == 0 ? std::string("...") : withDots(text, points[low - 1]);
}
