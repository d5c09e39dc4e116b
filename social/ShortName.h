#pragma once

#include <string>

// How the social overlay shortens names and titles to fit its rows. Lengths count characters
// (UTF-8 code points), so a cut never splits an accented letter or an emoji.
class ShortName {
public:
    // The text before the first blank (all of it when there is none).
    static std::string firstWord(const std::string& text);
    // The text itself when it has at most `longest` characters, else its first `kept`
    // characters followed by "...".
    static std::string cut(const std::string& text, size_t longest, size_t kept);
    static size_t length(const std::string& text);
};
