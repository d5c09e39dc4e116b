/*
 * Cuts a script line into words in one pass from left to right, and also keeps the raw text after
 * the first word.
 */
#include "desktop/ScriptLine.h"

#include <cctype>

namespace {

// Counting '\r' as blank lets scripts with Windows line ends parse the same.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trim(const std::string& text) {
    size_t start = 0, end = text.size();
    while (start < end && isBlank(text[start])) ++start;
    while (end > start && isBlank(text[end - 1])) --end;
    return text.substr(start, end - start);
}

}  // namespace

std::optional<ScriptLine> ScriptLine::parse(const std::string& line, std::string& error) {
    error.clear();
    const std::string text = trim(line);
    if (text.empty() || text[0] == '#') return std::nullopt;
    std::vector<std::string> words;
    size_t i = 0;
    size_t commandEnd = std::string::npos;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i >= text.size()) break;
        std::string word;
        // A quote opens a quoted word only at its start: a"b stays one word with the quote in it.
        // An empty pair of quotes gives an empty argument.
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                const char c = text[i++];
                // A backslash escapes only a quote or another backslash; before any other
                // character it stays in the word.
                if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) {
                    word += text[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "unterminated quote";
                return std::nullopt;
            }
        } else {
            while (i < text.size() && !isBlank(text[i])) word += text[i++];
        }
        words.push_back(word);
        if (words.size() == 1) commandEnd = i;
    }
    ScriptLine parsed;
    // The trimmed text is not empty here, so there is at least one word.
    parsed.command = words.front();
    parsed.arguments.assign(words.begin() + 1, words.end());
    parsed.rest = commandEnd == std::string::npos ? "" : trim(text.substr(commandEnd));
    return parsed;
}
