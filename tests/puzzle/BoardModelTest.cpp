#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "puzzle/AnswerCheck.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/DecoyRule.h"

TEST(BoardLayout, RowsPerScreenClass) {
    struct Case {
        int type;
        bool tall;
        float height;
        float header, question, answer, button, keypad, headerHeight, answerArea, keypadArea;
    };
    const Case cases[] = {
        {0, false, 854, 814, 649, 454, 329, 187, 80, 140, 174},
        {1, false, 960, 915, 725, 505, 360, 195, 90, 150, 190},
        {3, false, 1048, 998, 793, 558, 398, 213, 100, 160, 210},
        {2, false, 1136, 1081, 861, 606, 431, 231, 110, 180, 230},
        {2, true, 1386, 1281, 1061, 806, 631, 431, 140, 180, 230},
    };
    for (const Case& c : cases) {
        BoardLayout l = BoardLayout::forScreen(c.type, c.tall, 640, c.height);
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
        EXPECT_FLOAT_EQ(home.x, 43.5f + (j % 8) * 79) << j;
        EXPECT_NEAR(home.y, j < 8 ? 126.833 : 47.1667, 1e-3) << j;
    }
    EXPECT_FLOAT_EQ(l.keypadHome(7).x, 596.5f);
}

TEST(BoardLayout, TileScaleFollowsTheContentScale) {
    EXPECT_FLOAT_EQ(BoardLayout::tileScale(65, 1.25f), 65 * 1.25f / 160);
    EXPECT_FLOAT_EQ(BoardLayout::tileScale(85, 2.5f), 85 * 2.5f / 160);
}

TEST(DecoyRule, PuzzleSceneDecoysKeepAwayFromAnswersRepeatsAndTheSkipList) {
    std::mt19937 generator(7);
    const std::vector<int> skip{1034, 1465, 1466, 1467, 1468, 1469, 1527, 1529};
    const DecoyRule rule = DecoyRule::puzzleScene();
    for (int round = 0; round < 300; ++round) {
        // Answers near the ends and around 1034 push draws towards the edge cases.
        std::vector<int> answers{1 + round % 5, 1030 + round % 9, 1240};
        std::vector<int> keypad = answers;
        while (keypad.size() < 16) {
            int d = rule.draw(generator, answers, keypad, skip);
            ASSERT_GE(d, 1);
            ASSERT_LE(d, 1246);
            for (int a : answers) ASSERT_GT(std::abs(d - a), 10) << d;
            ASSERT_EQ(std::count(keypad.begin(), keypad.end(), d), 0) << d;
            ASSERT_EQ(std::count(skip.begin(), skip.end(), d), 0) << d;
            keypad.push_back(d);
        }
    }
}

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
        EXPECT_TRUE(rule.accepts(21, answers, {}, {}, excluded));
        // With all but one number excluded, every draw is that number.
        std::vector<int> allButOne;
        for (int d = DecoyRule::kFirst; d <= DecoyRule::kLast; ++d) {
            if (d != 900) allButOne.push_back(d);
        }
        std::mt19937 generator(3);
        for (int round = 0; round < 20; ++round) {
            EXPECT_EQ(rule.draw(generator, answers, {}, {}, allButOne), 900);
        }
    }
}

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
