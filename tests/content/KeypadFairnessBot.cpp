// A bot that draws keypads for every shipped puzzle through the decoy rule of both scenes, with
// the catalogue's skip list and each puzzle's recorded exclusions, as the board does, and checks
// that no excluded picture ever comes up.
#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/LevelHelper.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/DecoyRule.h"
#include "puzzle/Emoji.h"
#include "support/GameTest.h"

namespace {

constexpr int kKeypadsPerPuzzle = 1000;

class KeypadFairnessBot : public testsupport::GameTest {};

TEST_F(KeypadFairnessBot, NoKeypadOfAnyPuzzleOffersAnExcludedDecoy) {
    LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
    const std::vector<int> skipList = catalogue->getSkipList();
    std::mt19937 generator(2026);  // fixed: a failure repeats
    int puzzlesWithExclusions = 0;
    for (int position = 0; position < catalogue->getTotalQuestions(); ++position) {
        std::vector<int> answers;
        for (int i = 0; i < catalogue->getNoOfEmojis(position); ++i) {
            answers.push_back(Emoji::indexOfName(catalogue->getEmoji(position, i)));
        }
        ASSERT_FALSE(answers.empty()) << "position " << position;
        const std::vector<int> exclusions = catalogue->getExcludedDecoys(position);
        const std::set<int> excluded(exclusions.begin(), exclusions.end());
        if (!excluded.empty()) ++puzzlesWithExclusions;
        for (int round = 0; round < kKeypadsPerPuzzle; ++round) {
            // Half the keypads as the puzzle scene draws them, half as the help scene does.
            const DecoyRule rule = round % 2 ? DecoyRule::helpScene() : DecoyRule::puzzleScene();
            std::vector<int> keypad = answers;
            while (keypad.size() < BoardLayout::kKeypadSize) {
                const int decoy = rule.draw(generator, answers, keypad, skipList, exclusions);
                ASSERT_EQ(excluded.count(decoy), 0u)
                    << "position " << position << " drew excluded decoy " << decoy;
                keypad.push_back(decoy);
            }
        }
    }
    // The check means something only if the catalogue records exclusions at all.
    EXPECT_GT(puzzlesWithExclusions, catalogue->getTotalQuestions() / 2);
}

}  // namespace
