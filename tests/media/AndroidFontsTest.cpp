// A phone's fonts come from its system font list; no phone is here, so a list in that file's
// format, naming fonts the desktop's install brings, stands in for one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/text/src/AndroidFontList.h"
#include "engine/text/src/AndroidFonts.h"

namespace {

const std::string kNotoFolder = "/usr/share/fonts/truetype/noto";

std::string fixture() {
    std::ifstream file(std::string(MEDIA_TEST_DATA) + "/fonts.xml");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(AndroidFontList, ReadsTheFamiliesInOrderWithTheirLanguagesAndFaces) {
    const auto list = engine::AndroidFontList::parse(fixture(), "/system/fonts");
    ASSERT_EQ(list.families.size(), 5u) << "the alias is no family";
    EXPECT_EQ(list.families[0].name, "sans-serif");
    ASSERT_EQ(list.families[0].faces.size(), 3u);
    EXPECT_EQ(list.families[0].faces[2].file.path, "/system/fonts/NotoSans-BoldItalic.ttf");
    EXPECT_EQ(list.families[0].faces[2].weight, 700);
    EXPECT_TRUE(list.families[0].faces[2].italic);
    EXPECT_EQ(list.families[1].lang, "und-Arab");
    EXPECT_EQ(list.families[1].faces[0].file.path, "/system/fonts/NotoSansArabic-Regular.ttf") << "the axis is no name";
    EXPECT_EQ(list.families[3].faces[0].file.index, 1);
    EXPECT_EQ(list.families[4].lang, "und-Zsye");
}

TEST(AndroidFontList, TextThatIsNoFontListGivesNoFamilies) {
    for (const std::string text : {"", "<familyset><family><font>a.ttf</font>", "not xml at all", "<x/>"}) {
        EXPECT_TRUE(engine::AndroidFontList::parse(text, "/f").families.empty()) << text;
    }
    // A name that would reach outside the font folder is no font.
    const auto list = engine::AndroidFontList::parse(
        "<familyset><family><font>../../data/evil.ttf</font><font>ok.ttf</font></family></familyset>", "/f/");
    ASSERT_EQ(list.families.size(), 1u);
    ASSERT_EQ(list.families[0].faces.size(), 1u);
    EXPECT_EQ(list.families[0].faces[0].file.path, "/f/ok.ttf");
}

TEST(AndroidFonts, FindsForALetterTheFirstFamilyThatHasItInItsBoldestUprightFace) {
    const engine::AndroidFonts fonts(engine::AndroidFontList::parse(fixture(), kNotoFolder));
    struct Case {
        char32_t letter;
        bool colour;
        const char* file;  // in the folder; empty: none
    };
    const Case cases[] = {
        {U'A', false, "NotoSans-Bold.ttf"},
        {U'\u0645', false, "NotoSansArabic-Bold.ttf"},
        {U'\u092A', false, "NotoSansDevanagari-Regular.ttf"},
        {U'\U0001F44D', true, "NotoColorEmoji.ttf"},
        {U'\U0001F44D', false, ""},
        {U'\u0E2A', false, ""},  // Thai: no family of the list has it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.letter));
        const auto found = fonts.fontFor(c.letter, c.colour);
        if (*c.file == '\0') {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->path, kNotoFolder + "/" + c.file);
    }
}

}  // namespace
