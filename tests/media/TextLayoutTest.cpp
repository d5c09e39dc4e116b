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
