/*
 * Turns the text of a span attribute into a count from 1 to a ceiling.
 */
#include "engine/pages/src/TableSpan.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

int spanUpTo(const std::string& value, int most) {
    auto at = std::find_if(value.begin(), value.end(), [](unsigned char c) { return !std::isspace(c); });
    if (at != value.end() && *at == '+') ++at;
    int span = 0;
    // Clamping after each digit keeps the next multiplication small: with a ceiling of 1000,
    // "99999" goes 9, 99, 999, 1000, 1000.
    for (; at != value.end() && std::isdigit(static_cast<unsigned char>(*at)); ++at)
        span = std::min(most, span * 10 + (*at - '0'));
    return std::max(1, span);
}

}  // namespace

int TableSpan::columns(const std::string& value) { return spanUpTo(value, kMaxColumns); }

int TableSpan::rows(const std::string& value) { return spanUpTo(value, kMaxRows); }

}  // namespace engine
