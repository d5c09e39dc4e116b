/*
 * Checks how a name is shortened, first to a number of characters and then to a width, with three
 * dots at the end. The width comes from a function passed in: the first test uses made-up fixed
 * widths so that its limits can be worked out by hand, the second a real font and a right-to-left
 * name.
 */
#include "socialmenu/ShortName.h"

#include <gtest/gtest.h>

#include "engine/base/Utf8.h"
#include "engine/text/TextShaper.h"

namespace {

// Ten units a character, five a dot, marks and joined parts nothing: a font of fixed widths.
float fixedWidth(const std::string& text) {
    float width = 0;
    for (size_t i = 0; i < text.size();) {
        // decodeUtf8 moves i past the character it reads, which is why the loop has no step of its
        // own.
        const char32_t c = engine::decodeUtf8(text, i);
        if (c == '.') {
            width += 5;
        } else if (!(c >= 0x0300 && c <= 0x036F) && c != 0x200D && c != 0xFE0F && c != 0x2640) {
            width += 10;
        }
    }
    return width;
}

TEST(ShortName, CutToWidthKeepsTheCharacterRuleThenCutsWhatIsTooWide) {
    struct Case {
        const char* text;
        float room;
        const char* shown;
    };
    // The dots take 15 units. "Fourteen" plus dots is 80 + 15 = 95 and fits in 100, while one more
    // letter after the blank would not. "Zoë..." needs 30 + 15 = 45, exactly its room. In the last
    // case the dots are shown although 15 is more than 10.
    const Case cases[] = {
        {"Ana", 30, "Ana"},                                  // fits exactly
        {"Fourteen Chars", 500, "Fourteen Char..."},         // the character rule alone
        {"Fourteen Chars", 100, "Fourteen..."},               // then the width
        {"Hana Kobayashi", 70, "Hana..."},                   // no blank before the dots
        {"Zoe\xCC\x88zzzz", 45, "Zoe\xCC\x88..."},           // a letter keeps its mark
        {"ab\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8Fzzz", 45, "ab\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8F..."},
        {"ab\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8Fzzz", 35, "ab..."},  // the joined emoji goes whole
        {"Wide", 10, "..."},                                 // nothing fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShortName::cutToWidth(c.text, 13, 13, c.room, fixedWidth), c.shown);
    }
}

TEST(ShortName, ARightToLeftNameIsCutInLogicalOrderWithTheDotsAtItsLeft) {
    const auto shaper =
        engine::TextShaper::open(std::string(PICTORIA_RESOURCES) + "/fonts/Gotham-Rounded-Bold.ttf", 30);
    ASSERT_TRUE(shaper);
    const std::string name = "\u0639\u0628\u062F \u0627\u0644\u0631\u062D\u0645\u0646 \u0628\u0646 \u0645\u062D\u0645\u062F";
    const auto width = [&](const std::string& text) { return static_cast<float>(shaper->measure(text)); };
    // The name has 18 characters, fewer than the 30 allowed, so only the width of half the name
    // can cut it.
    const std::string shown = ShortName::cutToWidth(name, 30, 30, width(name) / 2, width);
    ASSERT_LT(shown.size(), name.size());
    EXPECT_EQ(name.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0) << "the name's first letters are kept";
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    // The runs are listed from left to right as drawn, while begin and end count bytes in the
    // text. That is how the order on screen is compared with the order in the string.
    const engine::ShapedLine line = shaper->shape(shown);
    EXPECT_TRUE(line.rightToLeft);
    ASSERT_FALSE(line.runs.empty());
    EXPECT_EQ(line.runs.front().end, line.text.size()) << "the dots, last in the text, are drawn leftmost";
    EXPECT_EQ(line.runs.back().begin, 0u) << "the first letter is drawn rightmost";
}

}  // namespace
