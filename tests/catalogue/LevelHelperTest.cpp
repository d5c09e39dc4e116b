/*
 * Checks how a puzzle position is turned into an entry of one of the level files, and how the
 * current position is stored, limited to its range and reported to the host. SetUp gives each test
 * seven fresh files under its own asset root, and a test may overwrite or remove some before it
 * looks anything up. Answers come back in display form, so the stored "puzzle 5" is expected as
 * "Puzzle\n5".
 */
#include "catalogue/LevelHelper.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "support/GameTest.h"
#include "support/RecordingHost.h"

namespace fs = std::filesystem;

namespace {

// Level files whose entries name their own position: "puzzle p" with one picture "%04d.webp"
// of p + 1, so a lookup shows which file and entry it read.
class LevelHelperTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _assets = folder / "assets";
        fs::create_directories(_assets / "levels");
        // Six files of 200 entries and a last one of 100 make the 1300 positions that the
        // catalogue reports as its total.
        for (int file = 1; file <= 7; ++file) writeLevelFile(file, file == 7 ? 100 : 200);
        engine::FileUtils::getInstance()->setAssetRoot(_assets.string());
    }

    void writeLevelFile(int file, int entries) {
        std::ofstream out(_assets / "levels" / ("data" + std::to_string(file) + ".json"));
        out << "[";
        for (int k = 0; k < entries; ++k) {
            // Files count from 1 and entries from 0: entry 5 of file 3 is position 2 * 200 + 5 =
            // 405, with the picture "0406.webp".
            int p = (file - 1) * 200 + k;
            char image[32];
            std::snprintf(image, sizeof image, "%04d.webp", p + 1);
            out << (k ? "," : "") << R"({"answer": "puzzle )" << p << R"(", "images": [")" << image
                << R"("]})";
        }
        out << "]";
    }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next lookup.
    void writeText(const std::string& name, const std::string& text) {
        std::ofstream(_assets / "levels" / name) << text;
    }

    fs::path _assets;
};

}  // namespace

TEST_F(LevelHelperTest, DisplayForm) {
    // A space breaks the line, while ^ stands for a space within a line; the words on both sides
    // of either get a capital.
    EXPECT_EQ(LevelHelper::displayForm("a piece^of cake"), "A\nPiece Of\nCake");
    EXPECT_EQ(LevelHelper::displayForm("hot dog"), "Hot\nDog");
    EXPECT_EQ(LevelHelper::displayForm("rainbow"), "Rainbow");
    EXPECT_EQ(LevelHelper::displayForm(""), "");
    // The two bytes of the accented letter pass through unchanged.
    EXPECT_EQ(LevelHelper::displayForm("caf\xc3\xa9 au^lait"), "Caf\xc3\xa9\nAu Lait");
    EXPECT_EQ(LevelHelper::displayForm("ends with "), "Ends\nWith\n");
}

TEST_F(LevelHelperTest, EntryFieldsThroughTheCatalogue) {
    writeText("data1.json", R"([
        {"answer": "a piece^of cake", "images": ["0123.webp", "0456.webp"], "is_ordered": 1},
        {"answer": "hot dog", "images": ["0062.webp"], "is_ordered": 0},
        {"answer": "sunflower", "images": ["0817.webp"]}
    ])");
    LevelHelper catalogue;
    EXPECT_EQ(catalogue.getPos(), 0);
    EXPECT_EQ(catalogue.getDataString(0, "answer"), "A\nPiece Of\nCake");
    // Three display lines count as multi-line, but the two of "hot dog" do not.
    EXPECT_TRUE(catalogue.isQueMultiLine(0));
    EXPECT_FALSE(catalogue.isQueMultiLine(1));
    EXPECT_TRUE(catalogue.isEmojisOrdered(0));
    EXPECT_FALSE(catalogue.isEmojisOrdered(1));
    // An entry without the is_ordered field counts as ordered.
    EXPECT_TRUE(catalogue.isEmojisOrdered(2));
    EXPECT_EQ(catalogue.getNoOfEmojis(0), 2);
    EXPECT_STREQ(catalogue.getEmoji(0, 1), "0456.webp");
    // The total stays 1300 although data1 now holds three entries, so it is not counted from the
    // files.
    EXPECT_EQ(catalogue.getTotalQuestions(), 1300);
    EXPECT_EQ(catalogue.getSkipList(),
              (std::vector<int>{1034, 1465, 1466, 1467, 1468, 1469, 1527, 1529}));
}

TEST_F(LevelHelperTest, EachPositionIsReadFromTheFileThatCoversIt) {
    LevelHelper catalogue;
    // Both sides of the file borders at 200, 400 and 1200 come first, then jumps back and forth,
    // which would expose an entry taken from the file read before.
    for (int p : {0, 199, 200, 399, 400, 1199, 1200, 1299, 5, 1000, 201}) {
        EXPECT_EQ(catalogue.getDataString(p, "answer"), "Puzzle\n" + std::to_string(p)) << p;
        char image[32];
        std::snprintf(image, sizeof image, "%04d.webp", p + 1);
        EXPECT_STREQ(catalogue.getEmoji(p, 0), image) << p;
    }
}

