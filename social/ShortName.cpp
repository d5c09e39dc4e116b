/*
 * Shortens UTF-8 text by counting only the bytes that begin a character.
 */
#include "social/ShortName.h"

namespace {

// Continuation bytes have the top bits 10. In "é" (C3 A9), C3 & C0 is C0 and starts a character,
// while A9 & C0 is 80 and does not, so the two bytes count once.
bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Byte offset where the character number `count` starts (the size when the text is shorter).
size_t offsetOfCharacter(const std::string& text, size_t count) {
    size_t offset = 0;
    for (size_t seen = 0; offset < text.size(); ++offset) {
        if (isContinuationByte(static_cast<unsigned char>(text[offset]))) continue;
        // Tested before counting, so the offset returned lies after the last byte of the kept
        // characters: for "éa" and a count of 1 it is 2.
        if (seen == count) return offset;
        ++seen;
    }
    return text.size();
}

}  // namespace

// Without a blank, find gives npos and substr takes the whole text; a leading blank gives an empty
// word.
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
