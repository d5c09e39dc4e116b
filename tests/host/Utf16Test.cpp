/*
 * Checks the conversion between UTF-8 and UTF-16 without a Java VM: valid text must survive the
 * round trip, and broken input must turn into U+FFFD without losing its neighbours.
 */
#include "engine/base/Utf16.h"

#include <gtest/gtest.h>

namespace {

using engine::utf16ToUtf8;
using engine::utf8ToUtf16;

TEST(Utf16, RoundTripsEveryPlane) {
    const std::string texts[] = {"", "plain", "Zoë", "Søren Núñez", "日本語", "🌸", "a🎉b👍🏽c", "\xF4\x8F\xBF\xBF"};
    for (const std::string& text : texts) EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text) << text;
    // The round trip alone would also pass if both directions erred alike, so one pair is compared
    // with its known units.
    EXPECT_EQ(utf8ToUtf16("🌸"), std::u16string({0xD83C, 0xDF38}));
}

// A sequence that starts validly but is cut short gives one replacement. Bytes that can never form
// a character, such as overlong forms, give one each.
TEST(Utf16, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* input;
        std::u16string expected;
    };
    const Case cases[] = {
        {"a\x80z", u"a\uFFFDz"},                  // stray continuation byte
        {"a\xC3", u"a\uFFFD"},                    // truncated at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong "/"
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},  // overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xF0\x9F\x8C", u"\uFFFD"},              // emoji cut short: one replacement
        {"\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.input), c.expected) << c.input;
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
    // The b must survive: it is no second half and must not be swallowed with the lone first one.
    EXPECT_EQ(utf16ToUtf8(std::u16string({u'a', 0xD800, u'b'})), "a\uFFFDb");
    EXPECT_EQ(utf16ToUtf8(std::u16string({0xDC00})), "\uFFFD");
    EXPECT_EQ(utf16ToUtf8(std::u16string({0xD83C})), "\uFFFD");
}

}  // namespace
