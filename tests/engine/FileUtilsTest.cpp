/*
 * Checks how files are found, read, written and cleaned up, using real temporary folders. The same
 * file name exists in two folders with different contents, so the text read back tells which
 * folder won. The FileUtils instance is shared, so the fixture sets its asset root and search
 * paths before each test and clears them afterwards.
 */
#include "engine/storage/FileUtils.h"

#include <string>
#include <vector>

#include "EngineTestSupport.h"

using namespace engine;

namespace {

class FileUtilsTest : public testing::Test {
protected:
    // Folders come first because writing a file does not create the folder it goes into. Creating
    // "w800/img" makes the missing "w800" too.
    void SetUp() override {
        root = assets.path();
        FileUtils::createDirectory(root + "w800/img");
        FileUtils::createDirectory(root + "w1600/img");
        FileUtils::writeFileAtomically(root + "w800/img/a.png", "small a");
        FileUtils::writeFileAtomically(root + "w1600/img/a.png", "large a");
        FileUtils::writeFileAtomically(root + "w800/img/only-small.png", "small only");
        FileUtils::writeFileAtomically(root + "strings-en.xml", "strings");
        files().setAssetRoot(root);
        files().setSearchPaths({});
    }
    // The shared instance outlives this fixture, and the folder it points to is deleted along with
    // the assets member right after this.
    void TearDown() override {
        files().setSearchPaths({});
        files().setAssetRoot("");
    }
    FileUtils& files() { return *FileUtils::getInstance(); }

    enginetest::TempFolder assets;
    std::string root;
};

TEST_F(FileUtilsTest, SearchPathsComeFirstAndTheAssetRootLast) {
    // Relative entries are taken below the asset root and tried in order. Both folders hold a.png,
    // so w1600 wins; only-small.png is missing there and is found in w800.
    files().setSearchPaths({"w1600", "w800"});
    EXPECT_EQ(files().fullPathForFilename("img/a.png"), root + "w1600/img/a.png");
    EXPECT_EQ(files().getStringFromFile("img/only-small.png"), "small only");
    EXPECT_EQ(files().fullPathForFilename("strings-en.xml"), root + "strings-en.xml");
    EXPECT_EQ(files().fullPathForFilename("img/missing.png"), "");
    // A missing file reads as an empty string, the same as an empty file would.
    EXPECT_EQ(files().getStringFromFile("img/missing.png"), "");
    EXPECT_FALSE(files().isFileExist("img")) << "a folder is not a file";

    // Setting the list replaces it.
    files().setSearchPaths({"w800"});
    EXPECT_EQ(files().getStringFromFile("img/a.png"), "small a");
    files().setSearchPaths({root + "w1600/"});
    EXPECT_EQ(files().getStringFromFile("img/a.png"), "large a") << "absolute entries are used as they are";
}

TEST_F(FileUtilsTest, AbsolutePathsAndRawData) {
    std::string path = root + "w800/img/a.png";
    EXPECT_EQ(files().fullPathForFilename(path), path);
    EXPECT_TRUE(files().isFileExist(path));
    std::vector<uint8_t> data = files().getDataFromFile(path);
    EXPECT_EQ(std::string(data.begin(), data.end()), "small a");
    EXPECT_TRUE(files().getDataFromFile(root + "nothing").empty());
}

TEST_F(FileUtilsTest, WritableFolderIsCreatedAndEndsInASlash) {
    // Neither "data" nor "deeper" exists yet, and the path is given without its final slash:
    // setting it creates both levels and adds the slash.
    std::string folder = assets.path() + "data/deeper";
    files().setWritablePath(folder);
    EXPECT_EQ(files().getWritablePath(), folder + "/");
    EXPECT_TRUE(files().isDirectoryExist(folder));
    EXPECT_TRUE(FileUtils::createDirectory(folder + "/avatars"));
    EXPECT_TRUE(FileUtils::createDirectory(folder + "/avatars")) << "existing is fine";
    EXPECT_FALSE(FileUtils::createDirectory(root + "strings-en.xml/sub")) << "a file is in the way";
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheWholeFileAndLeavesNothingElse) {
    enginetest::TempFolder folder;
    std::string path = folder.path() + "scores.plist";
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string(10000, 'x')));
    // The second text is far shorter than the first, so writing over the old bytes without cutting
    // the file would leave a tail of x's.
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "short"));
    std::string contents;
    ASSERT_TRUE(FileUtils::readFile(path, contents));
    EXPECT_EQ(contents, "short");
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"scores.plist"}));
    EXPECT_FALSE(FileUtils::writeFileAtomically(folder.path() + "missing/x", "data"));
    // The failed write must leave no temporary file behind either.
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"scores.plist"}));
}

TEST_F(FileUtilsTest, StaleTemporariesOfAFileAreRemovedAndNothingElse) {
    enginetest::TempFolder folder;
    for (const char* name : {".scores.plist.tmp-a1B2c3", ".scores.plist.tmp-XXXXXX", "scores.plist",
                             ".scores.plist.tmp-toolong", ".friends.plist.tmp-a1B2c3"})
        ASSERT_TRUE(FileUtils::writeFileAtomically(folder.path() + name, "x"));
    // Only names with this file's prefix and exactly six characters after "tmp-" go. "toolong" has
    // seven and stays, as do the temporary of another file and the file itself.
    FileUtils::removeStaleTemporaries(folder.path() + "scores.plist");
    EXPECT_EQ(folder.list(),
              (std::vector<std::string>{".friends.plist.tmp-a1B2c3", ".scores.plist.tmp-toolong", "scores.plist"}));
}

}  // namespace
