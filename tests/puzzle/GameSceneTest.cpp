/*
 * Plays puzzles from opening to payment and checks the board, the stored progress, the saved board
 * and the layout on each screen class. A test stores a position, opens the scene, places tiles and
 * steps time; a placed tile flies for 0.45 s, and a full row is judged after that. A right row
 * pays one coin and stores the next position at once, while the header changes only after
 * Continue. Leaving the scene writes the unfinished board to a file that the next opening restores
 * if it applies. Loops that revisit a position therefore remove that file first when they need a
 * fresh board.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "PuzzleSceneTest.h"
#include "catalogue/LevelHelper.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/storage/Plist.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/storage/Settings.h"
#include "profile/GameHelper.h"
#include "screen/ScreenState.h"
#include "support/NodeSearch.h"
#include "support/RecordingHost.h"
#include "support/StandInDialog.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testsupport::findNamed;
using testsupport::HostCall;
using testsupport::labelText;
using testsupport::RecordingHost;

namespace fs = std::filesystem;

namespace {

int countOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace

TEST_F(PuzzleSceneTest, ShowsThePuzzleAtThePosition) {
    startAt(5);
    GameScene* game = openScene();
    Puzzle puzzle = fixturePuzzle(5);
    EXPECT_EQ(game->getCurrentPos(), 5);
    EXPECT_EQ(labelText(game, "question"), "A\nPiece Of\nCake\n5");
    EXPECT_EQ(game->getChildByName("question")->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(game->board().getSlotStates(), std::vector<int>(3, 0));
    ASSERT_EQ(game->board().getKeypadTiles().size(), 16u);
    for (const std::string& id : puzzle.images) EXPECT_NE(tile(id), nullptr) << id;
    // A set merges equal places, so 16 entries at the end prove that no two tiles share a keypad
    // place.
    std::set<std::pair<float, float>> homes;
    for (const auto& t : game->board().getKeypadTiles()) {
        EXPECT_EQ(t->getPosition(), t->getInitialPosition());
        homes.insert({t->getPosition().x, t->getPosition().y});
    }
    EXPECT_EQ(homes.size(), 16u);
    EXPECT_TRUE(game->board().isInputReady());
    EXPECT_EQ(labelText(game, "coinCount"), "25");
}

TEST_F(PuzzleSceneTest, PuzzleSolvedInOrderPaysAndAdvances) {
    startAt(2);
    GameScene* game = openScene();
    Puzzle puzzle = fixturePuzzle(2);
    for (size_t i = 0; i < puzzle.images.size(); ++i) {
        place(puzzle.images[i]);
        Emoji* placed = tile(puzzle.images[i], true);
        ASSERT_NE(placed, nullptr);
        // Tiles fill the lowest empty slot, so the i-th picture placed lands in slot i.
        EXPECT_EQ(placed->getPlacedPosition(), static_cast<int>(i));
    }
    EXPECT_EQ(countOf(sounds(), "Kivo_Letter_Add"), 3);
    EXPECT_EQ(countOf(sounds(), "Kivo_Correct"), 1);
    advance(0.5f);
    EXPECT_TRUE(game->isAwaitingContinue());
    EXPECT_TRUE(game->getChildByName("continue")->isVisible());
    EXPECT_TRUE(game->getChildByName("reward")->isVisible());
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 26);
    // The next position is stored as soon as the puzzle is right, before Continue, so quitting on
    // the correct screen loses nothing. The scene itself still shows the solved puzzle until
    // tapContinue().
    EXPECT_EQ(LevelHelper::sharedLevelHelper()->getPos(), 3);
    EXPECT_EQ(engine::Settings::getInstance()->getInt("pos", 0), 3);
    EXPECT_THAT(RecordingHost::calls("sync"), Contains(HostCall{"sync", {"pos", "3"}}));
    EXPECT_THAT(RecordingHost::calls("trackEvent"), ElementsAre(HostCall{"trackEvent", {"Puzzle Complete"}}));
    // Solving without a hint raises both counters by one. The second starts from 15, the default
    // passed when the key is absent, and so reads 16.
    EXPECT_EQ(engine::Settings::getInstance()->getInt("solvedWithoutHint", 0), 1);
    EXPECT_EQ(engine::Settings::getInstance()->getInt(
                  "solved_puzzles_without_hints_for_free_solve_hint", 15), 16);
    // Only the answer stays on the board, and no tile takes a touch any more.
    for (const auto& t : game->board().getKeypadTiles()) EXPECT_EQ(t->isVisible(), t->getPlaced()) << t->getId();
    clearSounds();
    tap(centreOf(tile(puzzle.images[0], true)));
    advance(0.3f);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(game->board().getPlacedCount(), 3);

    // The counter keeps the old balance until the flying coin lands, 0.4 s after continue.
    EXPECT_EQ(labelText(game, "coinCount"), "25");
    tapContinue();
    EXPECT_EQ(game->getCurrentPos(), 3);
    EXPECT_FALSE(game->isAwaitingContinue());
    EXPECT_THAT(sounds(), Contains("Kivo_CoinFly"));
    // 0.38 s is just before the landing at 0.4 s, and the next step brings the total to 0.42 s,
    // just after it.
    advance(0.38f);
    EXPECT_EQ(labelText(game, "coinCount"), "25");
    advance(0.04f);
    EXPECT_EQ(labelText(game, "coinCount"), "26");
    EXPECT_FALSE(game->getChildByName("rewardCoin")->isVisible());
    // A full keypad and no placed tile show that the next puzzle has been dealt and nothing of the
    // solved one was carried over.
    EXPECT_EQ(game->board().getKeypadTiles().size(), 16u);
    EXPECT_EQ(game->board().getPlacedCount(), 0);
}

TEST_F(PuzzleSceneTest, UnorderedPuzzleTakesItsPicturesInAnyOrder) {
    startAt(5);
    GameScene* game = openScene();
    Puzzle puzzle = fixturePuzzle(5);
    ASSERT_FALSE(puzzle.ordered);
    // Placed last to first, so the outer two pictures sit in each other's slot. Only a comparison
    // that ignores order accepts this row.
    for (auto it = puzzle.images.rbegin(); it != puzzle.images.rend(); ++it) place(*it);
    advance(0.5f);
    EXPECT_TRUE(game->isAwaitingContinue());
    EXPECT_THAT(sounds(), Contains("Kivo_Correct"));
}

TEST_F(PuzzleSceneTest, OrderedPuzzleInAnotherOrderShakesAndStays) {
    startAt(2);
    GameScene* game = openScene();
    Puzzle puzzle = fixturePuzzle(2);
    place(puzzle.images[1]);
    place(puzzle.images[0]);
    // Tapped rather than passed to place(), because place() would wait out the flight and the test
    // needs to know the time since the tap.
    tap(centreOf(tile(puzzle.images[2])));
    Emoji* last = tile(puzzle.images[2], true);
    // A tile's position is relative to its parent, so the slot's centre is converted into that
    // same space before the two are compared.
    const engine::Vec2 slot = last->getParent()->convertToNodeSpace(
        centreOf(game->board().getAnswerContainer()->getChildByTag(2)));
    advance(0.5f);  // judged after 0.45 s; the shake runs 0.2 s from there
    // At 0.5 s the shake is 0.05 s old, a quarter of its run, and the tile stands 7.5 units left
    // of its slot. By 0.9 s it must be back exactly, or each wrong answer would shift the tile a
    // little.
    EXPECT_NEAR(last->getPosition().x, slot.x - 7.5f, 1);
    advance(0.4f);
    EXPECT_NEAR(last->getPosition().x, slot.x, 0.01);
    EXPECT_NEAR(last->getPosition().y, slot.y, 0.01);
    EXPECT_EQ(countOf(sounds(), "Kivo_Incorrect"), 1);
    EXPECT_EQ(countOf(sounds(), "Kivo_Correct"), 0);
    EXPECT_FALSE(game->isAwaitingContinue());
    EXPECT_EQ(game->board().getPlacedCount(), 3);
    EXPECT_TRUE(game->board().isInputReady());

    // A full row takes no further tile, silently.
    clearSounds();
    for (const auto& t : game->board().getKeypadTiles()) {
        if (!t->getPlaced()) {
            tap(centreOf(t.get()));
            break;
        }
    }
    advance(0.5f);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(game->board().getPlacedCount(), 3);

    // The player takes tiles out by tapping them and tries again.
    tap(centreOf(tile(puzzle.images[1], true)));
    // Each tile gets 0.2 s to fly home, because the board takes no touch during a flight.
    advance(0.2f);
    tap(centreOf(tile(puzzle.images[0], true)));
    advance(0.2f);
    EXPECT_EQ(countOf(sounds(), "Kivo_Letter_Remove"), 2);
    // The row held pictures 1, 0, 2. Taking out the first two frees slots 0 and 1 and leaves
    // picture 2 in slot 2, so placing 0 and then 1 gives the right order.
    place(puzzle.images[0]);
    place(puzzle.images[1]);
    advance(0.5f);
    EXPECT_TRUE(game->isAwaitingContinue());
}

TEST_F(PuzzleSceneTest, ATileSentBackFreesItsSlotForTheNextTile) {
    startAt(2);
    GameScene* game = openScene();
    Puzzle puzzle = fixturePuzzle(2);
    place(puzzle.images[0]);
    place(puzzle.images[1]);
    Emoji* first = tile(puzzle.images[0], true);
    tap(centreOf(first));
    // The slot is free from the tap on, not only once the tile has landed on the keypad.
    EXPECT_EQ(game->board().getSlotStates(), (std::vector<int>{0, 1, 0}));
    EXPECT_FALSE(first->getPlaced());
    EXPECT_THAT(sounds(), Contains("Kivo_Letter_Remove"));
    advance(0.2f);
    EXPECT_EQ(first->getPosition(), first->getInitialPosition());
    place(puzzle.images[2]);
    // Slots 0 and 2 are both empty here. The tile takes the lower one, which is not the slot where
    // the answer wants it.
    EXPECT_EQ(tile(puzzle.images[2], true)->getPlacedPosition(), 0);
    EXPECT_EQ(game->board().getSlotStates(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(game->board().getPlacedCount(), 2);
}

TEST_F(PuzzleSceneTest, TouchesAreRefusedDuringAFlightAndWhileADialogIsOpen) {
    startAt(2);
    GameScene* game = openScene();
    Puzzle puzzle = fixturePuzzle(2);
    tap(centreOf(tile(puzzle.images[0])));
    advance(0.4f);
    tap(centreOf(tile(puzzle.images[1])));
    EXPECT_EQ(game->board().getPlacedCount(), 1) << "refused during the 0.45 s flight";
    // 0.4 + 0.06 = 0.46 s, just past the flight, so the same tap is now accepted.
    advance(0.06f);
    tap(centreOf(tile(puzzle.images[1])));
    EXPECT_EQ(game->board().getPlacedCount(), 2);
    advance(0.5f);

    clearSounds();
    testsupport::StandInDialog hints(DIALOG_HINTS);
    tap(centreOf(tile(puzzle.images[2])));
    // Tries both directions, one tile into the row and one out of it, since either would change
    // the placed count or make a sound.
    tap(centreOf(tile(puzzle.images[0], true)));
    advance(0.5f);
    EXPECT_EQ(game->board().getPlacedCount(), 2);
    EXPECT_TRUE(sounds().empty());
    hints.close();
    // The very tile refused before goes in now, so the dialog alone had held it back.
    place(puzzle.images[2]);
    EXPECT_EQ(game->board().getPlacedCount(), 3);
}

// A level has ten puzzles, so position 9 is the last of level 1. Continuing leads to position 10,
// the first of level 2, where the bar shows 10 percent. The confetti takes the place of the coin's
// flight.
TEST_F(PuzzleSceneTest, FinishingALevelRainsConfetti) {
    startAt(9);
    GameScene* game = openScene();
    solve();
    EXPECT_THAT(RecordingHost::calls("completeAchievement"),
                Contains(HostCall{"completeAchievement", {"Newbie"}}));
    clearSounds();
    tapContinue();
    EXPECT_NE(game->getChildByName("confetti"), nullptr);
    EXPECT_THAT(sounds(), Contains("Kivo_LevelUp"));
    EXPECT_THAT(sounds(), Not(Contains("Kivo_CoinFly")));
    EXPECT_THAT(RecordingHost::calls("trackEvent"), Contains(HostCall{"trackEvent", {"Level Up"}}));
    auto* level = dynamic_cast<engine::Label*>(findNamed(game, "levelNumber"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "2");
    auto* bar = dynamic_cast<engine::ProgressBar*>(game->getChildByName("levelProgress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 10);
}

TEST_F(PuzzleSceneTest, TheRatePromptFollowsPosition13Only) {
    // 12 and 14 are the direct neighbours, and 23 has the same place in the next level, which
    // would catch a prompt that repeats every ten puzzles.
    for (int position : {12, 13, 14, 23}) {
        startAt(position);
        GameScene* game = openScene();
        solve();
        tapContinue();
        // Dialogs are the scene's children at z-order 2; the rate dialog is the only one here.
        const auto& children = game->getChildren();
        const bool dialogShown = std::any_of(children.begin(), children.end(), [](engine::Node* n) {
            return n->getLocalZOrder() == 2;
        });
        EXPECT_EQ(dialogShown, position == 13) << position;
        advance(0.3f);
        tap(engine::Vec2(20, 20));  // outside any dialog box: closes the prompt
        // The scene is left in each round so that the next position opens in a new one, without
        // children from the round before.
        leaveScene();
    }
}

TEST_F(PuzzleSceneTest, TheTitlesStayClearOfTheSocialTabsOnEveryScreenClass) {
    struct Screen {
        // Position 60 is an ordinary one-picture puzzle. 1300 lies one past the last puzzle, 1299,
        // so the scene opens on the end of the game.
        int position;
        bool solved;  // the correct screen, its banner grown; else the end of the game
        std::vector<const char*> texts;
    };
    const Screen screens[] = {
        {60, true, {"correctBanner"}},
        {1300, false, {"congratulations", "beat_the_game", "more_level_add_msg"}},
    };
    for (const ScreenClass& c : kScreenClasses) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(c.name + std::string(", position ") + std::to_string(screen.position));
            useScreen(c.type, c.tall, c.height);
            startAt(screen.position);
            GameScene* game = openScene();
            if (screen.solved) {
                solve();
                // The banner is measured after it has grown, when it is at its widest.
                advance(1);
            }
            for (const char* text : screen.texts) {
                SCOPED_TRACE(text);
                // World boxes take in the scale and the parents' offsets, so nodes from different
                // parts of the scene can be compared.
                const engine::Rect box = testsupport::worldBox(game->getChildByName(text));
                EXPECT_GE(box.getMinX(), 0);
                EXPECT_LE(box.getMaxX(), 640);
                EXPECT_NEAR(box.getMidX(), 320, 0.5f);
                // Not flush against the tabs either: a clear gap wherever the text is level with one.
                for (const char* tab : {"messagesTab", "friendsTab"}) {
                    const engine::Rect tabBox = testsupport::worldBox(findNamed(game, tab));
                    // Two vertical ranges overlap when each begins below the other's end. A text
                    // from 700 to 760 is level with a tab from 740 to 800, while one from 700 to
                    // 740 only touches it and is not held to the gap.
                    const bool level = box.getMinY() < tabBox.getMaxY() && box.getMaxY() > tabBox.getMinY();
                    if (level) {
                        // Only the left side is measured against the tabs. The text is centred at
                        // 320, so its right side follows from the left.
                        EXPECT_GE(box.getMinX() - tabBox.getMaxX(), 20) << tab;
                    }
                }
            }
            leaveScene();
        }
    }
}

TEST_F(PuzzleSceneTest, TheLastPuzzleLeadsToTheEndOfTheGame) {
    // 130 levels of ten puzzles occupy positions 0 to 1299, so this is the last one that can be
    // played.
    startAt(1299);
    GameScene* game = openScene();
    solve();
    EXPECT_THAT(RecordingHost::calls("completeAchievement"),
                Contains(HostCall{"completeAchievement", {"Game_Completed"}}));
    clearSounds();
    tapContinue();
    EXPECT_TRUE(game->isCompletedShown());
    EXPECT_NE(game->getChildByName("congratulations"), nullptr);
    EXPECT_TRUE(game->board().getKeypadTiles().empty());
    EXPECT_THAT(sounds(), Contains("Kivo_LevelUp"));
    // Gives the end screen time to settle before its buttons are tapped. The sounds are cleared
    // after that, so only the click remains to be found.
    advance(0.5f);
    clearSounds();
    tap(centreOf(game->getChildByName("rate")));
    EXPECT_THAT(RecordingHost::calls("onRateApp"), testing::SizeIs(1));
    EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));
    tap(centreOf(game->getChildByName("tweet")));
    EXPECT_THAT(RecordingHost::calls("tweet"), testing::SizeIs(1));
}

TEST_F(PuzzleSceneTest, OpeningAfterTheLastPuzzleShowsTheEndAtOnce) {
    startAt(1300);
    GameScene* game = openScene();
    EXPECT_TRUE(game->isCompletedShown());
    // The header shows the last level, 130, complete; there is no level 131.
    EXPECT_EQ(static_cast<engine::Label*>(findNamed(game, "levelNumber"))->getString(), "130");
    EXPECT_FLOAT_EQ(static_cast<engine::ProgressBar*>(game->getChildByName("levelProgress"))->getPercentage(), 100);
    // The line under the title is dark text on the pale sky, readable without the title's glow.
    auto* solved = static_cast<engine::Label*>(game->getChildByName("beat_the_game"));
    ASSERT_NE(solved, nullptr);
    const engine::Color4B ink = solved->getTextColor();
    // The colour channels are promoted to int before they are added, so the sum cannot wrap. A sum
    // below 300 means an average below 100 out of 255.
    EXPECT_LT(ink.r + ink.g + ink.b, 3 * 100) << "dark enough to read on a pale blue";
    EXPECT_FALSE(game->getChildByName("questionBox")->isVisible());
    EXPECT_TRUE(game->board().getKeypadTiles().empty());
    leaveScene();
    // There is no board on the end screen, so leaving it must not write one.
    EXPECT_FALSE(std::filesystem::exists(savedBoardPath()));
}

// An empty row would count as full and right: the puzzle would be paid on entry, again and again.
TEST_F(PuzzleSceneTest, APuzzleWhoseLevelFileCannotBeReadIsNeverJudgedOrPaid) {
    const fs::path file = _assets / "levels" / "data1.json";
    // The contents are read before any case runs, because every case destroys the file and the
    // last step of each puts these bytes back.
    const std::string good = [&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    struct Case {
        const char* what;
        // The actions capture the path by reference, and so may only run while this test's locals
        // are alive, as they do in the loop below.
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"missing", [&] { fs::remove(file); }},
        {"not a level file", [&] { std::ofstream(file) << "{ not json"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // Removed so that a board saved by the earlier case cannot fill the keypad in place of the
        // level data.
        fs::remove(savedBoardPath());
        startAt(5);
        GameHelper::sharedGame()->setCoins(25);
        RecordingHost::reset();
        // Two visits, because a payment made on entry would move the position or the coins again
        // each time. The 2 s wait is far longer than the 0.45 s after which a row is normally
        // judged.
        for (int visit = 0; visit < 2; ++visit) {
            GameScene* game = openScene();
            advance(2);
            EXPECT_EQ(static_cast<engine::Label*>(game->getChildByName("question"))->getString(),
                      "This puzzle could\nnot be loaded.");
            EXPECT_TRUE(game->board().getKeypadTiles().empty());
            EXPECT_FALSE(game->getChildByName("continue")->isVisible());
            for (const char* button : {"askFriends", "useHint"})
                EXPECT_FALSE(findNamed(game, button)->isVisible()) << button;
            leaveScene();
        }
        EXPECT_EQ(LevelHelper::sharedLevelHelper()->getPos(), 5);
        EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 25);
        EXPECT_THAT(RecordingHost::calls("sync"), testing::IsEmpty());
        EXPECT_THAT(RecordingHost::calls("trackEvent"), Not(Contains(HostCall{"trackEvent", {"Puzzle Complete"}})));
        EXPECT_FALSE(fs::exists(savedBoardPath())) << "an empty board would restore once the file is back";
        // With the file back, the same puzzle plays as usual.
        std::ofstream(file) << good;
        // Comes after the file is written back and before the scene opens, so that the scene works
        // from the restored level data rather than from the failed load.
        restart();
        GameScene* game = openScene();
        EXPECT_EQ(game->board().getKeypadTiles().size(), 16u);
        EXPECT_TRUE(findNamed(game, "useHint")->isVisible());
        leaveScene();
    }
}

TEST_F(PuzzleSceneTest, AStoredPositionOutsideTheCatalogueShowsAPlayablePuzzleOrTheEnd) {
    // A negative position is treated as 0, not refused. Solving that puzzle then stores 1, which
    // brings the stored value back into the catalogue.
    startAt(-5);
    GameScene* game = openScene();
    EXPECT_EQ(game->getCurrentPos(), 0);
    EXPECT_EQ(game->board().getKeypadTiles().size(), 16u);
    solve();
    EXPECT_EQ(LevelHelper::sharedLevelHelper()->getPos(), 1);
    leaveScene();
    // Far past the end behaves like 1300: the completed screen, not an error and not a wrap to the
    // start.
    startAt(99999);
    EXPECT_TRUE(openScene()->isCompletedShown());
}

namespace {

// Holds what a restored board must bring back for one tile: its picture, where it is, its keypad
// place and its slot. The exposed flag is not part of it and has a test of its own.
struct TileSnapshot {
    std::string id;
    engine::Vec2 position;
    engine::Vec2 home;
    bool placed;
    int slot;
    bool operator==(const TileSnapshot& o) const {
        return id == o.id && position == o.position && home == o.home && placed == o.placed &&
               slot == o.slot;
    }
};

// Keeps the board's own order, so comparing two snapshots also checks that the tiles come back in
// the same sequence.
std::vector<TileSnapshot> snapshot(const GameScene* game) {
    std::vector<TileSnapshot> tiles;
    for (const auto& t : game->board().getKeypadTiles()) {
        tiles.push_back({t->getId(), t->getPosition(), t->getInitialPosition(), t->getPlaced(),
                         t->getPlacedPosition()});
    }
    return tiles;
}

}  // namespace

TEST_F(PuzzleSceneTest, AHalfBuiltBoardComesBackAfterLeavingAndAfterARestart) {
    startAt(2);
    openScene();
    Puzzle puzzle = fixturePuzzle(2);
    place(puzzle.images[0]);
    place(puzzle.images[1]);
    const std::vector<TileSnapshot> before = snapshot(scene());
    leaveScene();
    ASSERT_TRUE(std::filesystem::exists(savedBoardPath()));

    // The first visit reopens the scene in the running game, the second after a restart. Each
    // visit ends by leaving, which saves again, so the second also shows that a restored board
    // survives being written once more.
    for (int visit = 0; visit < 2; ++visit) {
        if (visit == 1) restart();
        GameScene* game = openScene();
        EXPECT_EQ(snapshot(game), before) << "visit " << visit;
        EXPECT_EQ(game->board().getSlotStates(), (std::vector<int>{1, 1, 0}));
        EXPECT_EQ(game->board().getPlacedCount(), 2);
        // A filled slot hides its empty-slot picture and a free slot shows it. The restore has to
        // redo this, not just move the tiles.
        EXPECT_FALSE(game->board().getAnswerContainer()->getChildByTag(0)->isVisible());
        EXPECT_TRUE(game->board().getAnswerContainer()->getChildByTag(2)->isVisible());
        EXPECT_FALSE(game->isHintUsed());
        leaveScene();
    }
    // The restored board plays on: the last picture finishes the answer.
    openScene();
    place(puzzle.images[2]);
    advance(0.5f);
    EXPECT_TRUE(scene()->isAwaitingContinue());
}

TEST_F(PuzzleSceneTest, ABoardLeftDuringAFlightComesBackWithTheTileInItsSlot) {
    startAt(2);
    GameScene* game = openScene();
    const std::string id = fixturePuzzle(2).images[0];
    tap(centreOf(tile(id)));
    const engine::Vec2 slot = tile(id, true)->getParent()->convertToNodeSpace(
        centreOf(game->board().getAnswerContainer()->getChildByTag(0)));
    // Leaves after 0.1 s of the 0.45 s flight, while the tile is still between keypad and slot.
    // The restored tile must be at the slot's centre, not at the point in the air where the scene
    // ended.
    advance(0.1f);
    leaveScene();
    openScene();
    Emoji* restored = tile(id, true);
    ASSERT_NE(restored, nullptr);
    EXPECT_NEAR(restored->getPosition().x, slot.x, 0.01);
    EXPECT_NEAR(restored->getPosition().y, slot.y, 0.01);
}

TEST_F(PuzzleSceneTest, NoBoardIsSavedWhileTheCorrectScreenIsUp) {
    startAt(2);
    openScene();
    place(fixturePuzzle(2).images[0]);
    leaveScene();
    // Keeps the file's text as it was with one tile placed, to be compared byte for byte with what
    // is there after the second exit.
    const std::string saved = [&] {
        std::string text;
        engine::FileUtils::readFile(savedBoardPath().string(), text);
        return text;
    }();
    openScene();
    place(fixturePuzzle(2).images[1]);
    place(fixturePuzzle(2).images[2]);
    advance(0.5f);
    // If the row had not been judged yet, leaving would be an ordinary exit that saves, and the
    // comparison below would mean nothing.
    ASSERT_TRUE(scene()->isAwaitingContinue());
    leaveScene();
    std::string after;
    engine::FileUtils::readFile(savedBoardPath().string(), after);
    EXPECT_EQ(after, saved);
    restart();
    GameScene* game = openScene();
    // The old file is still there but belongs to position 2. The game now stands at 3, so the file
    // must not be applied.
    EXPECT_EQ(game->getCurrentPos(), 3);
    EXPECT_EQ(game->board().getPlacedCount(), 0);
}

TEST_F(PuzzleSceneTest, ASavedBoardThatDoesNotApplyIsIgnored) {
    startAt(2);
    openScene();
    Puzzle puzzle = fixturePuzzle(2);
    place(puzzle.images[0]);
    place(puzzle.images[1]);
    leaveScene();
    // Holds one valid board, with pictures 0 and 1 in slots 0 and 1. Every case below spoils a
    // copy of it in one respect.
    engine::Value good;
    ASSERT_EQ(engine::Plist::readFile(savedBoardPath().string(), good), engine::Plist::ReadResult::Ok);

    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything. They
        // work only on the map they are given.
        void (*spoil)(engine::ValueMap& root);
    };
    const Case cases[] = {
        {"another position", [](engine::ValueMap& root) { root["last-saved-pos"] = engine::Value(3); }},
        {"another version", [](engine::ValueMap& root) { root["last-saved-ver"] = engine::Value(2); }},
        {"no version", [](engine::ValueMap& root) { root.erase("last-saved-ver"); }},
        {"slot outside the row", [](engine::ValueMap& root) {
             for (auto& [key, entry] : root["emojis"].asValueMap()) {
                 // The row has slots 0 to 2, so 7 would index past the slot states if it were
                 // taken over unchecked.
                 if (entry.asValueMap()["p"].asBool()) entry.asValueMap()["pP"] = engine::Value(7);
             }
         }},
        {"two tiles in one slot", [](engine::ValueMap& root) {
             for (auto& [key, entry] : root["emojis"].asValueMap()) {
                 engine::ValueMap& tile = entry.asValueMap();
                 // Marks the first tile that is still on the keypad as placed in slot 0, which
                 // picture 0 already holds, and stops so that only one tile is doubled.
                 if (!tile["p"].asBool()) {
                     tile["p"] = engine::Value(true);
                     tile["pP"] = engine::Value(0);
                     break;
                 }
             }
         }},
        {"not a picture", [](engine::ValueMap& root) {
             // The id is used to find a picture, so text that is a path to another file must be
             // turned down rather than looked up.
             root["emojis"].asValueMap()["key3"].asValueMap()["id"] = engine::Value("../settings.plist");
         }},
        {"more than 16 tiles", [](engine::ValueMap& root) {
             engine::ValueMap& emojis = root["emojis"].asValueMap();
             // Entries run from key0 to key15. Copying the last one under a new key makes 17
             // tiles, each of them valid by itself.
             emojis["key16"] = emojis["key15"];
         }},
        {"a position that is not a number", [](engine::ValueMap& root) {
             // Every ordered comparison with NaN is false, so a check that only asks whether a
             // value lies below or above a limit would let it through.
             root["emojis"].asValueMap()["key0"].asValueMap()["x"] = engine::Value(std::nan(""));
         }},
        {"a position at infinity", [](engine::ValueMap& root) {
             root["emojis"].asValueMap()["key4"].asValueMap()["y"] = engine::Value(-HUGE_VAL);
         }},
        {"a keypad place beyond the screen", [](engine::ValueMap& root) {
             // Unlike the two cases before, this number is finite, so only a check of the range
             // can refuse it.
             root["emojis"].asValueMap()["key9"].asValueMap()["iY"] = engine::Value(1e6);
         }},
    };
    for (const Case& c : cases) {
        engine::Value spoiled = good;
        c.spoil(spoiled.asValueMap());
        ASSERT_TRUE(engine::Plist::writeFile(savedBoardPath().string(), spoiled)) << c.what;
        GameScene* game = openScene();
        // A refused file must leave a whole new board: nothing placed, all 16 tiles and every
        // answer picture among them. Taking over only the valid entries would fail here.
        EXPECT_EQ(game->board().getPlacedCount(), 0) << c.what;
        EXPECT_EQ(game->board().getKeypadTiles().size(), 16u) << c.what;
        for (const std::string& id : puzzle.images) EXPECT_NE(tile(id), nullptr) << c.what;
        // Leaving saves the new board over the spoiled one. That does no harm, because the next
        // case writes its own file before it opens the scene.
        leaveScene();
    }

    std::ofstream(savedBoardPath()) << "<?xml this is not a property list";
    GameScene* game = openScene();
    EXPECT_EQ(game->board().getPlacedCount(), 0);
    EXPECT_EQ(game->board().getKeypadTiles().size(), 16u);
}

TEST_F(PuzzleSceneTest, AnExposedTileComesBackExposedAndCountsAsAHint) {
    startAt(2);
    openScene();
    Puzzle puzzle = fixturePuzzle(2);
    place(puzzle.images[0]);
    leaveScene();
    engine::Value root;
    ASSERT_EQ(engine::Plist::readFile(savedBoardPath().string(), root), engine::Plist::ReadResult::Ok);
    // Sets the exposed flag "e" on the one placed tile directly in the file, so the test depends
    // on the restore and not on the hint itself.
    for (auto& [key, entry] : root.asValueMap()["emojis"].asValueMap()) {
        if (entry.asValueMap()["p"].asBool()) entry.asValueMap()["e"] = engine::Value(true);
    }
    ASSERT_TRUE(engine::Plist::writeFile(savedBoardPath().string(), root));

    GameScene* game = openScene();
    EXPECT_EQ(game->board().getSlotStates(), (std::vector<int>{2, 0, 0}));
    // An exposed tile on the restored board is enough to count as help, although no hint was used
    // during this visit.
    EXPECT_TRUE(game->isHintUsed());
    tap(centreOf(tile(puzzle.images[0], true)));
    advance(0.5f);
    EXPECT_EQ(game->board().getPlacedCount(), 1) << "an exposed tile ignores taps";
    place(puzzle.images[1]);
    place(puzzle.images[2]);
    advance(0.5f);
    ASSERT_TRUE(game->isAwaitingContinue());
    // The default of -1 tells a stored 0 from a missing key, so this also proves that the counter
    // was written. The counter towards the free solve stays at 15.
    EXPECT_EQ(engine::Settings::getInstance()->getInt("solvedWithoutHint", -1), 0);
    EXPECT_EQ(engine::Settings::getInstance()->getInt(
                  "solved_puzzles_without_hints_for_free_solve_hint", 15), 15);
}

TEST_F(PuzzleSceneTest, KeypadDecoysFollowTheRuleOnEveryPuzzle) {
    const std::vector<int> skip = LevelHelper::sharedLevelHelper()->getSkipList();
    // The number of pictures repeats every 3 positions and the unordered puzzles every 4, so 40
    // positions go through each combination at least three times.
    for (int position = 0; position < 40; ++position) {
        startAt(position);
        GameScene* game = openScene();
        Puzzle puzzle = fixturePuzzle(position);
        std::vector<int> answers;
        for (const std::string& id : puzzle.images) answers.push_back(Emoji::indexOfName(id));
        std::set<int> seen;
        for (const auto& t : game->board().getKeypadTiles()) {
            // insert() reports false for an index already present, which catches a repeat among
            // decoys as well as a decoy equal to an answer.
            EXPECT_TRUE(seen.insert(t->getIdx()).second) << "repeat " << t->getIdx();
            if (std::find(puzzle.images.begin(), puzzle.images.end(), t->getId()) != puzzle.images.end()) continue;
            // Keeps decoys away from the answers in the picture numbering: with an answer at index
            // 100, the indexes 90 to 110 are barred and 111 is the nearest above it that may
            // appear.
            for (int a : answers) EXPECT_GT(std::abs(t->getIdx() - a), 10) << t->getId();
            EXPECT_EQ(std::count(skip.begin(), skip.end(), t->getIdx()), 0) << t->getId();
            EXPECT_FALSE(t->isPlaceholder()) << t->getId();
        }
        EXPECT_EQ(seen.size(), 16u);
        leaveScene();
    }
}

TEST_F(PuzzleSceneTest, AMissingPictureShowsAPlaceholderThatStillPlays) {
    // Replaces the level file with a single ordered puzzle whose second picture has no image. The
    // temporary stream closes at the end of the statement, so the text is on disk before the
    // catalogue is read again.
    std::ofstream(_assets / "levels" / "data1.json")
        << R"([{"answer": "ghost", "images": ["1240.webp", "9999.webp"], "is_ordered": 1}])";
    // Drops the catalogue already loaded. Without this the scene would go on using the earlier
    // contents of the level file.
    LevelHelper::resetShared();
    GameScene* game = openScene();
    Emoji* missing = tile("9999.webp");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isPlaceholder());
    place("1240.webp");
    place("9999.webp");
    advance(0.5f);
    EXPECT_TRUE(game->isAwaitingContinue());
}

// The bar shows the right-hand part of its picture; what lies left of the circle's edge is
// hidden under the circle.
TEST_F(PuzzleSceneTest, TheLevelBarShowsATenthPerPuzzleBesideTheLevelCircle) {
    // Covers the first two steps, the middle and the full bar of level 1. Position 130 opens level
    // 14 and must fall back to one tenth.
    for (int position : {0, 1, 4, 9, 130}) {
        SCOPED_TRACE(position);
        startAt(position);
        GameScene* game = openScene();
        auto* bar = dynamic_cast<engine::ProgressBar*>(game->getChildByName("levelProgress"));
        ASSERT_NE(bar, nullptr);
        const engine::Rect picture = testsupport::worldBox(bar);
        // The bar fills from its right end, so the fill begins its own width, a percentage of the
        // picture, to the left of that end.
        const float fillStart = picture.getMaxX() - picture.size.width * bar->getPercentage() / 100;
        const engine::Rect circle = testsupport::worldBox(findNamed(game, "levelCircle"));
        const engine::Rect pill = testsupport::worldBox(game->getChildByName("levelBackground"));
        const float shown = picture.getMaxX() - circle.getMaxX();
        // Each percent shows as 1.22 units: position 0 gives 10 percent and 12.2 units, position 4
        // gives 50 percent and 61, and position 9 gives 100 percent and 122.
        EXPECT_NEAR(shown, 1.22f * ((position % 10) * 10 + 10), 1.5f);
        EXPECT_LE(fillStart, circle.getMaxX()) << "the fill's left end stays under the circle";
        EXPECT_LT(picture.getMaxX(), pill.getMaxX());
        leaveScene();
    }
}

TEST_F(PuzzleSceneTest, TheCoinCounterStaysBetweenTheCoinAndThePlusUpToTheLargestBalance) {
    GameScene* game = openScene();
    const engine::Rect coin = testsupport::worldBox(game->getChildByName("coinSymbol"));
    const engine::Rect plus = testsupport::worldBox(game->getChildByName("coinsPlus"));
    const engine::Rect counter = testsupport::worldBox(game->getChildByName("coins"));
    // Runs from the start balance, across the step from 999,999 to 1,000,000 where a separator is
    // added, up to the largest 32-bit int, which makes the longest text.
    for (int balance : {25, 999999, 1000000, 123456789, 2147483647}) {
        SCOPED_TRACE(balance);
        // Starting from zero makes the sum exactly the wanted balance. Adding the last value to an
        // earlier one would overflow an int.
        GameHelper::sharedGame()->setCoins(0);
        GameHelper::sharedGame()->addCoins(balance, true);  // the counter follows the event
        const engine::Rect text = testsupport::worldBox(game->getChildByName("coinCount"));
        EXPECT_EQ(labelText(game, "coinCount"), GameHelper::sharedGame()->getCoinsGrouped());
        EXPECT_GT(text.getMinX(), coin.getMaxX());
        EXPECT_LT(text.getMaxX(), plus.getMinX());
        EXPECT_GT(text.getMinY(), counter.getMinY());
        EXPECT_LT(text.getMaxY(), counter.getMaxY());
    }
    // A short balance again is drawn at its full size.
    GameHelper::sharedGame()->addCoins(25 - GameHelper::sharedGame()->getCoins(), true);
    // The scale must be worked out afresh for each balance. If it were only ever reduced, the
    // short text would stay small after the long one.
    EXPECT_FLOAT_EQ(game->getChildByName("coinCount")->getScale(), 1);
}

// The coin flies in a straight line for 0.4 s: two samples tell where it will land.
TEST_F(PuzzleSceneTest, TheRewardCoinLandsOnTheHeadersCoinOnEveryScreenClass) {
    for (const ScreenClass& c : kScreenClasses) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(savedBoardPath());
        useScreen(c.type, c.tall, c.height);
        startAt(2);
        GameScene* game = openScene();
        solve();
        engine::Node* coin = game->getChildByName("rewardCoin");
        // Read before Continue, while the coin still rests at the place from which it takes off.
        const engine::Vec2 start = coin->getPosition();
        tapContinue();
        advance(0.1f);
        const engine::Vec2 early = coin->getPosition();
        advance(0.1f);
        const engine::Vec2 late = coin->getPosition();
        // The step between the samples is 0.1 s of flight, a quarter of the 0.4 s path, so four
        // steps from the start give the landing point. Using the difference of two samples avoids
        // relying on the exact frame in which the flight began. A step of (30, 50) would put the
        // landing at start + (120, 200).
        const engine::Vec2 landing = start + (late - early) * 4;
        // The coin and the symbol are both children of the scene, so their positions share one
        // space and need no conversion.
        const engine::Vec2 symbol = game->getChildByName("coinSymbol")->getPosition();
        EXPECT_NEAR(landing.x, symbol.x, 0.5f);
        EXPECT_NEAR(landing.y, symbol.y, 0.5f);
    }
}

TEST_F(PuzzleSceneTest, ThePhraseStaysInsideItsBoxOnEveryScreenClass) {
    for (const ScreenClass& c : kScreenClasses) {
        useScreen(c.type, c.tall, c.height);
        for (int position : {2, 3, 5}) {  // two, three and four lines
            SCOPED_TRACE(c.name + std::string(", position ") + std::to_string(position));
            std::filesystem::remove(savedBoardPath());
            startAt(position);
            GameScene* game = openScene();
            const engine::Rect box = testsupport::worldBox(game->getChildByName("questionBox"));
            const engine::Rect text = testsupport::worldBox(game->getChildByName("question"));
            // Being inside the box is not enough, since the box includes its drawn rim. The two
            // checks below therefore ask for 6 more units beyond the rim's depth at the bottom and
            // at the top.
            EXPECT_TRUE(testsupport::liesInside(text, box));
            // Clear of the drawn rim: the picture's bottom 13 units are its rim and shadow, the
            // top 7 its rim.
            EXPECT_GE(text.getMinY() - box.getMinY(), 13 + 6);
            EXPECT_GE(box.getMaxY() - text.getMaxY(), 7 + 6);
            EXPECT_GT(box.getMinX(), testsupport::worldBox(findNamed(game, "friendsTab")).getMaxX());
            leaveScene();
        }
    }
}

TEST_F(PuzzleSceneTest, LayoutForEachScreenClass) {
    struct Case {
        int type;
        bool tall;
        float height;
        // The expected heights of the rows, with y growing upwards. keypadY is the middle of the
        // keypad and keypadArea its height, so its bottom edge lies at keypadY - keypadArea / 2.
        float headerY, questionY, answerY, buttonY, keypadY, keypadArea;
    };
    const Case cases[] = {
        {0, false, 854, 814, 649, 454, 329, 187, 174},
        {1, false, 960, 915, 725, 505, 360, 195, 190},
        {3, false, 1048, 998, 793, 558, 398, 213, 210},
        {2, false, 1136, 1081, 861, 606, 431, 231, 230},
        {2, true, 1386.67f, 1281.67f, 1061.67f, 806.67f, 631.67f, 431.67f, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.tall ? " tall" : ""));
        std::filesystem::remove(savedBoardPath());  // saved boards hold positions of their class
        useScreen(c.type, c.tall, c.height);
        startAt(2);
        GameScene* game = openScene();
        EXPECT_NEAR(game->getChildByName("question")->getPositionY(), c.questionY, 0.01);
        // The counter's text sits one unit below the line of the header.
        EXPECT_NEAR(game->getChildByName("coinCount")->getPositionY(), c.headerY - 1, 0.01);
        EXPECT_NEAR(game->getChildByName("useHint")->getPositionY(), c.buttonY, 0.01);
        EXPECT_NEAR(game->getChildByName("continue")->getPositionY(), c.keypadY, 0.01);
        EXPECT_NEAR(game->getChildByName("reward")->getPositionY(), c.keypadY + 96, 0.01);
        // Slots at 216, 320 and 424 across, on the answer row.
        for (int i = 0; i < 3; ++i) {
            engine::Vec2 slot = centreOf(game->board().getAnswerContainer()->getChildByTag(i));
            EXPECT_NEAR(slot.x, 216 + 104 * i, 0.01);
            EXPECT_NEAR(slot.y, c.answerY, 0.01);
        }
        // Keypad: eight columns from 43.5, two rows a third of the free height apart.
        const float h = 32.5f + (c.keypadArea - 130) / 3;
        // For a keypad 190 high, h is 32.5 + 60 / 3 = 52.5, and the other row lies the same
        // distance from the top, at 190 - 52.5 = 137.5.
        std::set<float> xs;
        std::set<int> ys;
        for (const auto& t : game->board().getKeypadTiles()) {
            engine::Vec2 at = centreOf(t.get());
            // Rounded to a tenth so that tiny float differences within a column do not become
            // separate set entries. The rows are kept as whole tenths, such as 525 and 1375, for
            // the same reason.
            xs.insert(std::round(at.x * 10) / 10);
            // Measured from the keypad's bottom edge, which lets one formula for h serve every
            // screen class.
            ys.insert(static_cast<int>(std::lround((at.y - (c.keypadY - c.keypadArea / 2)) * 10)));
        }
        EXPECT_EQ(*xs.begin(), 43.5f);
        EXPECT_EQ(*xs.rbegin(), 596.5f);
        // Eight distinct columns between 43.5 and 596.5 put neighbouring columns 79 units apart on
        // average.
        EXPECT_EQ(xs.size(), 8u);
        EXPECT_EQ(ys, (std::set<int>{static_cast<int>(std::lround(h * 10)),
                                     static_cast<int>(std::lround((c.keypadArea - h) * 10))}));
        leaveScene();
    }
}

TEST_F(PuzzleSceneTest, ABoardRestoredAfterTheRemoveHintCountsAsHelped) {
    startAt(2);
    openScene();
    place(fixturePuzzle(2).images[0]);
    leaveScene();
    // The board was saved without any exposed tile, so this record alone decides the result: 2
    // equals the position of the open puzzle and counts as help, while 1 belongs to another puzzle
    // and does not.
    GameHelper::sharedGame()->setLastLetterRemovedPos(2);
    EXPECT_TRUE(openScene()->isHintUsed());
    // The scene has to be left and opened again because the record is compared when the board is
    // restored.
    leaveScene();
    GameHelper::sharedGame()->setLastLetterRemovedPos(1);
    EXPECT_FALSE(openScene()->isHintUsed());
}
