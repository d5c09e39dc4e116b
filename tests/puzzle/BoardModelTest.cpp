/*
 * Tests the parts of the puzzle that need no scene: where rows, slots and keypad tiles go, which
 * decoys may join an answer, when a row is right, and the board that ties tiles to slots. The
 * board tests share a small three-slot board and drive it by tile index. After a run of moves they
 * check that the slots, the tiles and the counts still tell the same story. The last test sends a
 * board through its saved form and back, and then tries records that contradict themselves or name
 * a refused picture.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "puzzle/AnswerCheck.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/BoardModel.h"
#include "puzzle/DecoyRule.h"

TEST(BoardLayout, RowsPerScreenClass) {
    struct Case {
        int type;
        bool tall;
        float height;
        float header, question, answer, button, keypad, headerHeight, answerArea, keypadArea;
    };
    // The two rows of type 2 show what the tall flag does: all five row positions move up by 200
    // (the keypad from 231 to 431) and the header grows from 110 to 140, while the answer and
    // keypad areas keep their heights.
    const Case cases[] = {
        {0, false, 854, 814, 649, 454, 329, 187, 80, 140, 174},
        {1, false, 960, 915, 725, 505, 360, 195, 90, 150, 190},
        {3, false, 1048, 998, 793, 558, 398, 213, 100, 160, 210},
        {2, false, 1136, 1081, 861, 606, 431, 231, 110, 180, 230},
        {2, true, 1386, 1281, 1061, 806, 631, 431, 140, 180, 230},
    };
    for (const Case& c : cases) {
        BoardLayout l = BoardLayout::forScreen(c.type, c.tall, 640, c.height);
        // Gives each row its own number in a failure message: type 2 shows as 20, or as 21 when
        // tall.
        SCOPED_TRACE(c.type * 10 + c.tall);
        EXPECT_FLOAT_EQ(l.headerRowY, c.header);
        EXPECT_FLOAT_EQ(l.questionRowY, c.question);
        EXPECT_FLOAT_EQ(l.answerRowY, c.answer);
        EXPECT_FLOAT_EQ(l.buttonRowY, c.button);
        EXPECT_FLOAT_EQ(l.keypadRowY, c.keypad);
        EXPECT_FLOAT_EQ(l.headerHeight, c.headerHeight);
        EXPECT_FLOAT_EQ(l.answerAreaHeight, c.answerArea);
        EXPECT_FLOAT_EQ(l.keypadAreaHeight, c.keypadArea);
    }
}

// The row is centred on half the width, 320. With three slots the first lies one pitch to the
// left, 320 - 104 = 216, and the last one pitch to the right, 424; a single slot sits on the
// centre itself.
TEST(BoardLayout, SlotsAreCentredAtAPitchOf104) {
    BoardLayout l = BoardLayout::forScreen(3, false, 640, 1048);
    EXPECT_FLOAT_EQ(l.slotCentreX(0, 1), 320);
    EXPECT_FLOAT_EQ(l.slotCentreX(0, 3), 216);
    EXPECT_FLOAT_EQ(l.slotCentreX(1, 3), 320);
    EXPECT_FLOAT_EQ(l.slotCentreX(2, 3), 424);
}

TEST(BoardLayout, KeypadIsTwoRowsOfEight) {
    BoardLayout l = BoardLayout::forScreen(0, false, 640, 854);  // keypad area 174
    for (int j = 0; j < 16; ++j) {
        engine::Vec2 home = l.keypadHome(j);
        // Columns start at 43.5 and step by 79, so the eighth is at 43.5 + 7 * 79 = 596.5, which
        // leaves the same 43.5 to the right edge of a 640 wide screen.
        EXPECT_FLOAT_EQ(home.x, 43.5f + (j % 8) * 79) << j;
        // Tiles 0 to 7 form the row with the larger y. The two heights add up to the keypad area's
        // 174, so the rows lie evenly about its middle; the expected values are rounded, hence the
        // tolerance.
        EXPECT_NEAR(home.y, j < 8 ? 126.833 : 47.1667, 1e-3) << j;
    }
    EXPECT_FLOAT_EQ(l.keypadHome(7).x, 596.5f);
}

// The scale is the wanted size times the content scale, divided by 160: 65 * 1.25 / 160 is about
// 0.508.
TEST(BoardLayout, TileScaleFollowsTheContentScale) {
    EXPECT_FLOAT_EQ(BoardLayout::tileScale(65, 1.25f), 65 * 1.25f / 160);
    EXPECT_FLOAT_EQ(BoardLayout::tileScale(85, 2.5f), 85 * 2.5f / 160);
}

TEST(DecoyRule, PuzzleSceneDecoysKeepAwayFromAnswersRepeatsAndTheSkipList) {
    // A fixed seed makes the 300 rounds repeatable, so a failure can be run again with the same
    // draws.
    std::mt19937 generator(7);
    const std::vector<int> skip{1034, 1465, 1466, 1467, 1468, 1469, 1527, 1529};
    const DecoyRule rule = DecoyRule::puzzleScene();
    for (int round = 0; round < 300; ++round) {
        // Answers near the ends and around 1034 push draws towards the edge cases.
        std::vector<int> answers{1 + round % 5, 1030 + round % 9, 1240};
        // The keypad starts with the three answers, so each round draws 13 decoys to reach 16
        // tiles.
        std::vector<int> keypad = answers;
        while (keypad.size() < 16) {
            int d = rule.draw(generator, answers, keypad, skip);
            ASSERT_GE(d, 1);
            ASSERT_LE(d, 1246);
            // A gap of exactly 10 is still too close. Next to the answer 1240 this rules out
            // everything from 1230 up to the last number, 1246.
            for (int a : answers) ASSERT_GT(std::abs(d - a), 10) << d;
            ASSERT_EQ(std::count(keypad.begin(), keypad.end(), d), 0) << d;
            ASSERT_EQ(std::count(skip.begin(), skip.end(), d), 0) << d;
            // Adding the decoy to the keypad is what makes the next draw treat it as a repeat.
            keypad.push_back(d);
        }
    }
}

// 1034 is on the skip list and 800 is already on the keypad. The puzzle scene refuses both and the
// help scene takes both, yet the two agree on the distance from the answer 500: 490 and 510 are
// refused, 489 and 511 accepted.
TEST(DecoyRule, SkipListAndRepeatsAreRefusedOnlyByThePuzzleScene) {
    const std::vector<int> skip{1034};
    const std::vector<int> answers{500};
    const std::vector<int> keypad{500, 800};
    EXPECT_FALSE(DecoyRule::puzzleScene().accepts(1034, answers, keypad, skip));
    EXPECT_FALSE(DecoyRule::puzzleScene().accepts(800, answers, keypad, skip));
    EXPECT_TRUE(DecoyRule::helpScene().accepts(1034, answers, keypad, skip));
    EXPECT_TRUE(DecoyRule::helpScene().accepts(800, answers, keypad, skip));
    for (const DecoyRule& rule : {DecoyRule::puzzleScene(), DecoyRule::helpScene()}) {
        EXPECT_FALSE(rule.accepts(490, answers, keypad, skip));
        EXPECT_FALSE(rule.accepts(510, answers, keypad, skip));
        EXPECT_TRUE(rule.accepts(489, answers, keypad, skip));
        EXPECT_TRUE(rule.accepts(511, answers, keypad, skip));
    }
}

TEST(DecoyRule, BothScenesRefuseThePuzzlesExclusions) {
    const std::vector<int> answers{500};
    const std::vector<int> excluded{20, 700, 1246};
    for (const DecoyRule& rule : {DecoyRule::puzzleScene(), DecoyRule::helpScene()}) {
        for (int number : excluded) EXPECT_FALSE(rule.accepts(number, answers, {}, {}, excluded));
        // An exclusion covers that one number with no margin around it: 20 is excluded, but its
        // neighbour 21 is fine.
        EXPECT_TRUE(rule.accepts(21, answers, {}, {}, excluded));
        // With all but one number excluded, every draw is that number.
        std::vector<int> allButOne;
        for (int d = DecoyRule::kFirst; d <= DecoyRule::kLast; ++d) {
            if (d != 900) allButOne.push_back(d);
        }
        std::mt19937 generator(3);
        for (int round = 0; round < 20; ++round) {
            // 900 lies far enough from the answer 500, so it is the one number left to accept. The
            // draw has to keep to the exclusions even when nearly everything is excluded, and must
            // still come to an end.
            EXPECT_EQ(rule.draw(generator, answers, {}, {}, allButOne), 900);
        }
    }
}

// An ordered row is judged by the slot stored with each picture, not by its place in the vector,
// so a right row whose last picture was placed first still passes. An unordered row ignores the
// slots but still needs the right set of pictures, so one decoy fails it both ways.
TEST(AnswerCheck, OrderedAndUnorderedRows) {
    const std::vector<std::string> answer{"0001.webp", "0002.webp", "0003.webp"};
    const std::vector<PlacedPicture> inOrder{{"0001.webp", 0}, {"0002.webp", 1}, {"0003.webp", 2}};
    // Placed in another order: the vector is in placing order, the slots say where they sit.
    const std::vector<PlacedPicture> swapped{{"0002.webp", 0}, {"0001.webp", 1}, {"0003.webp", 2}};
    const std::vector<PlacedPicture> placedLastFirst{{"0003.webp", 2}, {"0001.webp", 0}, {"0002.webp", 1}};
    const std::vector<PlacedPicture> withDecoy{{"0001.webp", 0}, {"0999.webp", 1}, {"0003.webp", 2}};
    EXPECT_TRUE(isAnswerRight(inOrder, answer, true));
    EXPECT_TRUE(isAnswerRight(placedLastFirst, answer, true));
    EXPECT_FALSE(isAnswerRight(swapped, answer, true));
    EXPECT_TRUE(isAnswerRight(swapped, answer, false));
    EXPECT_FALSE(isAnswerRight(withDecoy, answer, true));
    EXPECT_FALSE(isAnswerRight(withDecoy, answer, false));
}

namespace {

// A row of three slots expecting 0001, 0002 and 0003, under a keypad of those three and two
// decoys, tile k at home (k, 0).
BoardModel threeSlotBoard(bool ordered = true) {
    // The keypad order differs from the answer order, so a mix-up between tile indexes and slot
    // indexes shows up in the tests.
    BoardModel board({{"0001.webp", {216, 300}}, {"0002.webp", {320, 300}}, {"0003.webp", {424, 300}}}, ordered);
    for (const char* id : {"0002.webp", "0001.webp", "0900.webp", "0003.webp", "0950.webp"}) {
        // The count is read before the tile is added, so the homes run from (0, 0) to (4, 0).
        board.addTile(id, engine::Vec2(static_cast<float>(board.tileCount()), 0));
    }
    return board;
}

// Tile indexes in the order threeSlotBoard adds them. They hold only until a tile is removed,
// because later tiles then move down by one.
enum Tiles { T2, T1, DECOY_A, T3, DECOY_B };

// One step of a scripted game. The tile index is passed on unchecked, so a case can also name a
// tile that is not on the board.
struct Move {
    enum Op { PLACE, PLACE_AT, EXPOSE_AT, SEND_BACK, REMOVE } op;
    int tile;
    int slot;      // PLACE_AT and EXPOSE_AT
    int expected;  // the slot taken or left, -1 when refused; PLACE_AT and EXPOSE_AT: 1 done, 0 refused
};

int apply(BoardModel& board, const Move& move) {
    switch (move.op) {
        case Move::PLACE: return board.place(move.tile);
        case Move::PLACE_AT: return board.placeAt(move.tile, move.slot, false);
        case Move::EXPOSE_AT: return board.placeAt(move.tile, move.slot, true);
        case Move::SEND_BACK: return board.sendBack(move.tile);
        case Move::REMOVE: return board.remove(move.tile);
    }
    // Reached only for an operation outside the enum; -2 matches none of the results the cases
    // expect, so such a move would fail its check.
    return -2;
}

}  // namespace

TEST(BoardModel, MovesKeepTheSlotsTheTilesAndTheCountInStep) {
    using S = BoardModel::SlotState;
    const S F = BoardModel::SLOT_FREE, P = BoardModel::SLOT_PLAYER, E = BoardModel::SLOT_EXPOSED;
    struct Case {
        const char* what;
        std::vector<Move> moves;
        std::vector<S> slots;
        bool full;
        bool right;
    };
    // Each case starts from an empty board. In the second one T1 takes slot 0 and T2 slot 1, then
    // T1 goes back and T3 lands in slot 0, not in the free slot 2, because the lowest free slot
    // wins.
    const Case cases[] = {
        {"placing fills the lowest free slot until the row is full",
         {{Move::PLACE, T1, 0, 0}, {Move::PLACE, T2, 0, 1}, {Move::PLACE, T3, 0, 2}, {Move::PLACE, DECOY_A, 0, -1}},
         {P, P, P}, true, true},
        {"a tile sent back frees exactly its slot, which the next tile fills",
         {{Move::PLACE, T1, 0, 0}, {Move::PLACE, T2, 0, 1}, {Move::SEND_BACK, T1, 0, 0}, {Move::PLACE, T3, 0, 0}},
         {P, P, F}, false, false},
        {"a placed tile is not placed again, and a tile on the keypad is not sent back",
         {{Move::PLACE, T1, 0, 0}, {Move::PLACE, T1, 0, -1}, {Move::PLACE_AT, T1, 2, 0}, {Move::SEND_BACK, T2, 0, -1}},
         {P, F, F}, false, false},
        {"a taken slot refuses another tile",
         {{Move::PLACE, DECOY_A, 0, 0}, {Move::EXPOSE_AT, T1, 0, 0}},
         {P, F, F}, false, false},
        {"an exposed tile stays, and placing skips its slot",
         {{Move::EXPOSE_AT, T1, 0, 1}, {Move::SEND_BACK, T1, 0, -1}, {Move::PLACE, T2, 0, 1}, {Move::PLACE, T3, 0, 2}},
         {E, P, P}, true, true},
        {"removing a tile in a slot frees the slot and moves later tiles down",
         {{Move::PLACE, T2, 0, 0}, {Move::PLACE, DECOY_A, 0, 1}, {Move::REMOVE, DECOY_A, 0, 1},
          {Move::PLACE, DECOY_A, 0, 1}},  // DECOY_A now names what was T3
         {P, P, F}, false, false},
        {"removing a keypad tile leaves the slots alone",
         {{Move::PLACE, T1, 0, 0}, {Move::REMOVE, DECOY_B, 0, -1}},
         {P, F, F}, false, false},
        {"tiles and slots that are not on the board are refused",
         {{Move::PLACE, 5, 0, -1}, {Move::PLACE_AT, T1, 3, 0}, {Move::PLACE_AT, T1, -1, 0}, {Move::SEND_BACK, -1, 0, -1},
          {Move::REMOVE, 9, 0, -1}},
         {F, F, F}, false, false},
        {"the right pictures in the wrong slots fill the row but do not answer it",
         {{Move::PLACE, T2, 0, 0}, {Move::PLACE, T1, 0, 1}, {Move::PLACE, T3, 0, 2}},
         {P, P, P}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardModel board = threeSlotBoard();
        // Each move's result is checked as it happens, so a failure names the first step that went
        // wrong and not just the final state.
        for (size_t m = 0; m < c.moves.size(); ++m) EXPECT_EQ(apply(board, c.moves[m]), c.moves[m].expected) << "move " << m;
        // Counts the filled slots independently, to be compared with the board's own count below.
        // Player and exposed tiles count alike.
        int placed = 0;
        for (int s = 0; s < board.slotCount(); ++s) {
            EXPECT_EQ(board.slotState(s), c.slots[s]) << "slot " << s;
            const int tile = board.tileInSlot(s);
            // A free slot must name no tile, and there is nothing further to look up for it.
            if (c.slots[s] == F) {
                EXPECT_EQ(tile, -1) << "slot " << s;
                continue;
            }
            ++placed;
            // Has to stop the test, since the index is used on the tile list right after. The link
            // is then checked from the other side: the tile must name this slot and rest at its
            // centre.
            ASSERT_GE(tile, 0) << "slot " << s;
            EXPECT_EQ(board.tiles()[tile].slot, s);
            EXPECT_EQ(board.restingPlace(tile), board.slots()[s].centre);
        }
        EXPECT_EQ(board.placedCount(), placed);
        EXPECT_EQ(board.placedTiles().size(), static_cast<size_t>(placed));
        EXPECT_EQ(board.isRowFull(), c.full);
        EXPECT_EQ(board.isRowRight(), c.right);
    }
}

TEST(BoardModel, AFullRowIsJudgedInOrderOrByItsPictures) {
    struct Case {
        bool ordered;
        std::vector<int> tilesBySlot;
        bool right;
    };
    const Case cases[] = {
        {true, {T1, T2, T3}, true},
        {true, {T2, T1, T3}, false},
        {false, {T2, T1, T3}, true},
        {false, {T1, DECOY_A, T3}, false},
        {false, {T1, T2}, false},  // not full
    };
    for (const Case& c : cases) {
        BoardModel board = threeSlotBoard(c.ordered);
        // Placing fills the slots from 0 upwards, so the position of a tile in the list is also
        // its slot.
        for (int tile : c.tilesBySlot) board.place(tile);
        EXPECT_EQ(board.isRowRight(), c.right) << c.ordered << " " << c.tilesBySlot.size();
    }
}

// Covers what a hint needs to know: which tile belongs in a slot, and which slots can still be
// given one. A slot number past the row gives -1 instead of a tile.
TEST(BoardModel, HintsFindTheAnswerTileOfASlotAndTheOpenSlots) {
    BoardModel board = threeSlotBoard();
    EXPECT_EQ(board.answerTileFor(0), T1);
    EXPECT_EQ(board.answerTileFor(2), T3);
    EXPECT_EQ(board.answerTileFor(3), -1);
    board.place(T1);  // placed by the player: still the tile a hint would move
    EXPECT_EQ(board.answerTileFor(0), T1);
    // T1 goes back first, so that T3 is the only tile in the row and slots 0 and 1 are left open
    // for the checks below.
    board.sendBack(T1);
    board.placeAt(T3, 2, true);
    EXPECT_EQ(board.answerTileFor(2), -1) << "an exposed tile is not taken again";
    EXPECT_EQ(board.openSlots(), (std::vector<int>{0, 1}));
    EXPECT_EQ(board.firstFreeSlot(), 0);
    EXPECT_TRUE(board.isAnswerPicture("0002.webp"));
    EXPECT_FALSE(board.isAnswerPicture("0900.webp"));
}

TEST(BoardModel, ASavedBoardComesBackAsItWasAndARecordThatDoesNotFitIsRefused) {
    BoardModel board = threeSlotBoard();
    board.placeAt(T1, 0, true);
    // Slot 0 is held by the exposed T1, so the decoy takes slot 1, whose centre (320, 300) is the
    // position expected in the record.
    board.place(DECOY_A);
    const SavedGameState saved = board.toSaved(42);
    EXPECT_EQ(saved.pos, 42);
    ASSERT_EQ(saved.tiles.size(), 5u);
    EXPECT_EQ(saved.tiles[DECOY_A].position, engine::Vec2(320, 300)) << "a placed tile rests on its slot";
    EXPECT_EQ(saved.tiles[T3].position, engine::Vec2(3, 0)) << "a keypad tile rests at home";

    const auto anyPicture = [](const std::string&) { return true; };
    // The slots are handed in again by the caller, and the callback decides for each picture id
    // whether it may be used.
    std::optional<BoardModel> back = BoardModel::fromSaved(saved, board.slots(), true, anyPicture);
    // Stops here if the record was refused, as the optional is read without a check from this
    // point on.
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->tileCount(), board.tileCount());
    for (int k = 0; k < board.tileCount(); ++k) {
        EXPECT_EQ(back->tiles()[k].id, board.tiles()[k].id);
        // The home must come back even for a placed tile, whose saved position is its slot: the
        // decoy rests at (320, 300) but still belongs at (2, 0).
        EXPECT_EQ(back->tiles()[k].home, board.tiles()[k].home);
        EXPECT_EQ(back->tiles()[k].slot, board.tiles()[k].slot);
        EXPECT_EQ(back->tiles()[k].exposed, board.tiles()[k].exposed);
    }
    EXPECT_EQ(back->slotState(0), BoardModel::SLOT_EXPOSED);
    EXPECT_EQ(back->slotState(1), BoardModel::SLOT_PLAYER);

    // The decoy already sits in slot 1. Marking T3 as placed there too gives two tiles for one
    // slot, and the whole record is refused rather than one of them being dropped.
    SavedGameState twoInOneSlot = saved;
    twoInOneSlot.tiles[T3].placed = true;
    twoInOneSlot.tiles[T3].placedPosition = 1;
    EXPECT_FALSE(BoardModel::fromSaved(twoInOneSlot, board.slots(), true, anyPicture));
    // One refused picture is enough to reject the record, even though this tile lies on the keypad
    // and is in no slot.
    EXPECT_FALSE(BoardModel::fromSaved(saved, board.slots(), true, [](const std::string& id) { return id != "0950.webp"; }));
}
