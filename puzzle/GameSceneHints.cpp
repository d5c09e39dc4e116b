// The hint actions of the puzzle scene: the hints menu, the payment question, and expose,
// remove and solve, paid with coins or free after a video.
#include <algorithm>
#include <random>

#include "catalogue/LevelHelper.h"
#include "dialogs/Coins.h"
#include "dialogs/HintChoose.h"
#include "dialogs/Hints.h"
#include "dialogs/OpenDialog.h"
#include "engine/Actions.h"
#include "engine/EaseBounceOut.h"
#include "engine/EventCustom.h"
#include "engine/Random.h"
#include "engine/RemoveSelf.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "puzzle/GameScene.h"
#include "puzzle/KeypadShuffle.h"

namespace {

constexpr float kCoinStoreDelay = 0.15f;
// Gives the tile sent home from the chosen slot a head start before the exposed tile flies in.
constexpr float kExposeAfterSendingHome = 0.2f;
constexpr float kRemoveSeconds = 0.15f;
// The tile's flight, the return of input and the start of the correct screen all use this one
// value, so they stay in step when it changes.
constexpr float kSolveFlightSeconds = 0.3f;

// Both ends are included, so picking an index needs size - 1 as the high end, and the list must
// not be empty: low may not exceed high.
int uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine::Random::generator());
}

}  // namespace

void GameScene::showHints() {
    // Built on the first call and reused after that; if creation fails the pointer stays null, and
    // the next tap tries again.
    if (!hintsDialog) {
        hintsDialog = Hints::createDialog();
        if (!hintsDialog) return;
        hintsDialog->registerCallback([this](Hints::EventType event) { performHintActionCallback(event); });
        hintsDialog->setName("hintsDialog");
        addChild(hintsDialog, 2);
    }
    hintsDialog->show();
}

// The hint events are handed on unchanged as HintChoose types, so the three values must match
// between the two enums. The coin choice returns before the event is tracked.
void GameScene::performHintActionCallback(int event) {
    if (event == Hints::HINT_GET_COINS) {
        showCoins(0);
        return;
    }
    if (event == Hints::HINT_EXPOSE || event == Hints::HINT_REMOVE || event == Hints::HINT_SOLVE) {
        showHintChoose(event);
    }
    PCTrackEvent("Hint Used");
}

void GameScene::showHintChoose(int type) {
    if (!hintChooseDialog) {
        hintChooseDialog = HintChoose::createDialog();
        if (!hintChooseDialog) return;
        hintChooseDialog->callback = [this](HintChoose::Type chosen) { performHintChooseActionCallback(chosen); };
        hintChooseDialog->setName("hintChooseDialog");
        addChild(hintChooseDialog, 2);
    }
    // The range test relies on the types being consecutive from expose to solve. It also comes
    // first in the next condition, so an unknown type never reaches placementOf and is shown
    // without the free offer.
    const bool known = type >= HintChoose::TYPE_EXPOSE && type <= HintChoose::TYPE_SOLVE;
    const bool free = known && profile->isFreeVideoHintEnabled(HintChoose::placementOf(type));
    hintChooseDialog->show(static_cast<HintChoose::Type>(type), free);
}

void GameScene::performHintChooseActionCallback(int type) {
    if (type < HintChoose::TYPE_EXPOSE || type > HintChoose::TYPE_SOLVE) return;
    // Only a check: a balance equal to the price is enough, and the coins are taken later by the
    // hint itself once it has acted.
    if (profile->getCoins() < HintChoose::priceOf(type)) {
        OpenDialog::deliverLater(this, kCoinStoreDelay, [this] { showCoins(0); });
        return;
    }
    switch (type) {
        case HintChoose::TYPE_EXPOSE: onClickExpose(true); break;
        case HintChoose::TYPE_REMOVE: onClickRemove(true); break;
        default: onClickSolve(true); break;
    }
}

// The event's data is the placement text of the hint whose video was watched. It is matched
// against the same placementOf texts, and the hint then runs with paid false, so no coins are
// taken.
void GameScene::onFreeHintByAd(engine::EventCustom* event) {
    const char* data = static_cast<const char*>(event->getUserData());
    // A reward that arrives once the puzzle is solved has nothing left to help with.
    if (!data || !canUseHint()) return;
    const std::string placement = data;
    if (placement == HintChoose::placementOf(HintChoose::TYPE_EXPOSE)) {
        onClickExpose(false);
        profile->setAdUsedToExposeLetter(currentPos);
    } else if (placement == HintChoose::placementOf(HintChoose::TYPE_REMOVE)) {
        onClickRemove(false);
    } else if (placement == HintChoose::placementOf(HintChoose::TYPE_SOLVE)) {
        onClickSolve(false);
        profile->resetSolvedPuzzlesCountForFreeSolveHint();
    }
}

// The board answers with a tile index, negative when there is none; this turns it into the sprite,
// or null.
Emoji* GameScene::answerTileFor(int slot) const {
    const int tile = board.answerTileFor(slot);
    return tile < 0 ? nullptr : tileSprite(tile);
}

Emoji* GameScene::findEmojiFromPlaced(int slot) const {
    const int tile = board.tileInSlot(slot);
    return tile < 0 ? nullptr : tileSprite(tile);
}

