#include "engine/text/src/TextLayout.h"

namespace engine {

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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

// Splits one over-long word into pieces that each fit, at least one character a piece.
void breakWord(const std::string& word, float maxWidth, const TextLayout::Measure& measure,
               std::vector<std::string>& out) {
    std::string piece;
    for (size_t i = 0; i < word.size();) {
        size_t next = i + 1;
        while (next < word.size() && isContinuationByte(word[next])) ++next;
        const std::string character = word.substr(i, next - i);
        if (!piece.empty() && measure(piece + character) > maxWidth) {
            out.push_back(piece);
            piece.clear();
        }
        piece += character;
        i = next;
    }
    out.push_back(piece);
}

void wrapParagraph(const std::string& paragraph, float maxWidth, const TextLayout::Measure& measure,
                   std::vector<std::string>& out) {
    std::string line;
    for (const std::string& word : splitAt(paragraph, ' ')) {
        if (word.empty() && !line.empty()) continue;
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (line.empty() || measure(candidate) <= maxWidth) {
            line = candidate;
        } else {
            out.push_back(line);
            line = word;
        }
        if (measure(line) > maxWidth) {
            std::vector<std::string> pieces;
            breakWord(line, maxWidth, measure, pieces);
            out.insert(out.end(), pieces.begin(), pieces.end() - 1);
            line = pieces.back();
        }
    }
    out.push_back(line);
}

}  // namespace

std::vector<std::string> TextLayout::lines(const std::string& text, float maxWidth, const Measure& measure) {
    std::vector<std::string> out;
    for (const std::string& paragraph : splitAt(text, '\n')) {
        if (maxWidth > 0) {
            wrapParagraph(paragraph, maxWidth, measure, out);
        } else {
            out.push_back(paragraph);
        }
    }
    return out;
}

}  // namespace engine
