// Friends' names in the scripts players write them in, shaped and ordered as HarfBuzz's own
// hb-shape and FriBidi give them for the same fonts and texts; emoji sequences drawn whole.
#include <fribidi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/base/Utf8.h"
#include "engine/text/EmojiSet.h"
#include "engine/text/src/EmojiPictures.h"
#include "engine/text/FontProvider.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/TextShaper.h"
#include "media/EngineFixture.h"
#include "media/TestFont.h"

namespace {

// Wraps a text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again, so it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Returns the command's standard output without its trailing newlines. The exit status is not
// looked at: a command that fails without printing gives an empty string, which then fails the
// comparison in the test.
std::string run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// A run's glyphs as hb-shape prints them: "[id=cluster|id=cluster]", clusters from the text's start.
std::string glyphsOf(const engine::TextRun& textRun) {
    std::string out = "[";
    for (const engine::Glyph& glyph : textRun.glyphs.glyphs) {
        if (out.size() > 1) out += "|";
        // Clusters are byte offsets into the whole line, while the reference is given only the
        // run's text. In a run that begins at byte 6, a glyph of cluster 8 is printed as 2.
        out += std::to_string(glyph.id) + "=" + std::to_string(glyph.cluster - textRun.begin);
    }
    return out + "]";
}

// What hb-shape gives for the run's text in its font, the rest of the line its context.
std::string referenceGlyphs(const engine::ShapedLine& line, const engine::TextRun& textRun) {
    const std::string& text = line.text;
    // The neighbouring text is passed along because a letter's form can depend on it, as in joined
    // Arabic. Clusters are asked for in UTF-8 bytes and glyphs as numbers, to match what glyphsOf
    // prints.
    const std::string printed = run("hb-shape --utf8-clusters --no-glyph-names --no-positions --no-advances --font-file=" + quoted(textRun.font->path()) +
               " --face-index=" + std::to_string(textRun.font->file().index) +
               " --direction=" + (textRun.rightToLeft ? "rtl" : "ltr") +
               " --text-before=" + quoted(text.substr(0, textRun.begin)) +
               " --text-after=" + quoted(text.substr(textRun.end)) + " " +
               quoted(text.substr(textRun.begin, textRun.end - textRun.begin)));
    // The glyphs alone: this hb-shape also echoes the context it was given.
    const auto open = printed.find('[');
    // Keeps the part from the first "[" to the "]" after it, both included. Output without a
    // bracket is returned whole, so that it appears in the failure message.
    return open == std::string::npos ? printed : printed.substr(open, printed.find(']', open) + 1 - open);
}

// The code points' logical positions in the order the runs draw them, left to right.
std::vector<int> drawnOrder(const engine::ShapedLine& line) {
    std::vector<int> order;
    for (const engine::TextRun& textRun : line.runs) {
        std::vector<int> positions;
        int position = 0;
        // Walks the whole line again for each run to turn the run's byte range into code point
        // positions. There is no increment here because decodeUtf8 moves i past the code point it
        // reads.
        for (size_t i = 0; i < line.text.size();) {
            if (i >= textRun.begin && i < textRun.end) positions.push_back(position);
            engine::decodeUtf8(line.text, i);
            ++position;
        }
        // A right-to-left run draws its last letter leftmost. With "abc " in bytes 0 to 4 and four
        // two-byte Hebrew letters in bytes 4 to 12, the order is 0 1 2 3 7 6 5 4.
        if (textRun.rightToLeft) std::reverse(positions.begin(), positions.end());
        order.insert(order.end(), positions.begin(), positions.end());
    }
    return order;
}

// FriBidi's visual order of the same text, the paragraph's direction from its first strong letter.
std::vector<int> fribidiOrder(const std::string& utf8) {
    std::vector<FriBidiChar> text;
    for (size_t i = 0; i < utf8.size();) text.push_back(engine::decodeUtf8(utf8, i));
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> visual(text.size());
    std::vector<FriBidiStrIndex> toLogical(text.size());
    // A neutral paragraph direction leaves it to FriBidi to take the direction from the text.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Of the outputs only the visual-to-logical map is used: entry i is the logical position of
    // the character drawn at place i, the same form drawnOrder returns.
    fribidi_log2vis(text.data(), n, &direction, visual.data(), nullptr, toLogical.data(), nullptr);
    return std::vector<int>(toLogical.begin(), toLogical.end());
}

// Shares the game's emoji set and opens a shaper for each test. The set is shared state outside
// the fixture, so TearDown clears it before the base class is torn down, and later tests start
// without it.
class NamesInEveryScript : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::EmojiSet::setShared(
            engine::EmojiSet::fromIndex(std::string(PICTORIA_RESOURCES) + "/emojis/index.json", "emojis/", ".webp"));
        shaper = engine::TextShaper::open(testFontPath(), 40);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can
        // dereference the shaper without checking it again.
        ASSERT_TRUE(shaper);
    }
    void TearDown() override {
        engine::EmojiSet::setShared(nullptr);
        EngineFixture::TearDown();
    }
    // Optional because it can be opened only in SetUp, once the base fixture is ready.
    std::optional<engine::TextShaper> shaper;
};

