/*
 * Picks random picture numbers for the keypad's wrong tiles by rejection: draw proposes a number
 * from the whole range and accepts judges it, until one passes. Distance and exclusions are tested
 * for both scenes; the two flags switch the other tests.
 */
#include "puzzle/DecoyRule.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

bool DecoyRule::accepts(int number, const std::vector<int>& answerIndices,
                        const std::vector<int>& keypadIndices,
                        const std::vector<int>& skipList,
                        const std::vector<int>& puzzleExclusions) const {
    for (int answer : answerIndices) {
        // With an answer at 100, 90 to 110 are refused while 89 and 111 pass.
        if (std::abs(number - answer) <= kMinDistance) return false;
    }
    if (contains(puzzleExclusions, number)) return false;
    if (rejectKeypadIndices && contains(keypadIndices, number)) return false;
    if (rejectSkipList && contains(skipList, number)) return false;
    return true;
}

int DecoyRule::draw(std::mt19937& generator, const std::vector<int>& answerIndices,
                    const std::vector<int>& keypadIndices,
                    const std::vector<int>& skipList,
                    const std::vector<int>& puzzleExclusions) const {
    std::uniform_int_distribution<int> numbers(kFirst, kLast);
    for (;;) {
        // The result is not recorded here: the caller must add it to keypadIndices to keep later
        // draws distinct.
        int number = numbers(generator);
        if (accepts(number, answerIndices, keypadIndices, skipList, puzzleExclusions)) return number;
    }
}
