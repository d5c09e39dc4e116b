#pragma once

#include <string>
#include <vector>

#include "catalogue/LevelFile.h"

// The catalogue of the 1300 puzzles and the player's position in it. The puzzles ship as
// "levels/data1.json" … "levels/data7.json", 200 positions each (the last holds 100); only the
// file covering the position being looked up is held in memory.
class LevelHelper {
public:
    static constexpr int kTotalQuestions = 1300;
    static constexpr int kPuzzlesPerFile = 200;

    // The process's catalogue, created on first use: reads "pos" and loads its file.
    static LevelHelper* sharedLevelHelper();

    // Drops the shared catalogue, so that the next sharedLevelHelper() starts afresh from the
    // store as a new process would; tests call it between cases.
    static void resetShared();

    LevelHelper();
    virtual ~LevelHelper();
    LevelHelper(const LevelHelper&) = delete;
    LevelHelper& operator=(const LevelHelper&) = delete;

    // Emoji indices that are never drawn as decoys.
    virtual std::vector<int> getSkipList();

    int getPos() const { return _pos; }
    // Stores the position as it stands (the host's profile restore): no sync, no achievement.
    void setPos(int position);
    // One puzzle further: stores, syncs "pos" to the host and reports the position achievements.
    void incrementPos();

    // The entry's string field in display form: every word capitalised, one word a line except
    // where "^" joins two words. Empty for a position that is not in the catalogue.
    std::string getDataString(int position, const char* field);
    bool isQueMultiLine(int position);
    bool isEmojisOrdered(int position);
    int getNoOfEmojis(int position);
    // Whether the puzzle at the position could be read: its file loaded and it has pictures.
    bool hasPuzzle(int position) { return getNoOfEmojis(position) > 0; }
    // Valid until another file is loaded; "" when there is no such picture.
    const char* getEmoji(int position, int i);
    // Emoji indices the keypad must not draw as decoys for this puzzle (they would say its
    // words as well as its answer); empty for an entry that records none.
    std::vector<int> getExcludedDecoys(int position);
    int getTotalQuestions() const { return kTotalQuestions; }

    // The display form of a phrase (see getDataString); ASCII letters only are capitalised.
    static std::string displayForm(std::string text);
    // Which level file (1 … 7) holds a position.
    static int fileNumberFor(int position);

private:
    // The entry index of the position in the file that covers it, loading that file when it is
    // not the one held; -1 when the position is not in the catalogue or its file cannot be read.
    int entryFor(int position);
    bool loadFileFor(int position);

    LevelFile _file;
    int _pos = 0;
    int _loadedFile = 0;  // 1 … 7, 0 when no file is held
    std::vector<int> _skipList;
};
