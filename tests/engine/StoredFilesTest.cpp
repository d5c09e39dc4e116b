// The settings store's commits and what the stored files do when writes fail or a file is
// damaged: one write per transaction, nothing lost to a stretch of failing writes, the player
// told once a stretch, the previous version read when the current one cannot be.
#include "engine/storage/StoredFiles.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each test gets its own folder, and the shared state of the store is reset around it. A test
// steers writes through `failWith`, then judges the result by three things: the disk, `writes` for
// the order of writes let through, and `told` for what the listener heard.
class StoredFilesTest : public testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(folder.path());
        StoredFiles::forget();
        // This callback and the write probe capture the fixture but are held outside it, so
        // TearDown swaps both for empty ones before the fixture is destroyed.
        StoredFiles::setListener([this](StoredFiles::Trouble trouble, const std::string& path) {
            told.emplace_back(trouble, fs::path(path).filename().string());
        });
        // Counts the writes and fails them with `failWith` while it is not 0.
        FileUtils::setWriteProbe([this](const std::string& path) {
            // A refused write leaves no entry, so `writes` lists what was let through and not what
            // was tried.
            if (!failWith) writes.push_back(fs::path(path).filename().string());
            return failWith;
        });
        // Settings is one shared instance; rereading from this test's folder drops values an
        // earlier test left in memory.
        settings().reload();
    }
    void TearDown() override {
        FileUtils::setWriteProbe({});
        StoredFiles::setListener({});
        StoredFiles::forget();
        settings().reload();
    }
    static Settings& settings() { return *Settings::getInstance(); }
    std::string path(const std::string& name) const { return folder.path() + name; }
    // The coins the settings file on disk holds, -1 when it holds none.
    int coinsOnDisk() const {
        Value root;
        // Goes to the file and not to Settings, whose value in memory would hide a write that did
        // not happen. An unreadable file also gives -1.
        if (Plist::readFile(path(Settings::kFileName), root) != Plist::ReadResult::Ok) return -1;
        auto found = root.asValueMap().find("coins");
        return found == root.asValueMap().end() ? -1 : found->second.asInt();
    }
    void storeCoins(int coins) {
        settings().setInt("coins", coins);
        // A failed ASSERT_TRUE leaves this helper but not the test that called it, which goes on.
        ASSERT_TRUE(settings().flush());
    }

    enginetest::TempFolder folder;
    int failWith = 0;
    std::vector<std::string> writes;
    std::vector<std::pair<StoredFiles::Trouble, std::string>> told;
};

TEST_F(StoredFilesTest, ATransactionIsOneWriteHoweverOftenItsPartsFlush) {
    {
        // The inner flushes and the end of the inner transaction must leave the disk alone. The
        // end of this outer scope writes once and takes in solvedWithoutHint, which was set after
        // the last flush.
        Settings::Transaction action;
        settings().setInt("pos", 3);
        settings().flush();
        {
            Settings::Transaction part;
            settings().setInt("coins", 26);
            settings().flush();
        }
        EXPECT_TRUE(writes.empty()) << "nothing is written before the outermost transaction ends";
        settings().setInt("solvedWithoutHint", 1);
    }
    EXPECT_EQ(writes, std::vector<std::string>{Settings::kFileName});
    EXPECT_EQ(coinsOnDisk(), 26);
    // Drops the values in memory, so the 1 read next must come from the file.
    settings().reload();
    EXPECT_EQ(settings().getInt("solvedWithoutHint"), 1);

    writes.clear();
    { Settings::Transaction nothingChanged; }
    EXPECT_TRUE(writes.empty());
}

