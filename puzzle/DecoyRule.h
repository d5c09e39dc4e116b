#pragma once

#include <random>
#include <vector>

// How the keypad draws its decoys: numbers 1 … 1246 (the pictures "%04d.webp"), never within 10
// of an answer emoji's index nor one the puzzle excludes (a picture that says the phrase as well
// as the answer does, so using it would be judged wrong). The puzzle scene also refuses an index
// already on the keypad and the catalogue's skip list; the help scene does not.
struct DecoyRule {
    static constexpr int kFirst = 1;
    static constexpr int kLast = 1246;
    static constexpr int kMinDistance = 10;  // |decoy - answer index| must exceed this

    bool rejectKeypadIndices = true;
    bool rejectSkipList = true;

    static DecoyRule puzzleScene() { return {true, true}; }
    static DecoyRule helpScene() { return {false, false}; }

    // Draws until a number passes the rule. It ends as long as some number passes: the level
    // files are checked to leave every keypad enough decoys after their exclusions.
    int draw(std::mt19937& generator, const std::vector<int>& answerIndices,
             const std::vector<int>& keypadIndices, const std::vector<int>& skipList,
             const std::vector<int>& puzzleExclusions = {}) const;
    bool accepts(int number, const std::vector<int>& answerIndices,
                 const std::vector<int>& keypadIndices, const std::vector<int>& skipList,
                 const std::vector<int>& puzzleExclusions = {}) const;
};
