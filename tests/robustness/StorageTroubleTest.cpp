// The game on a folder whose writes fail for a while (a full disk, a folder made read-only) or
// whose files are damaged: play goes on from memory, the player is told once, and once writes
// work again nothing earned is missing, the inbox and the scores included.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HintSceneTest.h"
#include "app/AppDelegate.h"
#include "app/StorageNotices.h"
#include "callbacks/HostCallbacks.h"
#include "catalogue/LevelHelper.h"
#include "engine/nodes/Director.h"
#include "engine/platform/MessageBox.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredFiles.h"
#include "profile/GameHelper.h"
#include "profile/SavedGameState.h"
#include "screen/Strings.h"
#include "social/SyncHelper.h"

namespace fs = std::filesystem;

namespace {

// Runs the game on a scratch folder and records message boxes instead of showing them, so a test
// can check exactly what the player was told and how often.
class StorageTrouble : public HintSceneTest {
protected:
    void SetUp() override {
        HintSceneTest::SetUp();
        engine::MessageBox::setPresenter([this](const std::string& message, const std::string&) {
            boxes.push_back(message);
        });
        delete sharedSyncHelper();
    }
    void TearDown() override {
        // The presenter captures this fixture, so it is removed before the fixture goes away.
        engine::MessageBox::setPresenter({});
        HintSceneTest::TearDown();
        delete sharedSyncHelper();
    }
    // The game as a new process finds the folder now.
    void killAndRestart() {
        // The folder is copied before the scene leaves and put back afterwards. Whatever the
        // orderly shutdown writes is thus thrown away, and the game restarts from what was on disk
        // at the moment of the kill.
        const fs::path kept = folder / "kept";
        fs::copy(_data, kept, fs::copy_options::recursive);
        leaveScene();
        restart();
        delete sharedSyncHelper();
        // StoredFiles keeps its state for the whole process, and a new process would have none of
        // it.
        engine::StoredFiles::forget();
        fs::remove_all(_data);
        // The old folder is removed first because a rename cannot replace a directory that still
        // has contents.
        fs::rename(kept, _data);
        restart();
    }
    void solveThePuzzle() {
        for (const std::string& image : fixturePuzzle(scene()->getCurrentPos()).images) place(image);
        advance(0.5f);
    }
    static std::vector<std::string> inboxIds() {
        std::vector<std::string> ids;
        for (const Message& message : sharedSyncHelper()->inbox().messages()) ids.push_back(message.id);
        return ids;
    }

