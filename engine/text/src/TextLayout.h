#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Breaks a text into lines: at every line feed, and, when maxWidth > 0, where Unicode's line
// breaking rules allow (between words, between CJK letters, after a hyphen) so that no line
// is wider than maxWidth. A piece wider than that with no such place is split between
// characters, never inside one (an emoji sequence, a letter and its marks). `measure` gives
// a text's width in the same unit as maxWidth.
class TextLayout {
public:
    using Measure = std::function<float(const std::string&)>;
    static std::vector<std::string> lines(const std::string& text, float maxWidth, const Measure& measure);
};

}  // namespace engine