TEST_F(StoredFilesTest, FailedWritesWaitAndAreWrittenOnceWritesWorkTheTroubleToldOncePerStretch) {
    struct Case {
        int error;
        StoredFiles::Trouble told;
    };
    // Two system errors stand behind each trouble: no space and an exceeded quota count as full, a
    // read-only file system and refused access as not writable.
    const Case cases[] = {{ENOSPC, StoredFiles::Trouble::Full},
                          {EDQUOT, StoredFiles::Trouble::Full},
                          {EROFS, StoredFiles::Trouble::NotWritable},
                          {EACCES, StoredFiles::Trouble::NotWritable}};
    // Each round raises this twice. The first sets 101, puts 101 into messages.plist, then sets
    // 102, which is why the messages check expects coins - 1.
    int coins = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The successful retry at the end of a round closes its stretch, so the next case must be
        // told anew, with its own trouble.
        told.clear();
        failWith = c.error;
        settings().setInt("coins", ++coins);
        EXPECT_FALSE(settings().flush());
        EXPECT_FALSE(Plist::writeFile(path("messages.plist"), Value(ValueMap{{"n", Value(coins)}})));
        settings().setInt("coins", ++coins);
        EXPECT_FALSE(settings().flush());
        EXPECT_EQ(told.size(), 1u) << "once a stretch";
        EXPECT_EQ(told.at(0), std::make_pair(c.told, std::string(Settings::kFileName)));
        // Settings failed first and keeps its place although it failed again after messages.plist;
        // each path is listed once.
        EXPECT_EQ(StoredFiles::unwrittenPaths(),
                  (std::vector<std::string>{path(Settings::kFileName), path("messages.plist")}));
        EXPECT_FALSE(StoredFiles::retry());
        // The disk still holds the last round's coins, or no settings file at all in the first
        // round.
        EXPECT_NE(coinsOnDisk(), coins);

        failWith = 0;
        EXPECT_TRUE(StoredFiles::retry());
        EXPECT_TRUE(StoredFiles::allWritten());
        EXPECT_EQ(coinsOnDisk(), coins) << "the last content is what is written";
        EXPECT_EQ(Plist::loadMap(path("messages.plist"))["n"].asInt(), coins - 1);
        EXPECT_EQ(told.size(), 1u);
    }
}

TEST_F(StoredFilesTest, WhatWaitsReachesTheDiskInTheOrderItWasWrittenBeforeAnyLaterWrite) {
    // A hint's board, the commit that pays for it, the board of the next hint: the disk must
    // never hold the payment without its board.
    failWith = ENOSPC;
    Plist::writeFile(path("savedgamestate.plist"), Value(ValueMap{{"n", Value(1)}}));
    settings().setInt("coins", 70);
    settings().flush();
    Plist::writeFile(path("savedgamestate.plist"), Value(ValueMap{{"n", Value(2)}}));
    Plist::writeFile(path("savedgamestate.plist"), Value(ValueMap{{"n", Value(3)}}));
    // Paths stand in the order of their first failure, so the later boards add no entry.
    EXPECT_EQ(StoredFiles::unwrittenPaths(),
              (std::vector<std::string>{path("savedgamestate.plist"), path(Settings::kFileName)}));
    failWith = 0;
    storeCoins(71);
    EXPECT_TRUE(StoredFiles::allWritten());
    // Five requests make four writes. Boards 2 and 3 follow each other and merge into one, while
    // board 1 stays separate because the payment lies between them. The queue is emptied before
    // the new 71 is written.
    EXPECT_EQ(writes, (std::vector<std::string>{"savedgamestate.plist", Settings::kFileName, "savedgamestate.plist",
                                                Settings::kFileName}));
    EXPECT_EQ(Plist::loadMap(path("savedgamestate.plist"))["n"].asInt(), 3);
    EXPECT_EQ(coinsOnDisk(), 71);
}

TEST_F(StoredFilesTest, ALongStretchKeepsABoundedQueueAndEachFilesNewestContent) {
    failWith = EROFS;
    // Alternating the two files keeps neighbouring requests from merging: 200 rounds ask for 400
    // writes, of which at most 64 may be left to replay.
    for (int n = 1; n <= 200; ++n) {
        Plist::writeFile(path("savedgamestate.plist"), Value(ValueMap{{"n", Value(n)}}));
        settings().setInt("coins", n);
        settings().flush();
    }
    failWith = 0;
    EXPECT_TRUE(StoredFiles::retry());
    EXPECT_LE(writes.size(), 64u);
    EXPECT_EQ(Plist::loadMap(path("savedgamestate.plist"))["n"].asInt(), 200);
    EXPECT_EQ(coinsOnDisk(), 200);
}

