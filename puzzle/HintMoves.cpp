/*
 * Moves the tiles for the three hints by driving PuzzleBoard, which holds the sprites and the
 * model. Each hint asks the model which slots or tiles qualify, then changes the model through the
 * board and starts animations that catch up with it. Input goes off when a move starts and comes
 * back by a timer as long as the animation. An expose may first wait for a player's tile to go
 * home, so it holds on to its tile and the slot is tested again before the flight.
 */
#include "puzzle/HintMoves.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/base/Random.h"
#include "puzzle/HintBoard.h"
#include "puzzle/KeypadShuffle.h"
#include "puzzle/PuzzleBoard.h"

namespace {

constexpr float kExposeAfterSendingHome = 0.2f;
constexpr float kRemoveSeconds = 0.15f;
constexpr float kSolveFlightSeconds = HintBoard::kSolveFlightSeconds;

int uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine::Random::generator());
}

}  // namespace

Emoji* HintMoves::answerTileFor(int slot) const {
    const int tile = _board.getBoard().answerTileFor(slot);
    return tile < 0 ? nullptr : _board.tileSprite(tile);
}

Emoji* HintMoves::findEmojiFromPlaced(int slot) const {
    const int tile = _board.getBoard().tileInSlot(slot);
    return tile < 0 ? nullptr : _board.tileSprite(tile);
}

void HintMoves::exposeRandomSlot(std::function<void()> exposed) {
    const std::vector<int> candidates = _board.getBoard().openSlots();
    if (candidates.empty()) return;
    const int s = candidates[uniform(0, static_cast<int>(candidates.size()) - 1)];
    // The lambda below holds it too, so the sprite outlives the 0.2 s wait even if the board lets
    // go of it.
    engine::RefPtr<Emoji> tile(answerTileFor(s));
    if (!tile) return;
    _board.setInputReady(false);

    // The answer tile may sit in some slot already: it leaves it where it is and flies from there.
    _board.takeOutOfSlot(tile.get());
    // Looked up after the tile has left its own slot. If that slot was s, no occupant is found and
    // the tile is not sent home first.
    if (Emoji* occupant = findEmojiFromPlaced(s)) {
        // No animation, so the slot is free at once, and not by the user, so input stays paused
        // for the flight to come.
        _board.placeEmojiBack(occupant, false, false);
        _board.runAfterOnThisBoard(kExposeAfterSendingHome, [this, tile, s, exposed = std::move(exposed)] {
            exposeEmoji(tile.get(), s, exposed);
        });
    } else {
        exposeEmoji(tile.get(), s, exposed);
    }
}

void HintMoves::exposeEmoji(Emoji* tile, int slot, const std::function<void()>& exposed) {
    // The slot may have been taken meanwhile (another hint): then this one has nothing to do.
    if (_board.flyIntoSlot(tile, slot, true)) exposed();
}

std::vector<engine::RefPtr<Emoji>> HintMoves::findIncorrectEmojis() const {
    std::vector<engine::RefPtr<Emoji>> tiles = _board.getKeypadTiles();
    // Shuffles a copy; the board's own keypad order must keep matching its model.
    shuffleKeypad(tiles);
    const BoardModel& model = _board.getBoard();
    auto isAnswer = [&model](const engine::RefPtr<Emoji>& tile) { return model.isAnswerPicture(tile->getId()); };
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(), isAnswer), tiles.end());
    return tiles;
}

// With 11 decoys on the keypad and a count of 12, the loop stops after 11.
void HintMoves::removeDecoys(int count) {
    std::vector<engine::RefPtr<Emoji>> candidates = findIncorrectEmojis();
    // A long answer leaves fewer decoys than the draw asks for: then every decoy goes.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const auto pick = candidates.begin() + uniform(0, static_cast<int>(candidates.size()) - 1);
        engine::RefPtr<Emoji> tile = *pick;
        candidates.erase(pick);
        removeIncorrectEmoji(tile.get());
    }
}

void HintMoves::removeIncorrectEmoji(Emoji* tile) {
    // dropTile gives up the board's reference while the shrinking still has to run.
    engine::RefPtr<Emoji> hold(tile);
    _board.setInputReady(false);
    tile->stopAllActions();
    tile->runAction(engine::Sequence::create(
        {engine::EaseBounceOut::create(engine::ScaleTo::create(kRemoveSeconds, 0)), engine::RemoveSelf::create()}));
    _board.runAfter(kRemoveSeconds, [this] { _board.setInputReady(true); });
    if (const int slot = _board.dropTile(tile); slot >= 0) {
        _board.stillShadow(slot)->runAction(engine::ScaleTo::create(kRemoveSeconds, 0));
    }
}

void HintMoves::solveOpenSlots() {
    const std::vector<int> open = _board.getBoard().openSlots();
    // The open slots are emptied before any is filled. With the answer tiles of slots 0 and 1
    // swapped, both are home again before either is placed.
    for (int s : open) {
        if (Emoji* occupant = findEmojiFromPlaced(s)) _board.placeEmojiBack(occupant, false, true);
    }
    for (int s : open) {
        if (Emoji* tile = answerTileFor(s)) solveEmojiOneByOne(tile, s);
    }
    _board.runAfter(kSolveFlightSeconds, [this] { _board.setInputReady(true); });
}

void HintMoves::solveEmojiOneByOne(Emoji* tile, int slot) {
    if (!_board.putInSlot(tile, slot, true)) return;
    _board.setInputReady(false);
    tile->runAction(engine::Spawn::create(
        {engine::JumpTo::create(kSolveFlightSeconds, _board.getBoard().slots()[slot].centre, 100, 1),
         engine::ScaleTo::create(kSolveFlightSeconds, _board.slotTileScale())}));
    // After 0.2 s of delay and 0.1 s of growing, the shadow is full size 0.3 s after take-off.
    _board.stillShadow(slot)->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.1f, 1)}));
}
