/*
 * Checks picture decoding, header size reading and JPEG saving against files under two resource
 * roots and against bytes built or altered in memory. A test loads bytes, hands them to the
 * decoder or the header reader, and compares dimensions and chosen pixels. Each optional result is
 * asserted before it is dereferenced, so a failed decode ends its test instead of crashing the
 * run. The save test goes the other way, from pixels to a file and back, and removes that file at
 * its end.
 */
#include "engine/media/Image.h"
#include "engine/media/ImageSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened gives an empty vector and no error, so a missing test file shows up
// later as a failed decode or size read.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares the four bytes in red, green, blue, alpha order; the tolerance holds for each channel
// by itself, and 0 demands an exact match.
void expectPixel(const engine::Image& image, int x, int y, int r, int g, int b, int a, int tolerance = 0) {
    const uint8_t* p = image.pixel(x, y);
    EXPECT_NEAR(p[0], r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p[1], g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p[2], b, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p[3], a, tolerance) << "at " << x << "," << y;
}

TEST(Image, DecodesPngAndWebPWithAlpha) {
    for (const char* name : {"pixels.png", "pixels.webp"}) {
        SCOPED_TRACE(name);
        auto image = engine::Image::decode(readFile(std::string(MEDIA_TEST_DATA) + "/" + name));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), 4);
        EXPECT_EQ(image->height(), 2);
        expectPixel(*image, 0, 0, 255, 0, 0, 255);
        // The bottom-right pixel is half transparent, yet its blue stays 255: colours must come
        // out unmultiplied by alpha, otherwise blue would be near 128.
        expectPixel(*image, 3, 1, 0, 0, 255, 128);
    }
}

TEST(Image, DecodesJpeg) {
    auto image = engine::Image::load(std::string(MEDIA_TEST_DATA) + "/green.jpg");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 8);
    // JPEG is lossy, so each channel may be off by 3; it has no alpha, so the pixel must be
    // opaque.
    expectPixel(*image, 4, 4, 0, 200, 0, 255, 3);
}

TEST(Image, RejectsWhatIsNoPicture) {
    const std::vector<uint8_t> text = {'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_FALSE(engine::Image::decode(text));
    EXPECT_FALSE(engine::Image::decode(std::vector<uint8_t>{}));
    // A picture format other than PNG, JPEG and WebP is refused, however well formed.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                            "<rect width=\"8\" height=\"8\" fill=\"red\"/></svg>";
    EXPECT_FALSE(engine::Image::decode(std::vector<uint8_t>(svg.begin(), svg.end())));
    EXPECT_FALSE(engine::Image::load("/nonexistent/picture.png"));
}

TEST(ImageSize, ReadsTheSizeFromTheHeaderOfEachFormat) {
    struct Case {
        const char* file;
        int width, height;
    };
    const std::string root = PICTORIA_RESOURCES;
    for (const Case& c : {Case{"/emojis/0001.webp", 160, 160}, Case{"/w800/img/twk.jpg", 100, 100},
                          Case{"/w800/img/mask.png", 100, 100}}) {
        const std::vector<uint8_t> bytes = readFile(root + c.file);
        const std::optional<engine::ImageSize> size = engine::ImageSize::read(bytes.data(), bytes.size());
        ASSERT_TRUE(size) << c.file;
        EXPECT_EQ(size->width, c.width) << c.file;
        EXPECT_EQ(size->height, c.height) << c.file;
        // Every cut of the header reads as nothing or the right size, never a wrong one.
        for (size_t cut = 0; cut < std::min<size_t>(bytes.size(), 64); ++cut) {
            auto partial = engine::ImageSize::read(bytes.data(), cut);
            if (partial) {
                EXPECT_EQ(partial->width, c.width) << c.file << " cut at " << cut;
            }
        }
    }
}

TEST(Image, RefusesAPictureLargerThanTheGameCanHold) {
    // A valid PNG, then its header rewritten to claim 30000 × 30000 pixels (3.6 GB decoded).
    std::vector<uint8_t> bytes = readFile(std::string(PICTORIA_RESOURCES) + "/w800/img/mask.png");
    // Also guards the writes below: an unreadable file would give an empty vector, and the test
    // stops here before indexing into it.
    ASSERT_TRUE(engine::Image::decode(bytes));
    // In a PNG the width starts at byte 16 and the height at byte 20, both big-endian: 30000
    // becomes 0, 0, 117, 48, as 117 * 256 + 48 = 30000.
    for (int at : {16, 20}) {
        bytes[at] = 0;
        bytes[at + 1] = 0;
        bytes[at + 2] = 30000 >> 8;
        bytes[at + 3] = 30000 & 0xff;
    }
    EXPECT_FALSE(engine::Image::decode(bytes));
}

TEST(Image, SavesJpegInRgbThatDecodesBack) {
    engine::Image image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = 200, p[1] = 40, p[2] = 90, p[3] = 100;  // alpha is dropped
        }
    }
    const auto path = std::filesystem::temp_directory_path() / "pictoria-image-test.jpg";
    ASSERT_TRUE(image.saveJpeg(path.string()));
    const auto bytes = readFile(path.string());
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);  // JPEG start-of-image marker
    auto back = engine::Image::decode(bytes);
    ASSERT_TRUE(back);
    // Swapped red and blue would show here as 90 against 200. Alpha comes back as 255, not the 100
    // written above.
    expectPixel(*back, 8, 8, 200, 40, 90, 255, 4);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    std::filesystem::remove(path);
}

TEST(Image, SaveFailsIntoAMissingFolder) {
    engine::Image image(2, 2);
    EXPECT_FALSE(image.saveJpeg("/nonexistent-folder/x.jpg"));
}

}  // namespace
