#pragma once

#include <string>
#include <string_view>

namespace engine {

// Conversions between UTF-8 and UTF-16 that never fail: a malformed sequence (bad or
// truncated UTF-8, overlong forms, encoded surrogates, an unpaired UTF-16 surrogate)
// becomes U+FFFD, so text from outside can cross JNI without breaking either side.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine
