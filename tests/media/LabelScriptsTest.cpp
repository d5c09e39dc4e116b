// Texts beyond the game font: emoji drawn as the game's pictures, other letters from the
// fallback fonts, and what is measured is what is drawn.
#include <gtest/gtest.h>

#include "engine/drawing/CpuRenderer.h"
#include "engine/text/EmojiSet.h"
#include "engine/text/Font.h"
#include "engine/text/FontProvider.h"
#include "engine/text/Label.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/TextShaper.h"
#include "media/EngineFixture.h"
#include "media/PixelChecks.h"
#include "media/TestFont.h"

namespace {

// A platform without a font of its own.
class NoFonts : public engine::FontProvider {
public:
    std::optional<engine::FontFile> fontFor(char32_t, bool) const override { return std::nullopt; }
};

std::shared_ptr<const engine::EmojiSet> gameEmoji() {
    static const auto set =
        engine::EmojiSet::fromIndex(std::string(PICTORIA_RESOURCES) + "/emojis/index.json", "emojis/", ".webp");
    return set;
}

bool noFont(char32_t) { return false; }
bool everyFont(char32_t) { return true; }

TEST(EmojiSet, ShowsAVariantItLacksAsItsBaseEmoji) {
    const auto set = gameEmoji();
    ASSERT_TRUE(set);
    const auto picture = [&](const std::u32string& text, bool (*hasGlyph)(char32_t) = noFont) {
        const auto found = set->match(text, 0, hasGlyph);
        return found ? found->picture + " x" + std::to_string(found->length) : std::string("text");
    };
    EXPECT_EQ(picture(U"\U0001F600"), "emojis/0001.webp x1");
    struct Case {
        std::u32string text;
        std::u32string shownAs;  // the emoji whose picture it takes, or empty for text
        size_t length;
        bool (*hasGlyph)(char32_t);
    };
    const Case cases[] = {
        {U"\u263A\uFE0F", U"\u263A\uFE0F", 2, everyFont},                  // asked for as an emoji
        {U"\u263A", U"", 0, everyFont},                                    // a text symbol a font has
        {U"\u263A", U"\u263A\uFE0F", 1, noFont},                           // ... and one no font has
        {U"\U0001F44D\U0001F3FD", U"\U0001F44D", 2, noFont},               // a skin tone the set lacks
        {U"\U0001F3C3\u200D\u2640\uFE0F", U"\U0001F3C3", 4, noFont},       // a gendered form
        {U"\U0001F469\u200D\U0001F680x", U"\U0001F469", 3, noFont},        // a joined form, then text
        {U"#\uFE0F\u20E3", U"#\uFE0F\u20E3", 3, noFont},                   // a keycap
        {U"#\u20E3", U"#\uFE0F\u20E3", 2, noFont},
        {U"#1", U"", 0, noFont},                                           // digits and "#" stay text
        {U"\U0001F1EF\U0001F1F5", U"\U0001F1EF\U0001F1F5", 2, noFont},     // a flag
        {U"\U0001F600\uFE0E", U"", 0, noFont},                             // asked for as text
        {U"e\u0301", U"", 0, noFont},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        if (c.shownAs.empty()) {
            EXPECT_EQ(picture(c.text, c.hasGlyph), "text");
            continue;
        }
        const auto base = set->match(c.shownAs, 0, noFont);
        ASSERT_TRUE(base);
        EXPECT_EQ(picture(c.text, c.hasGlyph), base->picture + " x" + std::to_string(c.length));
    }
}

class LabelScriptsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::EmojiSet::setShared(gameEmoji());
    }
    void TearDown() override {
        engine::EmojiSet::setShared(nullptr);
        engine::FontProvider::install(nullptr);
        EngineFixture::TearDown();
    }

    // The label drawn black at the bottom-left of a white picture.
    static engine::Image drawnBlack(engine::Label* label, int w, int h) {
        label->setColor(engine::Color3B::black());
        label->setAnchorPoint(engine::Vec2());
        engine::Image image = solidImage(w, h, 255, 255, 255, 255);
        engine::CpuRenderer renderer(image, engine::AffineTransform(1, 0, 0, -1, 0, static_cast<float>(h)));
        label->visit(renderer, engine::AffineTransform::identity());
        return image;
    }
};

int countPixels(const engine::Image& image, int fromX, int toX, bool (*is)(const uint8_t*)) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = std::max(0, fromX); x < std::min(toX, image.width()); ++x) count += is(image.pixel(x, y));
    }
    return count;
}

bool isDark(const uint8_t* p) { return p[0] < 60 && p[1] < 60 && p[2] < 60; }
bool isEmojiYellow(const uint8_t* p) { return p[0] > 200 && p[1] > 150 && p[2] < 110; }

