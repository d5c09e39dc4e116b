#pragma once

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "puzzle/Emoji.h"

class PuzzleBoard;

// The tile moves of the puzzle scene's hints on its board: an answer tile exposed in a random
// open slot, decoys taken off, the open slots solved at once. Input pauses while tiles move.
class HintMoves {
public:
    explicit HintMoves(PuzzleBoard& board) : _board(board) {}

    // Flies the answer tile of a random open slot into it (a player's tile there goes home
    // first, 0.2 s earlier) and runs `exposed` once it is in; nothing when no slot is open.
    void exposeRandomSlot(std::function<void()> exposed);
    // The exposed tile flies into its slot; `exposed` runs unless the slot was taken meanwhile.
    void exposeEmoji(Emoji* tile, int slot, const std::function<void()>& exposed);
    // Takes up to `count` random decoys off the board, those in slots too.
    void removeDecoys(int count);
    // The keypad tiles that are not part of the answer, shuffled.
    std::vector<engine::RefPtr<Emoji>> findIncorrectEmojis() const;
    void removeIncorrectEmoji(Emoji* tile);
    // Flies every open slot's answer tile into it, at once.
    void solveOpenSlots();
    void solveEmojiOneByOne(Emoji* tile, int slot);
    // The tile whose placed position is the slot, or null.
    Emoji* findEmojiFromPlaced(int slot) const;

private:
    // The first keypad tile of the answer picture of the slot that no hint has placed, or null.
    Emoji* answerTileFor(int slot) const;

    PuzzleBoard& _board;
};
