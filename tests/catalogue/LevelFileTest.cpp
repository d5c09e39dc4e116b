/*
 * Parses level JSON given as text and checks what the readers return for good entries, wrongly
 * typed fields, indexes out of range and text that does not parse. A wrong field costs just
 * itself: it reads as its empty or default value while the rest of the file stays readable.
 */
#include "catalogue/LevelFile.h"

#include <gtest/gtest.h>

TEST(LevelFile, ReadsFieldsOfWellFormedEntries) {
    LevelFile file;
    ASSERT_TRUE(file.parse(R"([
        {"answer": "a piece^of cake", "images": ["0123.webp", "0456.webp"], "is_ordered": 1},
        {"answer": "two", "images": ["0001.webp"], "is_ordered": 0},
        {"answer": "three", "images": []}
    ])"));
    EXPECT_EQ(file.entryCount(), 3);
    EXPECT_EQ(file.stringField(0, "answer"), "a piece^of cake");
    EXPECT_EQ(file.imageCount(0), 2);
    EXPECT_STREQ(file.image(0, 1), "0456.webp");
    EXPECT_TRUE(file.isOrdered(0));
    EXPECT_FALSE(file.isOrdered(1));
    EXPECT_TRUE(file.isOrdered(2)) << "absent means ordered";
}

TEST(LevelFile, MalformedEntriesReadAsEmpty) {
    LevelFile file;
    // The bare 42 still takes index 1, so the entry after it keeps index 2.
    ASSERT_TRUE(file.parse(R"([
        {"answer": 7, "images": "0123.webp", "is_ordered": "no"},
        42,
        {"images": [1, "0002.webp"]}
    ])"));
    EXPECT_EQ(file.stringField(0, "answer"), "");
    EXPECT_EQ(file.imageCount(0), 0);
    // Text is no usable flag, so the default for an absent field applies.
    EXPECT_TRUE(file.isOrdered(0));
    EXPECT_EQ(file.stringField(1, "answer"), "");
    EXPECT_EQ(file.imageCount(1), 0);
    // A picture that is not a string reads as empty but keeps its slot, so the second one is still
    // at index 1.
    EXPECT_STREQ(file.image(2, 0), "");
    EXPECT_STREQ(file.image(2, 1), "0002.webp");
    for (int outside : {-1, 3, 1000}) {
        EXPECT_EQ(file.stringField(outside, "answer"), "");
        EXPECT_EQ(file.imageCount(outside), 0);
        EXPECT_STREQ(file.image(outside, 0), "");
    }
    EXPECT_STREQ(file.image(2, -1), "");
    EXPECT_STREQ(file.image(2, 2), "");
}

TEST(LevelFile, UnparsableTextLeavesNoEntries) {
    LevelFile file;
    // Gives the first failed parse an entry to drop.
    ASSERT_TRUE(file.parse(R"([{"answer": "x"}])"));
    // In turn: no text, an array cut off, an object where the array belongs, and a trailing comma
    // with a comment.
    for (const char* bad : {"", "[{\"answer\": \"x\"", "{\"answer\": \"x\"}", "[1,] // c"}) {
        EXPECT_FALSE(file.parse(bad)) << bad;
        EXPECT_EQ(file.entryCount(), 0) << bad;
        EXPECT_EQ(file.stringField(0, "answer"), "") << bad;
    }
}

TEST(LevelFile, ExcludedDecoysAreOptionalAndReadTolerantly) {
    LevelFile file;
    ASSERT_TRUE(file.parse(R"([
        {"answer": "a", "images": ["0100.webp"], "excluded_decoys": [12, 345, 1200]},
        {"answer": "b", "images": ["0100.webp"]},
        {"answer": "c", "images": ["0100.webp"], "excluded_decoys": "12"},
        {"answer": "d", "images": ["0100.webp"], "excluded_decoys": [7, "8", 9.5, null, 10]}
    ])"));
    EXPECT_EQ(file.excludedDecoys(0), (std::vector<int>{12, 345, 1200}));
    EXPECT_TRUE(file.excludedDecoys(1).empty()) << "entries without the field keep working";
    EXPECT_TRUE(file.excludedDecoys(2).empty());
    // The string, the fraction and the null are skipped one by one; a field that is no array, as
    // in entry 2, gives nothing.
    EXPECT_EQ(file.excludedDecoys(3), (std::vector<int>{7, 10}));
    EXPECT_TRUE(file.excludedDecoys(4).empty());
    EXPECT_EQ(file.imageCount(0), 1) << "the other fields read as before";
}
