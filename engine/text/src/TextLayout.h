#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Breaks a text into lines: at every line feed, and, when maxWidth > 0, between words so
// that no line is wider than maxWidth. A single word wider than that is split between
// characters (never inside a UTF-8 sequence). `measure` gives a text's width in the same
// unit as maxWidth.
class TextLayout {
public:
    using Measure = std::function<float(const std::string&)>;
    static std::vector<std::string> lines(const std::string& text, float maxWidth, const Measure& measure);
};

}  // namespace engine