TEST_F(StoredFilesTest, ADamagedFileReadsAsItsPreviousVersionWhichIsPutBack) {
    storeCoins(40);
    // This second store makes the file holding 40 the previous version, so 40 is what a damaged 41
    // falls back to.
    storeCoins(41);
    EXPECT_TRUE(fs::exists(FileUtils::previousVersionOf(path(Settings::kFileName))));
    // Different kinds of damage, such as a document cut off inside a tag, must all lead to the
    // same fallback.
    const std::string damaged[] = {"", "<?xml version=\"1.0\"?><plist><dict><key>coins</key><int", "\x01garbage"};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        { std::ofstream(path(Settings::kFileName), std::ios::binary | std::ios::trunc) << bytes; }
        settings().reload();
        EXPECT_EQ(settings().getInt("coins"), 40) << "at most the last change is lost";
        EXPECT_EQ(coinsOnDisk(), 40) << "the previous version is back in place";
        EXPECT_TRUE(told.empty()) << "nothing to tell: the player keeps their progress";
        // Makes the restored 40 the previous version again, so the next round starts from the same
        // state.
        storeCoins(41);
        // Frees the name that damaged content is moved to, for the next round.
        fs::remove(path("settings.plist.corrupt"));
    }
}

TEST_F(StoredFilesTest, AFolderInAStoredFilesPlaceIsMovedAsideAndTheFileWrittenAgain) {
    storeCoins(60);
    storeCoins(61);
    fs::remove(path(Settings::kFileName));
    // A file cannot be renamed over a directory, so the folder has to move away, contents
    // included, before 60 can return to its place.
    fs::create_directories(path(Settings::kFileName) + "/in-the-way");
    settings().reload();
    EXPECT_EQ(settings().getInt("coins"), 60);
    EXPECT_TRUE(fs::is_regular_file(path(Settings::kFileName)));
    EXPECT_TRUE(fs::exists(path("settings.plist.corrupt/in-the-way")));

    // One appearing while the game runs does not block the next write either.
    fs::remove(path(Settings::kFileName));
    fs::create_directories(path(Settings::kFileName) + "/again");
    storeCoins(62);
    EXPECT_EQ(coinsOnDisk(), 62);
    // The first name is still taken by the earlier folder, so this one gets a number and neither
    // loses its contents.
    EXPECT_TRUE(fs::exists(path("settings.plist.corrupt-2/again")));
}

TEST_F(StoredFilesTest, NothingReadableIsToldOnce) {
    { std::ofstream(path(Settings::kFileName)) << "not a plist"; }
    // This folder holds no previous version to fall back on, so the store starts empty and the
    // player has to be told.
    settings().reload();
    EXPECT_FALSE(settings().hasKey("coins"));
    EXPECT_EQ(told, (std::vector<std::pair<StoredFiles::Trouble, std::string>>{
                        {StoredFiles::Trouble::Unreadable, Settings::kFileName}}));
    // A missing file is a new player, nothing to tell.
    told.clear();
    fs::remove(path(Settings::kFileName));
    settings().reload();
    EXPECT_TRUE(told.empty());
}

TEST_F(StoredFilesTest, TroublesBeforeAnyListenerAreToldWhenOneIsSet) {
    // Removes the listener from SetUp, as if the game were still starting and nothing listened
    // yet.
    StoredFiles::setListener({});
    failWith = ENOSPC;
    settings().setInt("coins", 1);
    EXPECT_FALSE(settings().flush());
    StoredFiles::setListener([this](StoredFiles::Trouble trouble, const std::string& file) {
        told.emplace_back(trouble, fs::path(file).filename().string());
    });
    // The trouble was kept and is delivered within setListener itself, without another write.
    EXPECT_EQ(told, (std::vector<std::pair<StoredFiles::Trouble, std::string>>{
                        {StoredFiles::Trouble::Full, Settings::kFileName}}));
}

}  // namespace
