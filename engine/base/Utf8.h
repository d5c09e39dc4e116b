#pragma once

#include <string>
#include <string_view>

namespace engine {

// Decodes the code point at byte `i` and moves `i` past it. A malformed sequence (bad or
// truncated bytes, overlong forms, encoded surrogates) yields U+FFFD and consumes only its
// valid prefix, so any bytes decode.
char32_t decodeUtf8(std::string_view utf8, size_t& i);
// Appends the code point's UTF-8 bytes.
void appendUtf8(std::string& out, char32_t codepoint);

}  // namespace engine
