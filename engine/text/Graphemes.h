#pragma once

#include <string>
#include <vector>

namespace engine {

// Where a UTF-8 text may be cut without splitting what a reader sees as one character (a
// letter and its marks, an emoji sequence, a flag): the byte offset of each grapheme
// cluster's start, then the text's size. Nothing for an empty text.
std::vector<size_t> graphemeBoundaries(const std::string& utf8);

}  // namespace engine
