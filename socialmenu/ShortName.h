#pragma once

#include <functional>
#include <string>

// How the social overlay shortens names and titles to fit its rows. Lengths count characters as
// a reader sees them (grapheme clusters), so a cut never splits a letter from its marks or an
// emoji sequence. A cut is made in the text's logical order: the dots follow its last letter,
// and a right-to-left name shows them at its left.
class ShortName {
public:
    // The width a text is drawn at, in the units of the room it must fit.
    using Measure = std::function<float(const std::string&)>;

    // The text before the first blank (all of it when there is none).
    static std::string firstWord(const std::string& text);
    // The text itself when it has at most `longest` characters, else its first `kept`
    // characters followed by "...".
    static std::string cut(const std::string& text, size_t longest, size_t kept);
    // As `cut`, then, while the result is drawn wider than `maxWidth`, fewer characters before
    // the "..." (never an emoji or a letter split from its marks, no blank left before the
    // dots), so that a name of wide letters stays in its row.
    static std::string cutToWidth(const std::string& text, size_t longest, size_t kept, float maxWidth,
                                  const Measure& measure);
    static size_t length(const std::string& text);
};
