/*
 * Runs the help scene in its two modes, showing a friend's solution and solving a friend's puzzle,
 * and checks the board, labels, sounds and button after taps on the virtual clock. Tiles are
 * looked up by picture and by whether they sit in a slot, so the same picture can be followed from
 * keypad to row and back. Two tests feed the scene a level it cannot show. The last rewrites a
 * level file and compares the keypads of the puzzle scene and the help scene.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HelpSceneTest.h"
#include "catalogue/LevelHelper.h"
#include "engine/text/Label.h"
#include "profile/GameHelper.h"
#include "support/NodeSearch.h"
#include "support/RecordingHost.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testsupport::findNamed;
using testsupport::labelText;

namespace {

int countOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Looks at direct children only, in child order, so a label nested deeper is not reported and
// ElementsAre also proves there is no second label beside the expected one.
std::vector<std::string> texts(engine::Node* parent) {
    std::vector<std::string> found;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) found.push_back(label->getString());
    }
    return found;
}

}  // namespace

// The player stands at position 40, which the header shows as level 5, while the friend's puzzle
// is number 2. The two numbers differ on purpose: a header that took the friend's level would show
// 2 and fail.
TEST_F(HelpSceneTest, ViewModeShowsTheAnswerInPlaceAtOnceWithTheButton) {
    startAt(40);
    HelpScene* scene = openHelp(VIEW_FRIEND_SOLUTION, 2);
    const Puzzle puzzle = fixturePuzzle(2);
    ASSERT_EQ(scene->board().getPlacedTiles().size(), puzzle.images.size());
    for (size_t s = 0; s < puzzle.images.size(); ++s) {
        // Passing true looks for the tile in a slot, so a tile still waiting on the keypad gives
        // null here.
        Emoji* placed = helpTile(puzzle.images[s], true);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->getPlacedPosition(), static_cast<int>(s));
        EXPECT_FALSE(placed->getExposed());
        EXPECT_TRUE(placed->isVisible());
        EXPECT_EQ(placed->getNumberOfRunningActions(), 0u) << "set in its slot without a flight";
    }
    EXPECT_EQ(scene->board().getSlotStates(), std::vector<int>(3, PuzzleBoard::SLOT_PLAYER));
    // Tiles that are not part of the answer are hidden, which leaves only the placed ones to be
    // seen.
    for (const auto& tile : scene->board().getKeypadTiles()) {
        EXPECT_EQ(tile->isVisible(), tile->getPlaced()) << tile->getId();
    }
    EXPECT_TRUE(scene->getButton()->isVisible());
    EXPECT_TRUE(scene->board().isInputReady());
    EXPECT_EQ(labelText(scene, "question"), "Puzzle\nNumber\n2");
    // The level shown is the player's own.
    auto* levelNumber = dynamic_cast<engine::Label*>(findNamed(scene, "levelNumber"));
    ASSERT_NE(levelNumber, nullptr);
    EXPECT_EQ(levelNumber->getString(), "5");
    EXPECT_THAT(texts(scene->getChildByName("friendMessage")), ElementsAre("Puzzle solved!"));
    EXPECT_THAT(texts(scene->getButton()), ElementsAre("OK"));

    // Tiles are inert: a tap on a placed tile leaves it where it is, silently.
    clearSounds();
    Emoji* first = helpTile(puzzle.images[0], true);
    tap(centreOf(first));
    advance(0.5f);
    EXPECT_TRUE(first->getPlaced());
    EXPECT_THAT(sounds(), IsEmpty());
}

// Puzzle 5 is not marked as ordered, yet the help scene must reject its pictures in the wrong
// order. The row is first built backwards, then taken apart and rebuilt in order, with the sounds
// counted over the whole test.
TEST_F(HelpSceneTest, SolveModeJudgesEveryPuzzleInOrderWithoutShaking) {
    const Puzzle puzzle = fixturePuzzle(5);
    // With an ordered puzzle a rejected reverse row would prove nothing about the help scene's own
    // rule.
    ASSERT_FALSE(puzzle.ordered);
    ASSERT_EQ(puzzle.images.size(), 3u);
    HelpScene* scene = openHelp(SOLVE_FOR_FRIEND, 5);
    EXPECT_FALSE(scene->getButton()->isVisible());
    EXPECT_THAT(texts(scene->getChildByName("friendMessage")), ElementsAre("Can you help me solve this?"));
    EXPECT_THAT(texts(scene->getButton()), ElementsAre("Send"));

    // Placed backwards, images[2] lands in slot 0, images[1] in slot 1 and images[0] in slot 2,
    // which is the position checked for the last tile below.
    for (auto it = puzzle.images.rbegin(); it != puzzle.images.rend(); ++it) placeTile(*it);
    EXPECT_EQ(countOf(sounds(), "Kivo_Incorrect"), 1);
    EXPECT_EQ(countOf(sounds(), "Kivo_Correct"), 0);
    EXPECT_FALSE(scene->getButton()->isVisible());
    // No shake: every tile rests in its slot, and the next tap is taken at once.
    EXPECT_EQ(scene->board().getPlacedCount(), 3);
    EXPECT_TRUE(scene->board().isInputReady());
    Emoji* last = helpTile(puzzle.images[0], true);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(last->getPlacedPosition(), 2);

    // Take the row apart and build it in order.
    for (const std::string& id : puzzle.images) {
        tap(centreOf(helpTile(id, true)));
        advance(0.15f);
    }
    EXPECT_EQ(scene->board().getPlacedCount(), 0);
    EXPECT_EQ(countOf(sounds(), "Kivo_Letter_Remove"), 3);
    for (const std::string& id : puzzle.images) placeTile(id);
    // The sounds were not cleared in between, so one correct sound in total means that only the
    // second row was accepted.
    EXPECT_EQ(countOf(sounds(), "Kivo_Correct"), 1);
    EXPECT_TRUE(scene->getButton()->isVisible());
    for (const auto& tile : scene->board().getKeypadTiles()) EXPECT_EQ(tile->isVisible(), tile->getPlaced());

    // Nothing of the puzzle scene's reward or saving happens.
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 25);
    EXPECT_EQ(LevelHelper::sharedLevelHelper()->getPos(), 0);
    // The scene is left before looking for the file, so that a board written on the way out would
    // be caught as well.
    leaveScene();
    EXPECT_FALSE(std::filesystem::exists(savedBoardPath()));
}

// Levels past the end and below zero both have to end in the update box, with no tile, slot or
// button to act on.
TEST_F(HelpSceneTest, LevelsOutsideTheCatalogueShowTheUpdateBoxAndAnEmptyBoard) {
    for (int level : {1300, 5000, -1, -1000}) {
        SCOPED_TRACE(level);
        // The log keeps the boxes of earlier rounds; without clearing it the second level would
        // find two entries.
        system.log().clear();
        HelpScene* scene = openHelp(SOLVE_FOR_FRIEND, level);
        ASSERT_NE(scene, nullptr);
        EXPECT_THAT(messageBoxes(), ElementsAre("Update|update!"));
        EXPECT_THAT(scene->board().getKeypadTiles(), IsEmpty());
        EXPECT_THAT(scene->board().getSlotStates(), IsEmpty());
        EXPECT_FALSE(scene->board().isInputReady());
        EXPECT_FALSE(scene->getChildByName("questionBox")->isVisible());
        EXPECT_FALSE(scene->getButton()->isVisible());

        // The header does not react; the Back key still leads home.
        tap(centreOf(scene->getChildByName("backArea")));
        advance(0.5f);
        EXPECT_TRUE(helpIsRunning());
        backKey();
        advance(0.5f);
        EXPECT_FALSE(helpIsRunning());
    }
}

// The level number is valid here but its file is gone, so the reason appears in the question label
// and the board stays empty.
TEST_F(HelpSceneTest, AFriendsPuzzleWhoseLevelFileCannotBeReadSaysSoAndOffersNothingToSend) {
    // The file has to go before the scene opens, because opening the scene is what needs it.
    std::filesystem::remove(_assets / "levels" / "data1.json");
    HelpScene* scene = openHelp(SOLVE_FOR_FRIEND, 5);
    advance(1);
    EXPECT_EQ(labelText(scene, "question"), "This puzzle could\nnot be loaded.");
    EXPECT_THAT(scene->board().getKeypadTiles(), IsEmpty());
    EXPECT_THAT(scene->board().getSlotStates(), IsEmpty());
    EXPECT_FALSE(scene->getButton()->isVisible());
    backKey();
    advance(0.5f);
    EXPECT_FALSE(helpIsRunning()) << "Back still leads home";
}

TEST_F(HelpSceneTest, BothScenesKeepThePuzzlesExcludedDecoysOffTheKeypad) {
    // Every decoy but 100 … 119 excluded: a keypad that ignored the list would almost surely
    // draw outside them.
    std::string excluded;
    // Of 1246 decoys this excludes 1226 and leaves 20, enough for the 15 that the keypad needs
    // beside the single answer picture.
    for (int d = 1; d <= 1246; ++d) {
        if (d < 100 || d > 119) excluded += (excluded.empty() ? "" : ",") + std::to_string(d);
    }
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // the catalogue is read again.
    std::ofstream(_assets / "levels" / "data1.json")
        << R"([{"answer": "fair keypad", "images": ["0600.webp"], "excluded_decoys": [)"
        << excluded << "]}]";
    LevelHelper::resetShared();
    auto decoysOf = [](const PuzzleBoard* board) {
        std::vector<int> decoys;
        for (const auto& tile : board->getKeypadTiles()) {
            // The answer picture shares the keypad with the decoys and is skipped, since the
            // excluded list does not concern it.
            if (tile->getId() != "0600.webp") decoys.push_back(tile->getIdx());
        }
        return decoys;
    };
    // The numbers are copied out before the help scene opens, as the puzzle scene's board need not
    // outlive the change of scene.
    const std::vector<int> puzzleDecoys = decoysOf(&openScene()->board());
    const std::vector<int> helpDecoys = decoysOf(&openHelp(SOLVE_FOR_FRIEND, 0)->board());
    for (const std::vector<int>* decoys : {&puzzleDecoys, &helpDecoys}) {
        EXPECT_EQ(decoys->size(), 15u);
        for (int d : *decoys) {
            EXPECT_GE(d, 100);
            EXPECT_LE(d, 119);
        }
    }
}
