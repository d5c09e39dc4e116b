#pragma once

#include <functional>

#include "profile/SavedGameState.h"

// What the hint flow may see and do of the puzzle on screen. The puzzle scene provides it; the
// flow keeps the rules (which hint, who pays, when a video makes it free) and leaves every tile
// move to the board.
class HintBoard {
public:
    // How long the solve hint's tiles fly into their slots.
    static constexpr float kSolveFlightSeconds = 0.3f;

    virtual ~HintBoard() = default;

    // Hints help only while a puzzle is being solved (not solved, not the end of the game).
    virtual bool acceptsHint() const = 0;
    // The catalogue position of the puzzle on screen.
    virtual int hintPosition() const = 0;

    // Flies the answer tile of a random open slot into it (a player's tile there goes home
    // first, 0.2 s earlier) and runs `exposed` once it is in; nothing when no slot is open.
    virtual void exposeRandomSlot(std::function<void()> exposed) = 0;
    // Takes up to `count` random decoys off the board, those in slots too.
    virtual void removeDecoys(int count) = 0;
    // Flies every open slot's answer tile into it, at once (0.3 s).
    virtual void solveOpenSlots() = 0;

    // The puzzle is solved with help: the solved-without-hint streak ends with it.
    virtual void markHintUsed() = 0;
    // Whether every slot holds its right tile.
    virtual bool isRowRight() const = 0;
    // Judges the row as after a placement.
    virtual void judgeRow() = 0;
    // Starts the correct screen after `delay` seconds, without judging.
    virtual void startCorrectScreen(float delay) = 0;
    // Writes the board as it is now, holding the record of the hint that just changed it.
    virtual void saveBoard(const SavedGameState::Hint& hint) = 0;
    virtual void openCoinStore() = 0;
};
