// A right answer is settled in the frame it is judged: the reward, the position with its sync,
// the streak and the saved board no longer wait for the continue button.
#include <filesystem>
#include <functional>

#include "HintSceneTest.h"
#include "catalogue/LevelHelper.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/text/Label.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "profile/GameHelper.h"
#include "support/RecordingHost.h"

using testsupport::HostCall;
using testsupport::RecordingHost;
using testing::Contains;

namespace fs = std::filesystem;

namespace {

constexpr int kPosition = 2;  // three pictures, ordered

class SolvedPuzzleTest : public HintSceneTest {
protected:
    // Places all but the last picture of the puzzle on screen, then taps the last one.
    void placeTheLastRightTile() {
        const Puzzle puzzle = fixturePuzzle(scene()->getCurrentPos());
        for (size_t i = 0; i + 1 < puzzle.images.size(); ++i) place(puzzle.images[i]);
        tap(centreOf(tile(puzzle.images.back())));
    }
    // As if the process were killed now: nothing more reaches the writable folder, and the game
    // starts again from what is there.
    void killAndRestart() {
        const fs::path kept = folder / "kept";
        fs::copy(_data, kept, fs::copy_options::recursive);
        restart();  // lets the running scene leave, which may write
        fs::remove_all(_data);
        fs::rename(kept, _data);
        restart();
    }
    static std::string coinLabel(const GameScene* game) {
        return static_cast<engine::Label*>(game->getChildByName("coinCount"))->getString();
    }
};

TEST_F(SolvedPuzzleTest, TheRewardAndThePositionAreSettledInTheFrameTheRowIsJudged) {
    startAt(kPosition);
    GameScene* game = openScene();
    placeTheLastRightTile();
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 26);
    EXPECT_EQ(engine::Settings::getInstance()->getInt("coins", 0), 26);
    EXPECT_EQ(engine::Settings::getInstance()->getInt("pos", 0), kPosition + 1);
    EXPECT_THAT(RecordingHost::calls("sync"), Contains(HostCall{"sync", {"pos", "3"}}));
    EXPECT_EQ(engine::Settings::getInstance()->getInt("solvedWithoutHint", 0), 1);
    // What the player sees keeps its timing: the counter waits for the coin, the button for 0.3 s.
    EXPECT_EQ(coinLabel(game), "25");
    EXPECT_FALSE(game->getChildByName("continue")->isVisible());
    advance(0.28f);
    EXPECT_FALSE(game->isAwaitingContinue());
    advance(0.04f);
    EXPECT_TRUE(game->isAwaitingContinue());
    EXPECT_EQ(game->getCurrentPos(), kPosition);
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 26) << "paid once";
}

TEST_F(SolvedPuzzleTest, LeavingRightAfterTheLastRightTileLosesNothing) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"Back", [this] { pressBack(); advance(0.5f); }},
        {"background, then killed",
         [this] {
             engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("GOING_BACKGROUND");
             killAndRestart();
         }},
        {"killed", [this] { killAndRestart(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(savedBoardPath());
        startAt(kPosition);
        GameHelper::sharedGame()->setCoins(25);
        openScene();
        placeTheLastRightTile();
        advance(0.2f);
        c.leave();
        // The board is never saved once it is right: a file would only say the puzzle is over.
        if (fs::exists(savedBoardPath())) {
            EXPECT_NE(engine::Plist::loadMap(savedBoardPath().string())["last-saved-pos"].asInt(), kPosition);
        }
        restart();
        GameScene* game = openScene();
        EXPECT_EQ(game->getCurrentPos(), kPosition + 1);
        EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 26);
        EXPECT_EQ(game->board().getPlacedCount(), 0);
        leaveScene();
    }
}

TEST_F(SolvedPuzzleTest, ABoardSavedFullAndRightIsJudgedWhenItIsShown) {
    startAt(kPosition);
    openScene();
    const Puzzle puzzle = fixturePuzzle(kPosition);
    for (size_t i = 0; i + 1 < puzzle.images.size(); ++i) place(puzzle.images[i]);
    leaveScene();
    // The last picture into the last slot, as a version that saved a right row wrote it.
    engine::Value root;
    ASSERT_EQ(engine::Plist::readFile(savedBoardPath().string(), root), engine::Plist::ReadResult::Ok);
    for (auto& [key, entry] : root.asValueMap()["emojis"].asValueMap()) {
        engine::ValueMap& saved = entry.asValueMap();
        if (saved["id"].asString() == puzzle.images.back() && !saved["p"].asBool()) {
            saved["p"] = engine::Value(true);
            saved["pP"] = engine::Value(static_cast<int>(puzzle.images.size()) - 1);
        }
    }
    ASSERT_TRUE(engine::Plist::writeFile(savedBoardPath().string(), root));

    GameScene* game = openScene();
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 26);
    EXPECT_EQ(LevelHelper::sharedLevelHelper()->getPos(), kPosition + 1);
    advance(0.4f);
    EXPECT_TRUE(game->isAwaitingContinue());
    EXPECT_TRUE(game->getChildByName("continue")->isVisible());
    leaveScene();
    game = openScene();
    EXPECT_EQ(game->getCurrentPos(), kPosition + 1);
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 26) << "paid once";
}

}  // namespace
