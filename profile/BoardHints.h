#pragma once

#include "profile/SavedGameState.h"

// The hints that change the saved board as well as the settings (an expose, a remove). The
// board is written first, holding the hint's record; the settings count the hint (under
// "board-hint-number") in the same commit as its coins and flags. A kill between the two
// writes leaves a board one hint ahead of the settings, and the next start settles that hint
// from the board's record: the action is then whole, never half done and never paid twice.
namespace BoardHints {

constexpr const char* kCountedKey = "board-hint-number";

// The number of the last hint the settings count.
int counted();
// Counts a new hint in the settings (written by the action's commit) and returns the record
// the board written for it holds.
SavedGameState::Hint begin(SavedGameState::Hint::Kind kind, int coins);
// The settling at start: a saved board whose hint the settings do not count yet has it paid
// now (coins, and the remove's or a watched expose's flag), in one commit.
void settleAtStart();

}  // namespace BoardHints
