/*
 * Lists the byte offsets at which a text's characters, as a reader sees them, begin, then its
 * length: n characters give n + 1 offsets, an empty text none.
 */
#include "engine/text/Graphemes.h"

#include <unigbrk.h>

namespace engine {

std::vector<size_t> graphemeBoundaries(const std::string& utf8) {
    std::vector<size_t> boundaries;
    if (utf8.empty()) return boundaries;
    std::vector<char> breaks(utf8.size());
    u8_grapheme_breaks(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size(), breaks.data());
    boundaries.push_back(0);
    for (size_t i = 1; i < utf8.size(); ++i) {
        if (breaks[i]) boundaries.push_back(i);
    }
    boundaries.push_back(utf8.size());
    return boundaries;
}

}  // namespace engine