// Each run is checked against hb-shape with the very font file and face the shaper chose, so the
// expected glyphs need not be written down and may differ with the fonts installed. The order of
// the runs is checked apart from that, against FriBidi.
TEST_F(NamesInEveryScript, AreShapedAsHarfBuzzShapesThemInTheOrderFriBidiGives) {
    struct Name {
        const char* text;
        const char* script;  // what the letters are drawn in
        bool rightToLeft;    // the line's direction
    };
    const Name names[] = {
        {"Zo\u00EB", "Latin", false},
        {"\u674E\u5C0F\u9F8D", "Chinese", false},
        {"\u041E\u043B\u044C\u0433\u0430", "Cyrillic", false},
        {"\u092A\u094D\u0930\u093F\u092F\u093E \u0936\u0930\u094D\u092E\u093E", "Devanagari: marks, conjuncts", false},
        {"\u0E2A\u0E21\u0E0A\u0E32\u0E22", "Thai", false},
        {"\uAE40\uBBFC\uC900", "Korean", false},
        {"\u0645\u062D\u0645\u062F", "Arabic: joined, right to left", true},
        {"abc \u05E9\u05DC\u05D5\u05DD", "Hebrew after Latin", false},
        {"\u05E9\u05DC\u05D5\u05DD abc 12", "Latin and digits in a Hebrew line", true},
        {"\u2068\u0645\u062D\u0645\u062F\u2069 sent you some coins!", "an Arabic name isolated in a sentence", false},
    };
    for (const Name& name : names) {
        SCOPED_TRACE(std::string(name.script) + ": " + name.text);
        const engine::ShapedLine line = shaper->shape(name.text);
        EXPECT_EQ(line.rightToLeft, name.rightToLeft);
        EXPECT_EQ(drawnOrder(line), fribidiOrder(name.text));
        for (const engine::TextRun& textRun : line.runs) {
            // The font's path and face index go into the reference command, so a run without a
            // font has to stop the test here.
            ASSERT_TRUE(textRun.font);
            const std::string glyphs = glyphsOf(textRun);
            EXPECT_EQ(glyphs, referenceGlyphs(line, textRun)) << textRun.font->path();
            // Agreeing with hb-shape is not enough, since both would give glyph 0 for a letter the
            // font lacks. The search includes the "[" or "|" before the number because a plain
            // "0=" would also match glyph 10.
            EXPECT_EQ(glyphs.find("[0="), std::string::npos) << "a missing-glyph box";
            EXPECT_EQ(glyphs.find("|0="), std::string::npos) << "a missing-glyph box";
        }
    }
}

// Covers both sources of a picture: a sequence the game has a file for, and one that must come
// from a colour font instead of falling back to the picture of its base emoji.
TEST_F(NamesInEveryScript, AnEmojiSequenceIsOnePicture) {
    struct Case {
        const char* text;
        const char* what;
        bool gamePicture;  // the game's own picture, else a colour font's
    };
    const Case cases[] = {
        {"\U0001F389", "a party popper", true},
        {"\U0001F469\u200D\U0001F469\u200D\U0001F467", "a family joined by ZWJ", false},
        {"\U0001F44D\U0001F3FD", "a thumb with a skin tone", false},
        {"\U0001F1EF\U0001F1F5", "a flag", true},
        {"#\uFE0F\u20E3", "a keycap", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::ShapedLine line = shaper->shape(c.text);
        // The family is five code points, three people and two joiners, and still has to be a
        // single run; this also makes runs[0] below valid.
        ASSERT_EQ(line.runs.size(), 1u);
        const engine::EmojiPicture& picture = line.runs[0].emoji;
        ASSERT_FALSE(picture.empty());
        EXPECT_EQ(!picture.file.empty(), c.gamePicture) << picture.key();
        if (!c.gamePicture) {
            ASSERT_TRUE(picture.font);
            EXPECT_TRUE(picture.font->coloured());
        }
    }
}

TEST_F(NamesInEveryScript, ASkinToneIsDrawnInItsColourNotTheYellowOfItsBase) {
    engine::TextStyle style;
    style.fontFile = testFontPath();
    style.fontSize = 40;
    const auto drawn = engine::TextRasterizer::rasterize("\U0001F44D\U0001F3FD", style);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->emoji.size(), 1u);
    // Asks for the picture at the side length the rasterizer chose, so the pixels counted are
    // those of the size the text uses.
    const auto picture = engine::EmojiPictures::image(drawn->emoji[0].picture, drawn->emoji[0].side);
    ASSERT_TRUE(picture);
    int yellow = 0;
    int skin = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            const uint8_t* p = picture->pixel(x, y);
            // Leaves out transparent and soft edge pixels, whose colour says little about the
            // drawing.
            if (p[3] < 200) continue;
            // The two ranges cannot overlap, as yellow needs green above 170 and skin needs it
            // below. A pixel of 255, 200, 50 counts as yellow, one of 200, 140, 90 as skin.
            yellow += p[0] > 220 && p[1] > 170 && p[2] < 80;
            skin += p[0] > 150 && p[0] < 230 && p[1] > 90 && p[1] < 170 && p[2] > 40 && p[2] < 120;
        }
    }
    EXPECT_GT(skin, 200);
    EXPECT_LT(yellow, 20);
}

}  // namespace