TEST_F(LevelHelperTest, PositionsOutsideTheCatalogueReadAsEmpty) {
    LevelHelper catalogue;
    // -1 needs a check of its own, since -1 / 200 is 0 in C++ and would pick the first file. 1300
    // is the first position past the last entry.
    for (int p : {-1, -200, 1300, 1301, 1500, 100000}) {
        EXPECT_EQ(catalogue.getDataString(p, "answer"), "") << p;
        EXPECT_EQ(catalogue.getNoOfEmojis(p), 0) << p;
        EXPECT_STREQ(catalogue.getEmoji(p, 0), "") << p;
        EXPECT_FALSE(catalogue.isQueMultiLine(p)) << p;
    }
}

TEST_F(LevelHelperTest, AMissingOrBrokenFileReadsAsEmptyAndIsTriedAgain) {
    fs::remove(_assets / "levels" / "data2.json");
    writeText("data3.json", R"([{"answer": "cut off)");
    LevelHelper catalogue;
    // 200 to 399 belong to the removed data2, 400 to 599 to the cut-off data3. An entry that
    // cannot be read still counts as ordered, like one without the field.
    for (int p : {200, 250, 399, 400, 599}) {
        EXPECT_EQ(catalogue.getDataString(p, "answer"), "") << p;
        EXPECT_EQ(catalogue.getNoOfEmojis(p), 0) << p;
        EXPECT_TRUE(catalogue.isEmojisOrdered(p)) << p;
    }
    EXPECT_EQ(catalogue.getDataString(199, "answer"), "Puzzle\n199");
    // The same catalogue failed at 250 a moment ago and must now find it, so a failed read may not
    // be remembered.
    writeLevelFile(2, 200);
    EXPECT_EQ(catalogue.getDataString(250, "answer"), "Puzzle\n250");
}

TEST_F(LevelHelperTest, StartsAtTheStoredPosition) {
    engine::Settings::getInstance()->setInt("pos", 777);
    LevelHelper catalogue;
    EXPECT_EQ(catalogue.getPos(), 777);
    EXPECT_EQ(catalogue.getDataString(777, "answer"), "Puzzle\n777");
}

TEST_F(LevelHelperTest, AStoredPositionOutsideTheCatalogueReadsAsItsNearestEnd) {
    struct Case {
        const char* what;
        engine::Value stored;
        int pos;
    };
    // The range is 0 to 1300 inclusive: 1300 is no puzzle but the position after the last one,
    // 1299, is solved. Fractions are cut, not rounded, and what is no number reads as 0.
    const Case cases[] = {
        {"negative", engine::Value(-5), 0},
        {"past the last puzzle", engine::Value(1301), 1300},
        {"the largest integer", engine::Value(INT_MAX), 1300},
        {"a huge real", engine::Value(1e300), 1300},
        {"a fraction", engine::Value(2.7), 2},
        {"not a number", engine::Value("level five"), 0},
        {"NaN", engine::Value(std::nan("")), 0},
    };
    for (const Case& c : cases) {
        engine::Settings* settings = engine::Settings::getInstance();
        // Writing the settings file directly lets it hold values that setInt could not store, such
        // as text or NaN; reload then brings them into the settings.
        ASSERT_TRUE(engine::Plist::writeFile(settings->getFilePath(), engine::Value(engine::ValueMap{{"pos", c.stored}})));
        settings->reload();
        LevelHelper catalogue;
        EXPECT_EQ(catalogue.getPos(), c.pos) << c.what;
    }
}

TEST_F(LevelHelperTest, SetPosStoresAndLaterLookupsFollowIt) {
    LevelHelper catalogue;
    EXPECT_EQ(catalogue.getDataString(0, "answer"), "Puzzle\n0");
    // 523 lies in data3, which covers 400 to 599, while the lookup before it read data1.
    catalogue.setPos(523);  // a restore into another file's range
    EXPECT_EQ(engine::Settings::getInstance()->getInt("pos", 0), 523);
    EXPECT_EQ(catalogue.getPos(), 523);
    EXPECT_EQ(catalogue.getDataString(523, "answer"), "Puzzle\n523");
}

TEST_F(LevelHelperTest, IncrementPosSyncsAndReportsTheAchievementsOfItsNewPosition) {
    using testsupport::HostCall;
    using testsupport::RecordingHost;
    struct Case {
        int from;
        const char* achievement;
    };
    // An achievement belongs to the exact position reached: 9 becomes 10 and earns one, 10 becomes
    // 11 and earns nothing.
    const Case cases[] = {{0, nullptr}, {9, "Newbie"}, {10, nullptr}, {49, "Dedicated"},
                          {99, "Impressive"}, {1299, "Game_Completed"}};
    LevelHelper catalogue;
    for (const Case& c : cases) {
        // The recorded calls are shared by all rounds, so each round clears them first.
        RecordingHost::reset();
        catalogue.setPos(c.from);
        EXPECT_TRUE(RecordingHost::calls().empty()) << "setPos reports nothing";
        catalogue.incrementPos();
        EXPECT_EQ(catalogue.getPos(), c.from + 1);
        EXPECT_EQ(engine::Settings::getInstance()->getInt("pos", 0), c.from + 1);
        // The comparison includes the order: the sync comes before the achievement.
        std::vector<HostCall> expected{{"sync", {"pos", std::to_string(c.from + 1)}}};
        if (c.achievement) expected.push_back({"completeAchievement", {c.achievement}});
        EXPECT_EQ(RecordingHost::calls(), expected) << c.from;
    }
}
