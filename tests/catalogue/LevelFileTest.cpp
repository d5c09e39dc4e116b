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
    ASSERT_TRUE(file.parse(R"([
        {"answer": 7, "images": "0123.webp", "is_ordered": "no"},
        42,
        {"images": [1, "0002.webp"]}
    ])"));
    EXPECT_EQ(file.stringField(0, "answer"), "");
    EXPECT_EQ(file.imageCount(0), 0);
    EXPECT_TRUE(file.isOrdered(0));
    EXPECT_EQ(file.stringField(1, "answer"), "");
    EXPECT_EQ(file.imageCount(1), 0);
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
    ASSERT_TRUE(file.parse(R"([{"answer": "x"}])"));
    for (const char* bad : {"", "[{\"answer\": \"x\"", "{\"answer\": \"x\"}", "[1,] // c"}) {
        EXPECT_FALSE(file.parse(bad)) << bad;
        EXPECT_EQ(file.entryCount(), 0) << bad;
        EXPECT_EQ(file.stringField(0, "answer"), "") << bad;
    }
}
