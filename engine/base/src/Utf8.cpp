/*
 * Encodes and decodes single code points. The decoder picks the sequence length from the lead
 * byte, then checks and adds six bits per continuation byte, moving the caller's index only past
 * bytes it accepts.
 */
#include "engine/base/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 becomes 0xC3 0xA9: the top bits are 3 and the low six are 0x29.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The "maximal subpart" practice: the allowed range of the second byte rules out overlong
// forms, surrogates and values past U+10FFFF.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    // The caller must ensure i < s.size(). The lead is always consumed, so a decoding loop
    // advances even on bad bytes.
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int continuations;
    unsigned char low = 0x80, high = 0xBF;
    char32_t cp;
    // 0xC0 and 0xC1 are left out because they could only encode values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2, cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        // 0xED 0xA0 would begin U+D800, the first surrogate.
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3, cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        // 0xF4 0x90 would begin 0x110000, just past the last code point.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < continuations; ++k) {
        if (i >= s.size()) return kReplacement;
        const auto next = static_cast<unsigned char>(s[i]);
        // Leaves i on the offending byte so it is decoded afresh: 0xE2 0x82 0x41 gives U+FFFD,
        // then 'A'.
        if (next < low || next > high) return kReplacement;
        // The narrowed range applies to the second byte only.
        low = 0x80, high = 0xBF;
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    return cp;
}

}  // namespace engine
