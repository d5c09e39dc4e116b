#include "engine/text/TextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/Font.h"
#include "media/TestFont.h"

namespace {

engine::TextStyle style(float size) {
    engine::TextStyle s;
    s.fontFile = testFontPath();
    s.fontSize = size;
    return s;
}

TEST(TextRasterizer, ContentIsTheMeasuredTextBlock) {
    const auto font = engine::Font::open(testFontPath(), 20);
    ASSERT_TRUE(font);
    const auto one = engine::TextRasterizer::rasterize("Hello", style(20));
    ASSERT_TRUE(one);
    EXPECT_NEAR(one->contentWidth, font->measure("Hello"), 1);
    EXPECT_EQ(one->contentHeight, font->lineHeight());
    const auto two = engine::TextRasterizer::rasterize("Hello\nworld", style(20));
    EXPECT_EQ(two->contentHeight, 2 * font->lineHeight());
    EXPECT_EQ(two->lineCount, 2);
}

TEST(TextRasterizer, WrapsAtTheMaximumLineWidthInUnits) {
    auto s = style(20);
    s.pixelsPerUnit = 2;  // a 20-unit font is 40 pixels tall
    s.maxLineWidth = 100;
    const auto text = engine::TextRasterizer::rasterize("beat the game now", s);
    ASSERT_TRUE(text);
    EXPECT_GE(text->lineCount, 2);
    EXPECT_LE(text->contentWidth, 200);
    const auto font = engine::Font::open(testFontPath(), 40);
    EXPECT_EQ(text->contentHeight, text->lineCount * font->lineHeight());
}

TEST(TextRasterizer, DrawsInTheTextColourWithOutlineAndShadowAroundIt) {
    auto s = style(40);
    s.textColor = {4, 66, 89, 255};
    const auto plain = engine::TextRasterizer::rasterize("I", s);
    ASSERT_TRUE(plain);
    // The middle of the upright stroke of an "I" is solid text colour.
    bool inked = false;
    for (int x = 0; x < plain->image.width(); ++x) {
        const uint8_t* p = plain->image.pixel(x, plain->contentTop + plain->contentHeight / 2);
        if (p[3] == 255) {
            inked = true;
            EXPECT_EQ(p[0], 4);
            EXPECT_EQ(p[2], 89);
        }
    }
    EXPECT_TRUE(inked);

    s.outline = engine::TextStyle::Outline{{0, 0, 0, 255}, 5};
    s.shadow = engine::TextStyle::Shadow{{0, 0, 0, 69}, 3, -3, 0};
    const auto decorated = engine::TextRasterizer::rasterize("I", s);
    EXPECT_EQ(decorated->contentWidth, plain->contentWidth + 10);
    EXPECT_EQ(decorated->contentHeight, plain->contentHeight + 10);
    EXPECT_GE(decorated->image.width(), decorated->contentWidth + 3);  // room for the shadow
}

// Text over its outline is one pass over the outline's one colour: where the text is solid
// it is the text colour, where it is bare the outline colour, and its edges lie between.
TEST(TextRasterizer, TextOverItsOutlineMixesOnlyTheTwoColours) {
    auto s = style(40);
    s.textColor = {4, 66, 89, 255};
    const auto plain = engine::TextRasterizer::rasterize("Wa", s);
    const engine::TextStyle::Rgba outlineColour{200, 30, 0, 255};
    s.outline = engine::TextStyle::Outline{outlineColour, 3};
    const auto outlined = engine::TextRasterizer::rasterize("Wa", s);
    ASSERT_TRUE(plain && outlined);
    int solid = 0, bare = 0, edges = 0;
    for (int y = 0; y < plain->contentHeight; ++y) {
        for (int x = 0; x < plain->contentWidth; ++x) {
            const int text = plain->image.pixel(plain->contentLeft + x, plain->contentTop + y)[3];
            const uint8_t* p = outlined->image.pixel(outlined->contentLeft + 3 + x, outlined->contentTop + 3 + y);
            if (p[3] == 0) continue;
            for (int c = 0; c < 3; ++c) {
                const int low = std::min(s.textColor[c], outlineColour[c]);
                const int high = std::max(s.textColor[c], outlineColour[c]);
                if (text == 255) {
                    EXPECT_EQ(p[c], s.textColor[c]) << x << "," << y;
                } else if (text == 0) {
                    EXPECT_EQ(p[c], outlineColour[c]) << x << "," << y;
                } else {
                    EXPECT_TRUE(p[c] >= low && p[c] <= high) << x << "," << y << " channel " << c;
                }
            }
            EXPECT_GE(p[3], text);
            (text == 255 ? solid : text == 0 ? bare : edges) += 1;
        }
    }
    EXPECT_GT(solid, 0);
    EXPECT_GT(bare, 0);
    EXPECT_GT(edges, 0);
}

TEST(TextRasterizer, PlainTextIsTheFontsInkInTheTextColourAndItsAlpha) {
    // A plain one-font line is written straight from its ink; centred and right-aligned lines
    // of two go through the maps. Both must give the font's ink, in place, scaled by the alpha.
    const auto font = engine::Font::open(testFontPath(), 20);
    ASSERT_TRUE(font);
    auto s = style(20);
    s.textColor = {200, 100, 50, 128};
    for (const auto alignment : {engine::TextAlignment::Left, engine::TextAlignment::Right}) {
        s.alignment = alignment;
        const auto drawn = engine::TextRasterizer::rasterize(
            alignment == engine::TextAlignment::Left ? "Hello" : "Hello\nHello", s);
        ASSERT_TRUE(drawn);
        const engine::CoverageMap ink = font->ink("Hello");
        ASSERT_EQ(drawn->image.width(), ink.width());
        int inked = 0;
        for (int y = 0; y < drawn->image.height(); ++y) {
            for (int x = 0; x < drawn->image.width(); ++x) {
                const uint8_t* p = drawn->image.pixel(x, y);
                ASSERT_EQ(p[0], 200);
                ASSERT_EQ(p[1], 100);
                ASSERT_EQ(p[2], 50);
                const int expected = (ink.at(x, y % font->lineHeight()) * 128 + 127) / 255;
                ASSERT_NEAR(p[3], expected, 1) << x << "," << y;
                inked += p[3] > 0;
            }
        }
        EXPECT_GT(inked, 100);
    }
}

// Found by the text fuzzer: text that the font draws as nothing made a picture without columns,
// and the plain path wrote into its missing first row.
TEST(TextRasterizer, TextTheFontDrawsAsNothingGivesAnEmptyPicture) {
    // Joiners only: characters with no look of their own.
    const auto text = engine::TextRasterizer::rasterize("\u200D\u2060\u200D", style(20));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->contentWidth, 0);
    EXPECT_TRUE(text->image.empty());
}

TEST(TextRasterizer, FailsWithoutAFont) {
    auto s = style(20);
    s.fontFile = "/nonexistent/font.ttf";
    EXPECT_FALSE(engine::TextRasterizer::rasterize("x", s));
}

}  // namespace