    std::vector<std::string> boxes;
    double started = 0;  // virtual time of StorageNotices::start()
};

TEST_F(StorageTrouble, NothingEarnedWhileWritesFailIsLostOnceTheyWorkAgain) {
    struct Case {
        const char* what;
        int error;
        const char* told;
        std::function<void()> writesWorkAgain;
    };
    // Each case pairs a write error and the text it should produce with a different way for the
    // game to notice that writes work again.
    const Case cases[] = {
        {"disk full, then the timer's retry", ENOSPC, "storage_full",
         [this] {
             // The retry comes every few seconds from the start of the game.
             const double since = engine::Director::getInstance()->getTotalTime() - started;
             // Rounds the elapsed time up to the next multiple of the retry interval. With an
             // interval of 5 and 7.2 seconds gone, due is 10. The clock then stops two frames
             // short of it, where nothing may be written yet, and three more frames carry it one
             // frame past.
             const double due = std::ceil(since / StorageNotices::kRetrySeconds) * StorageNotices::kRetrySeconds;
             advance(static_cast<float>(due - since) - 2.0f / 60);
             EXPECT_FALSE(engine::StoredFiles::allWritten()) << "not before the retry is due";
             advance(3.0f / 60);
         }},
        {"read-only, then going to the background", EROFS, "storage_not_writable",
         [] { AppDelegate().applicationDidEnterBackground(); }},
        {"disk full, then the next action's commit", ENOSPC, "storage_full",
         [] { handleGiveCoins(1, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        // Clears what the previous case left in the process-wide record of stored files.
        engine::StoredFiles::forget();
        startAt(2);
        GameHelper::sharedGame()->setCoins(127);
        StorageNotices::start();
        // Taken right after start(), so the first case can work out retry times on the same clock
        // as the timer.
        started = engine::Director::getInstance()->getTotalTime();
        openScene();

        // From here each write fails with the case's error. The probe goes in after the scene is
        // open, so the starting position and the 127 coins are stored normally. It refers to c and
        // is taken out again before the loop moves on.
        engine::FileUtils::setWriteProbe([&c](const std::string&) { return c.error; });
        // The four steps change the position, the coins, the inbox and the scores, so several
        // files have unsaved changes, yet only one box may appear.
        solveThePuzzle();
        handlePurchaseSuccess(1);
        sharedSyncHelper()->handleRecieveFBRequest("while-full", "7", "Ann", "free_coins");
        sharedSyncHelper()->handleScoreDownloaded(R"([{"id": "7", "score": "12", "name": "Ann"}])");
        const int coins = GameHelper::sharedGame()->getCoins();
        EXPECT_GT(coins, 128) << "play goes on from memory";
        EXPECT_EQ(boxes, std::vector<std::string>{Strings::text(c.told)}) << "told once";

        engine::FileUtils::setWriteProbe({});
        c.writesWorkAgain();
        EXPECT_TRUE(engine::StoredFiles::allWritten());
        // Read again after the recovery, because the third case gives coins as its trigger and the
        // earlier balance would be out of date.
        const int expected = GameHelper::sharedGame()->getCoins();

        killAndRestart();
        EXPECT_EQ(GameHelper::sharedGame()->getCoins(), expected);
        // The case started at position 2 and solved one puzzle.
        EXPECT_EQ(LevelHelper::sharedLevelHelper()->getPos(), 3);
        EXPECT_EQ(inboxIds(), std::vector<std::string>{"while-full"});
        ASSERT_EQ(sharedSyncHelper()->scores().records().size(), 1u);
        EXPECT_EQ(sharedSyncHelper()->scores().records()[0].id, "7");
        // Neither the recovery nor the restart may tell the player a second time.
        EXPECT_EQ(boxes.size(), 1u);
        // The scene and the helper go before the folder is wiped, so the next case begins with an
        // empty folder and no objects from this one.
        leaveScene();
        delete sharedSyncHelper();
        fs::remove_all(_data);
        fs::create_directories(_data);
        restart();
    }
}

TEST_F(StorageTrouble, APaidExposeIsOnTheSavedBoardAtOnce) {
    startAt(8);  // three pictures
    GameHelper::sharedGame()->setCoins(100);
    openScene();
    payWithCoins(EXPOSE);
    advance(1.0f);
    killAndRestart();
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 100 - HintChoose::priceOf(HintChoose::TYPE_EXPOSE));
    // Reads the board from the file itself, before any scene is opened that could write it again.
    const SavedGameState board =
        SavedGameState::fromValue(engine::Value(engine::Plist::loadMap(savedBoardPath().string())));
    EXPECT_EQ(board.pos, 8);
    int exposed = 0;
    // A tile adds 1 only when it is both exposed and placed, so a hint that was paid for but saved
    // halfway would not count.
    for (const SavedGameState::Tile& tile : board.tiles) exposed += tile.exposed && tile.placed;
    EXPECT_EQ(exposed, 1);
    GameScene* game = openScene();
    EXPECT_EQ(game->board().getPlacedCount(), 1);
}

TEST_F(StorageTrouble, ADamagedOrBlockedSettingsFileNeverResetsThePlayerInSilence) {
    startAt(5);
    // Two writes on purpose: the second leaves 91 in the settings file and 90 in its previous
    // version, which is the balance expected after the damage.
    GameHelper::sharedGame()->setCoins(90);
    GameHelper::sharedGame()->setCoins(91);
    const std::string settings = (_data / engine::Settings::kFileName).string();
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"truncated", [&] { fs::resize_file(settings, fs::file_size(settings) / 2); }},
        {"garbage", [&] { std::ofstream(settings, std::ios::trunc) << "\x7f" << "ELF"; }},
        {"a folder in its place",
         [&] {
             fs::remove(settings);
             // The folder is given contents so that it cannot be cleared by a plain remove or
             // replaced by renaming a file over it.
             fs::create_directories(settings + "/in-the-way");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        killAndRestart();
        StorageNotices::start();
        EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 90) << "the previous version: only the last change is lost";
        EXPECT_EQ(LevelHelper::sharedLevelHelper()->getPos(), 5);
        EXPECT_TRUE(boxes.empty());
        // Writes 91 over the recovered 90, which restores the starting state for the next case.
        // The check below also shows that a regular file has taken the place of whatever was
        // damaged.
        GameHelper::sharedGame()->setCoins(91);
        EXPECT_TRUE(fs::is_regular_file(settings));
    }

    // Both versions gone to garbage: a fresh start, and the player is told so.
    std::ofstream(settings, std::ios::trunc) << "garbage";
    // With the previous version unreadable as well there is nothing to fall back on, so the coins
    // return to the starting 25 and the one box of this test appears.
    std::ofstream(engine::FileUtils::previousVersionOf(settings), std::ios::trunc) << "garbage";
    killAndRestart();
    StorageNotices::start();
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 25);
    EXPECT_EQ(boxes, std::vector<std::string>{Strings::text("storage_unreadable")});
}

}  // namespace
