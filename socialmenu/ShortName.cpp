#include "socialmenu/ShortName.h"

#include <algorithm>
#include <vector>

#include "engine/text/Graphemes.h"

namespace {

// Byte offset where the character number `count` starts (the size when the text is shorter).
size_t offsetOfCharacter(const std::vector<size_t>& characters, size_t count) {
    return characters.empty() ? 0 : characters[std::min(count, characters.size() - 1)];
}

std::string withDots(const std::string& text, size_t end) {
    std::string kept = text.substr(0, end);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + "...";
}

}  // namespace

std::string ShortName::firstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

size_t ShortName::length(const std::string& text) {
    const size_t boundaries = engine::graphemeBoundaries(text).size();
    return boundaries == 0 ? 0 : boundaries - 1;
}

std::string ShortName::cut(const std::string& text, size_t longest, size_t kept) {
    const std::vector<size_t> characters = engine::graphemeBoundaries(text);
    if (characters.size() <= longest + 1) return text;
    return text.substr(0, offsetOfCharacter(characters, kept)) + "...";
}

std::string ShortName::cutToWidth(const std::string& text, size_t longest, size_t kept, float maxWidth,
                                  const Measure& measure) {
    const std::string byCharacters = cut(text, longest, kept);
    if (measure(byCharacters) <= maxWidth) return byCharacters;
    // The most whole characters, fewer than the rule kept, that fit with the dots: k fit for
    // every k <= low and none for k >= high.
    const std::vector<size_t> characters = engine::graphemeBoundaries(text);
    const size_t end = offsetOfCharacter(characters, kept);
    std::vector<size_t> points;  // after each whole character before `end`
    for (size_t k = 1; k < characters.size() && characters[k] <= end; ++k) points.push_back(characters[k]);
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