void GameScene::onClickExpose(bool paid) {
    if (!canUseHint()) return;
    // An open slot is not necessarily empty: it may hold a tile, which is why the occupant is
    // looked up below.
    const std::vector<int> candidates = board.openSlots();
    if (candidates.empty()) return;
    const int s = candidates[uniform(0, static_cast<int>(candidates.size()) - 1)];
    // The reference is captured by the delayed call too, keeping the tile alive until it flies.
    engine::RefPtr<Emoji> tile(answerTileFor(s));
    if (!tile) return;
    inputReady = false;

    // The answer tile may sit in some slot already: it leaves it where it is and flies from there.
    takeOutOfSlot(tile.get());
    if (Emoji* occupant = findEmojiFromPlaced(s)) {
        placeEmojiBack(occupant, false, false);
        runAfterOnThisBoard(kExposeAfterSendingHome, [this, tile, s, paid] { exposeEmoji(tile.get(), s, paid); });
    } else {
        exposeEmoji(tile.get(), s, paid);
    }
}

// Payment comes only after the tile has got its slot, so a hint that finds the slot taken costs
// nothing. The row is judged last, since this tile may have completed it.
void GameScene::exposeEmoji(Emoji* tile, int slot, bool paid) {
    // The slot may have been taken meanwhile (another hint): then this one has nothing to do.
    if (!flyIntoSlot(tile, slot, true)) return;
    PCCompleteAchievement("Exposed");
    hintUsed = true;
    profile->playSound("Kivo_Power_ExposeLetter");
    if (paid) profile->addCoins(-HintChoose::priceOf(HintChoose::TYPE_EXPOSE), true);
    checkCorrectAnswer();
}

std::vector<engine::RefPtr<Emoji>> GameScene::findIncorrectEmojis() {
    // A copy, so shuffling and erasing here leave the keypad's own list as it was.
    std::vector<engine::RefPtr<Emoji>> tiles = keypadTiles;
    shuffleKeypad(tiles);
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(),
                               [this](const engine::RefPtr<Emoji>& tile) { return board.isAnswerPicture(tile->getId()); }),
                tiles.end());
    return tiles;
}

void GameScene::onClickRemove(bool paid) {
    if (!canUseHint()) return;
    // From 8 to 12 decoys, both included: a draw of 10 with 6 decoys left removes those 6 and
    // stops.
    const int k = uniform(8, 12);
    std::vector<engine::RefPtr<Emoji>> candidates = findIncorrectEmojis();
    // A long answer leaves fewer decoys than the draw asks for: then every decoy goes.
    for (int i = 0; i < k && !candidates.empty(); ++i) {
        const auto pick = candidates.begin() + uniform(0, static_cast<int>(candidates.size()) - 1);
        // Copied out before the erase, which drops the list's reference and invalidates the
        // iterator.
        engine::RefPtr<Emoji> tile = *pick;
        candidates.erase(pick);
        removeIncorrectEmoji(tile.get());
    }
    PCCompleteAchievement("Removed");
    hintUsed = true;
    profile->playSound("Kivo_Power_RemoveLetters");
    if (paid) profile->addCoins(-HintChoose::priceOf(HintChoose::TYPE_REMOVE), true);
    profile->setLastLetterRemovedPos(currentPos);
    // Saved after the tiles are gone, so that a restored board does not bring the decoys back.
    saveGameState(currentPos);
}

void GameScene::removeIncorrectEmoji(Emoji* tile) {
    // Holds the tile until the end of this method, whatever references dropTile lets go.
    engine::RefPtr<Emoji> hold(tile);
    inputReady = false;
    tile->stopAllActions();
    tile->runAction(engine::Sequence::create(
        {engine::EaseBounceOut::create(engine::ScaleTo::create(kRemoveSeconds, 0)), engine::RemoveSelf::create()}));
    runAfter(kRemoveSeconds, [this] { inputReady = true; });
    // A decoy may be sitting in a slot; dropTile then returns that slot, and its shadow shrinks
    // along with the tile.
    if (const int slot = dropTile(tile); slot >= 0) {
        stillShadow(slot)->runAction(engine::ScaleTo::create(kRemoveSeconds, 0));
    }
}

void GameScene::onClickSolve(bool paid) {
    if (!canUseHint()) return;
    const std::vector<int> open = board.openSlots();
    // All open slots are emptied before the first is filled, because the tile one slot needs may
    // be sitting in another. With the tiles of slots 0 and 1 swapped, both go home first and then
    // each flies to its own slot.
    for (int s : open) {
        if (Emoji* occupant = findEmojiFromPlaced(s)) placeEmojiBack(occupant, false, true);
    }
    for (int s : open) {
        if (Emoji* tile = answerTileFor(s)) solveEmojiOneByOne(tile, s);
    }
    runAfter(kSolveFlightSeconds, [this] { inputReady = true; });
    PCCompleteAchievement("I_give_up");
    hintUsed = true;
    profile->playSound("Kivo_Power_SolveQuestion");
    if (paid) profile->addCoins(-HintChoose::priceOf(HintChoose::TYPE_SOLVE), true);
    // The row is not judged here: the correct screen is started directly, delayed by the length of
    // the flight.
    showYouAreCorrect(kSolveFlightSeconds);
}

void GameScene::solveEmojiOneByOne(Emoji* tile, int slot) {
    // The board records the tile in its slot before the animation starts; if it refuses, nothing
    // moves.
    if (!putInSlot(tile, slot, true)) return;
    inputReady = false;
    tile->runAction(engine::Spawn::create({engine::JumpTo::create(kSolveFlightSeconds, board.slots()[slot].centre, 100, 1),
                                           engine::ScaleTo::create(kSolveFlightSeconds, slotTileScale())}));
    // The shadow waits 0.2 s and grows for 0.1 s, reaching full size as the 0.3 s flight lands.
    stillShadow(slot)->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.1f, 1)}));
}
