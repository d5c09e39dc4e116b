// The host's cloud copy of the profile arriving while the puzzle scene is on screen.
#include "PuzzleSceneTest.h"
#include "catalogue/LevelHelper.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/text/Label.h"
#include "engine/storage/Settings.h"
#include "profile/GameHelper.h"
#include "support/NodeSearch.h"
#include "support/RecordingHost.h"

using testsupport::labelText;
using testsupport::RecordingHost;

namespace {

// By the fixture's rule this puzzle has 1 + 2 mod 3 = 3 ordered pictures and the restored one 1 +
// 523 mod 3 = 2, so the row itself must change size.
constexpr int kDevicePosition = 2;
constexpr int kRestoredPosition = 523;  // in another level file than the device's

// Sends the numbers as strings, as the host does. A failed ASSERT here returns from this helper
// only, so the calling test still runs on.
void restoreCopyAt(int position, int coins) {
    ASSERT_TRUE(RecordingHost::callNative("restoreSyncData",
                                          {std::to_string(position), std::to_string(coins), "0", "0", "0", "0"}));
}

}  // namespace

// No frame is advanced between the restore and the checks, and the same scene pointer is used
// throughout: the scene has to swap its puzzle in place and at once.
TEST_F(PuzzleSceneTest, ACopyRestoredDuringAPuzzleShowsTheRestoredPuzzleAndPaysForItAlone) {
    startAt(kDevicePosition);
    GameScene* game = openScene();
    place(fixturePuzzle(kDevicePosition).images[0]);
    restoreCopyAt(kRestoredPosition, 900);

    EXPECT_EQ(game->getCurrentPos(), kRestoredPosition);
    const std::string restoredQuestion = LevelHelper::sharedLevelHelper()->getDataString(kRestoredPosition, "answer");
    EXPECT_EQ(labelText(game, "question"), restoredQuestion);
    // The picture placed before the restore must not be carried over to the new row.
    EXPECT_EQ(game->board().getPlacedCount(), 0);
    EXPECT_EQ(game->board().getBoard().slotCount(), static_cast<int>(fixturePuzzle(kRestoredPosition).images.size()));
    EXPECT_EQ(labelText(game, "coinCount"), "900");
    auto* level = dynamic_cast<engine::Label*>(testsupport::findNamed(game, "levelNumber"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "53");

    solve();
    // The solve counts from the restored profile: position 523 becomes 524 and 900 coins become
    // 901. The puzzle left half done at position 2 adds nothing.
    EXPECT_EQ(engine::Settings::getInstance()->getInt("pos", 0), kRestoredPosition + 1);
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 901);
}

// The coin for the solved puzzle was settled before the copy arrived, so the restored 900 replaces
// it. Continue must then neither pay again nor step on to position 3.
TEST_F(PuzzleSceneTest, ACopyRestoredOnTheCorrectScreenIsReachedThroughContinue) {
    startAt(kDevicePosition);
    GameScene* game = openScene();
    solve();
    restoreCopyAt(kRestoredPosition, 900);
    EXPECT_TRUE(game->isAwaitingContinue()) << "the solved puzzle stays until continue";
    EXPECT_EQ(game->getCurrentPos(), kDevicePosition);
    tapContinue();
    EXPECT_EQ(game->getCurrentPos(), kRestoredPosition);
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 900);
}

// The row is judged on the tap but its shake waits 0.45 s. The restore comes at 0.2 s, while the
// shake is still pending.
TEST_F(PuzzleSceneTest, AWrongRowsShakeDueAfterARestoreIsDroppedWithItsBoard) {
    startAt(kDevicePosition);
    openScene();
    const Puzzle puzzle = fixturePuzzle(kDevicePosition);
    place(puzzle.images[1]);
    place(puzzle.images[0]);
    tap(centreOf(tile(puzzle.images[2])));  // full and wrong: judged to shake 0.45 s later
    advance(0.2f);
    // Drops the sounds of the taps so far, so that whatever is recorded below came after the
    // restore.
    clearSounds();
    restoreCopyAt(kRestoredPosition, 900);
    // Reaches 0.7 s after the tap, well past the moment the shake was due.
    advance(0.5f);
    EXPECT_TRUE(sounds().empty()) << "no wrong-answer sound over the restored puzzle";
    EXPECT_TRUE(scene()->board().isInputReady());
}

TEST_F(PuzzleSceneTest, ACopyRestoredWhileAnotherSceneCoversThePuzzleIsShownOnReturn) {
    startAt(kDevicePosition);
    GameScene* game = openScene();
    engine::Director::getInstance()->pushScene(engine::Scene::create());  // as the consent screen does
    // The pushed scene takes over only when a frame passes; without this the copy would arrive
    // with the puzzle still running.
    advance(1.0f / 60);
    restoreCopyAt(kRestoredPosition, 900);
    engine::Director::getInstance()->popScene();
    advance(1.0f / 60);
    // The covered scene itself must come back, not a new one, or the checks through game would say
    // nothing about the screen.
    ASSERT_EQ(scene(), game);
    EXPECT_EQ(game->getCurrentPos(), kRestoredPosition);
    EXPECT_EQ(labelText(game, "coinCount"), "900");
}