TEST_F(LabelScriptsTest, EmojiDrawInlineInTheirOwnColoursAtTheTextSize) {
    engine::Label* label = engine::Label::createWithTTF("A\U0001F600", testFontPath(), 40);
    ASSERT_NE(label, nullptr);
    const auto letter = engine::Font::open(testFontPath(), 40);
    const int letterWidth = letter->measure("A");
    const float width = label->getContentSize().width;
    EXPECT_GE(width, letterWidth + 40) << "the emoji is as wide as the text is tall";
    EXPECT_LE(width, letterWidth + 48);

    const engine::Image image = drawnBlack(label, 120, 60);
    // The letter takes the label's black; the face keeps its yellow, right of the letter.
    EXPECT_GT(countPixels(image, 0, letterWidth, isDark), 60);
    EXPECT_EQ(countPixels(image, 0, letterWidth, isEmojiYellow), 0);
    EXPECT_GT(countPixels(image, letterWidth, static_cast<int>(width), isEmojiYellow), 600);
}

TEST_F(LabelScriptsTest, LettersTheFontLacksComeFromThePlatformsFontsAndMeasureAsDrawn) {
    const auto main = engine::Font::open(testFontPath(), 40);
    ASSERT_FALSE(main->provides(U'\u6F22')) << "the test needs a letter the game font lacks";
    const auto file = engine::FontProvider::installed()->fontFor(U'\u6F22', false);
    ASSERT_TRUE(file) << "the desktop's install brings a CJK font";
    const auto cjk = engine::Font::open(*file, 40);
    ASSERT_TRUE(cjk && cjk->provides(U'\u6F22'));

    engine::Label* label = engine::Label::createWithTTF("\xE6\xBC\xA2", testFontPath(), 40);  // 漢
    EXPECT_FLOAT_EQ(label->getContentSize().width, static_cast<float>(cjk->measure("\xE6\xBC\xA2")));
    const engine::Image drawn = drawnBlack(label, 60, 60);
    EXPECT_GT(countPixels(drawn, 0, 60, isDark), 150) << "strokes, not an empty box";

    // On a platform without fonts the letter is the game font's missing-glyph box, and nothing fails.
    engine::FontProvider::install(std::make_shared<NoFonts>());
    engine::Label* boxed = engine::Label::createWithTTF("\xE6\xBC\xA2", testFontPath(), 40);
    EXPECT_FLOAT_EQ(boxed->getContentSize().width, static_cast<float>(main->measure("\xE6\xBC\xA2")));
    drawnBlack(boxed, 60, 60);
}

TEST_F(LabelScriptsTest, WrappingCountsTheDrawnWidthOfEveryScript) {
    // Ten CJK letters and five emoji, wrapped at 200 pixels: no line may be wider.
    const std::string text =
        "\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2 \xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80 "
        "\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80\xF0\x9F\x98\x80";
    engine::TextStyle style;
    style.fontFile = testFontPath();
    style.fontSize = 40;
    style.maxLineWidth = 200;
    const auto block = engine::TextRasterizer::layout(text, style);
    ASSERT_TRUE(block);
    EXPECT_GE(block->lines.size(), 4u);
    for (const auto& line : block->lines) {
        EXPECT_LE(line.width, 200);
        int sum = 0;
        for (const auto& run : line.runs) {
            EXPECT_EQ(run.x, sum);
            sum += run.width;
        }
        EXPECT_EQ(line.width, sum);
    }
}

TEST_F(LabelScriptsTest, ALineDrawnWhileShapedIsAsWideAsItMeasures) {
    // Wrapping measures candidates without drawing them; the lines kept are drawn while shaped.
    const auto shaper = engine::TextShaper::open(testFontPath(), 40);
    ASSERT_TRUE(shaper);
    for (const std::string text : {"Ask Friends", "  ", "A\xF0\x9F\x98\x80" "b", "\xE6\xBC\xA2 and \xCE\xA9", ""}) {
        const engine::ShapedLine line = shaper->shape(text);
        EXPECT_EQ(line.width, shaper->measure(text)) << text;
        for (const auto& run : line.runs) {
            if (run.font && run.ink.width() > 0) {
                EXPECT_EQ(run.ink.width(), run.width) << text;
            }
        }
    }
}

TEST_F(LabelScriptsTest, ATextTooLargeForOnePictureMeasuresButDrawsNothing) {
    engine::TextStyle style;
    style.fontFile = testFontPath();
    style.fontSize = 200;
    const auto huge = engine::TextRasterizer::rasterize(std::string(20000, 'W'), style);
    ASSERT_TRUE(huge);
    EXPECT_GT(int64_t{huge->contentWidth} * huge->contentHeight, engine::Image::kMaxPixels);
    EXPECT_TRUE(huge->image.empty());
}

}  // namespace
