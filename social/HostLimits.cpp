/*
 * Handles oversized host input in two ways: text meant for display is shortened, while ids and
 * addresses are either kept whole or refused. Each cut or refusal leaves a line on standard error
 * giving sizes but not the text itself.
 */
#include "social/HostLimits.h"

#include <cstdio>

std::string HostLimits::cut(std::string text, size_t bytes) {
    if (text.size() <= bytes) return text;
    // With a bound of 256 and a two-byte character at 255 and 256, text[256] is a continuation
    // byte, so the cut moves back to 255.
    size_t end = bytes;
    // Back to the first byte of the character the bound falls in.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::fprintf(stderr, "pictoria: a text of %zu bytes from the host is cut to %zu\n", text.size(), end);
    text.resize(end);
    return text;
}

bool HostLimits::idFits(const std::string& id) {
    if (id.size() <= kMaxIdBytes) return true;
    std::fprintf(stderr, "pictoria: an id of %zu bytes from the host is dropped\n", id.size());
    return false;
}

std::string HostLimits::address(std::string text) {
    if (text.size() <= kMaxAddressBytes) return text;
    std::fprintf(stderr, "pictoria: an address of %zu bytes from the host is dropped\n", text.size());
    return "";
}

void HostLimits::noteDropped(size_t count, const char* what) {
    std::fprintf(stderr, "pictoria: %zu %s from the host past the first %zu are dropped\n", count, what, kMaxEntries);
}
