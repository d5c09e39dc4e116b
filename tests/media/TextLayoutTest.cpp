/*
 * Checks how TextLayout::lines splits text into lines for a maximum width. The width comes from a
 * measuring function passed in; tenPerByte makes it ten times the byte count, so each expected
 * break can be worked out without a font.
 */
#include "engine/text/src/TextLayout.h"

#include <gtest/gtest.h>

namespace {

// Every byte is 10 units wide.
float tenPerByte(const std::string& text) { return 10.0f * text.size(); }

TEST(TextLayout, BreaksLinesAtLineFeedsAndBetweenWords) {
    struct Case {
        std::string text;
        float maxWidth;
        std::vector<std::string> lines;
    };
    // A maximum of 0 means no limit. A line may fill the width exactly: "a piece" is 7 bytes, so
    // 70 units fit in 70. The space at a break is dropped, an empty line is kept, and a word too
    // long for a line is cut.
    const Case cases[] = {
        {"a piece of cake", 0, {"a piece of cake"}},
        {"a piece\nof cake", 0, {"a piece", "of cake"}},
        {"a piece of cake", 70, {"a piece", "of cake"}},
        {"a piece of cake", 150, {"a piece of cake"}},
        {"one\n\ntwo", 0, {"one", "", "two"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"hi abcdefgh", 40, {"hi", "abcd", "efgh"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::TextLayout::lines(c.text, c.maxWidth, tenPerByte), c.lines) << c.text << " / " << c.maxWidth;
    }
}

TEST(TextLayout, NeverSplitsAUtf8Character) {
    // Two-byte characters, 20 units each: a 30-unit line holds one.
    const auto lines = engine::TextLayout::lines("\xC3\xA9\xC3\xA9", 30, tenPerByte);
    EXPECT_EQ(lines, (std::vector<std::string>{"\xC3\xA9", "\xC3\xA9"}));
}

}  // namespace

namespace {

TEST(TextLayout, BreaksWhereUnicodeAllowsAndNeverInsideACharacter) {
    struct Case {
        const char* what;
        std::string text;
        float maxWidth;
        std::vector<std::string> lines;
    };
    const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467";  // 18 bytes
    // Whole characters win over the width: the family takes 180 units and still stays on one line
    // of 100, as does an 80-unit flag in 50. Each CJK letter is 3 bytes, so 60 units hold two. The
    // undecodable bytes come back unchanged.
    const Case cases[] = {
        {"between CJK letters", "\u674E\u5C0F\u9F8D", 60, {"\u674E\u5C0F", "\u9F8D"}},
        {"after a hyphen", "Jean-Luc", 50, {"Jean-", "Luc"}},
        {"a joined emoji stays whole", family + family, 100, {family, family}},
        {"a letter keeps its marks", "\u092A\u094D\u0930\u093F", 40, {"\u092A\u094D", "\u0930\u093F"}},
        {"a flag stays whole", "\U0001F1EF\U0001F1F5\U0001F1EB\U0001F1F7", 50,
         {"\U0001F1EF\U0001F1F5", "\U0001F1EB\U0001F1F7"}},
        // What stops the line breaker: U+FFFF, and bytes it would decode as U+FFFF.
        {"U+FFFF", "\xEF\xBF\xBF a", 30, {"\xEF\xBF\xBF", "a"}},
        {"not UTF-8", "\xF0\x8F\xBF\xBF a", 40, {"\xF0\x8F\xBF\xBF", "a"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::TextLayout::lines(c.text, c.maxWidth, tenPerByte), c.lines) << c.what;
    }
}

}  // namespace
