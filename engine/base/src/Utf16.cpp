/*
 * Converts text one code point at a time, using the UTF-8 helpers for the byte side and handling
 * surrogate pairs here.
 */
#include "engine/base/Utf16.h"

#include "engine/base/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // U+1F600 leaves 0xF600: its top bits 0x3D give 0xD83D and its low ten bits 0x200 give
        // 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as no byte yields more than one UTF-16 unit.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) appendUtf16(out, decodeUtf8(utf8, i));
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Three bytes per unit is the upper bound; a surrogate pair takes four bytes for two units.
    out.reserve(utf16.size() * 3);
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        char32_t cp = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
                cp = 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
                // Skips the low surrogate just consumed.
                ++i;
            } else {
                // Replaces only this unit; the next one is decoded on its own.
                cp = kReplacement;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            cp = kReplacement;
        }
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace engine
