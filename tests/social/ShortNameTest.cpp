#include "socialmenu/ShortName.h"

#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace {

// Ten units a character, five a dot, marks and joined parts nothing: a font of fixed widths.
float fixedWidth(const std::string& text) {
    float width = 0;
    for (size_t i = 0; i < text.size();) {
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

}  // namespace
