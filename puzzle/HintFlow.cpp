/*
 * Carries a hint from the player's choice to the changed board. The hints menu leads to the
 * payment dialog, and from there payWithCoins, or onFreeHint after a video, calls expose, remove
 * or solve with a paid flag that decides whether coins are taken. Remove and solve finish in one
 * go, while expose hands the board a callback and finishes in tileExposed. The three meet in
 * hintDone, which charges only once the board has been told to make its move. Settings
 * transactions hold a hint's changes together until their scope ends.
 */
#include "puzzle/HintFlow.h"

#include <random>

#include "dialogs/OpenDialog.h"
#include "engine/nodes/Node.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "puzzle/HintBoard.h"
#include "profile/BoardHints.h"
#include "screen/Sounds.h"

namespace {

constexpr int kDialogZOrder = 2;
constexpr float kCoinStoreDelay = 0.15f;
// How many decoys the remove hint draws.
constexpr int kFewestRemoved = 8;
// Both ends can be drawn, since uniform_int_distribution includes them: 8, 9, 10, 11 or 12.
constexpr int kMostRemoved = 12;

struct HintRecord {
    const char* achievement;
    const char* sound;
};

HintRecord recordOf(HintChoose::Type type) {
    switch (type) {
        case HintChoose::TYPE_EXPOSE: return {"Exposed", "Kivo_Power_ExposeLetter"};
        case HintChoose::TYPE_REMOVE: return {"Removed", "Kivo_Power_RemoveLetters"};
        default: return {"I_give_up", "Kivo_Power_SolveQuestion"};
    }
}

GameHelper* profile() { return GameHelper::sharedGame(); }

// The record a board changed by this hint holds: what the settings must count with it.
SavedGameState::Hint boardHint(HintChoose::Type type, bool paid) {
    // A solve does not come through here, because solve() saves no board, so whatever is not an
    // expose can count as Remove.
    const auto kind = type == HintChoose::TYPE_EXPOSE ? SavedGameState::Hint::Kind::Expose
                                                      : SavedGameState::Hint::Kind::Remove;
    // A free hint is recorded with price 0, so the saved board carries no charge for it.
    return BoardHints::begin(kind, paid ? HintChoose::priceOf(type) : 0);
}

}  // namespace

void HintFlow::showHints() {
    if (!_hintsDialog) {
        _hintsDialog = Hints::createDialog();
        // The pointer stays null after a failed creation, so the next call tries again.
        if (!_hintsDialog) return;
        _hintsDialog->registerCallback([this](Hints::EventType event) { onHintsChoice(event); });
        _hintsDialog->setName("hintsDialog");
        _layer->addChild(_hintsDialog, kDialogZOrder);
    }
    _hintsDialog->show();
}

void HintFlow::onHintsChoice(Hints::EventType event) {
    switch (event) {
        case Hints::HINT_GET_COINS: _board.openCoinStore(); return;
        case Hints::HINT_EXPOSE: showHintChoose(HintChoose::TYPE_EXPOSE); break;
        case Hints::HINT_REMOVE: showHintChoose(HintChoose::TYPE_REMOVE); break;
        case Hints::HINT_SOLVE: showHintChoose(HintChoose::TYPE_SOLVE); break;
        default: break;
    }
    PCTrackEvent("Hint Used");
}

void HintFlow::showHintChoose(HintChoose::Type type) {
    if (!_hintChooseDialog) {
        _hintChooseDialog = HintChoose::createDialog();
        if (!_hintChooseDialog) return;
        _hintChooseDialog->callback = [this](HintChoose::Type chosen) { payWithCoins(chosen); };
        _hintChooseDialog->setName("hintChooseDialog");
        _layer->addChild(_hintChooseDialog, kDialogZOrder);
    }
    // The free-video rule is asked again at each showing, because the dialog is reused and the
    // answer can change in between.
    _hintChooseDialog->show(type, profile()->isFreeVideoHintEnabled(HintChoose::placementOf(type)));
}

void HintFlow::payWithCoins(HintChoose::Type type) {
    if (profile()->getCoins() < HintChoose::priceOf(type)) {
        OpenDialog::deliverLater(_layer, kCoinStoreDelay, [this] { _board.openCoinStore(); });
        return;
    }
    // No coins leave here. hintDone takes them once the hint goes through, so a hint the board
    // does not accept costs nothing.
    switch (type) {
        case HintChoose::TYPE_EXPOSE: expose(true); break;
        case HintChoose::TYPE_REMOVE: remove(true); break;
        case HintChoose::TYPE_SOLVE: solve(true); break;
    }
}

void HintFlow::onFreeHint(const std::string& placement) {
    // A reward that arrives once the puzzle is solved has nothing left to help with.
    if (!_board.acceptsHint()) return;
    // Keeps the solve and the counter reset below in one scope. An expose may finish after this
    // scope has ended, so tileExposed opens a transaction of its own.
    engine::Settings::Transaction hint;
    if (placement == HintChoose::placementOf(HintChoose::TYPE_EXPOSE)) {
        expose(false);
    } else if (placement == HintChoose::placementOf(HintChoose::TYPE_REMOVE)) {
        remove(false);
    } else if (placement == HintChoose::placementOf(HintChoose::TYPE_SOLVE)) {
        solve(false);
        profile()->resetSolvedPuzzlesCountForFreeSolveHint();
    }
}

void HintFlow::expose(bool paid) {
    // Nothing is charged yet: the charge waits for the callback, so if that never runs the coins
    // stay as they are.
    if (_board.acceptsHint()) _board.exposeRandomSlot([this, paid] { tileExposed(paid); });
}

// The board with the tile in is written at once, before the commit of the coins at the end of
// this scope. A tile that completes the row leaves no board to keep: the charge and the solve
// are then one commit.
void HintFlow::tileExposed(bool paid) {
    engine::Settings::Transaction hint;
    // Goes before the save and the judging, so the hint is marked and charged by the time either
    // runs.
    hintDone(HintChoose::TYPE_EXPOSE, paid);
    if (!paid) profile()->setAdUsedToExposeLetter(_board.hintPosition());
    if (!_board.isRowRight()) _board.saveBoard(boardHint(HintChoose::TYPE_EXPOSE, paid));
    _board.judgeRow();
}

void HintFlow::remove(bool paid) {
    if (!_board.acceptsHint()) return;
    engine::Settings::Transaction hint;
    _board.removeDecoys(std::uniform_int_distribution<int>(kFewestRemoved, kMostRemoved)(engine::Random::generator()));
    hintDone(HintChoose::TYPE_REMOVE, paid);
    profile()->setLastLetterRemovedPos(_board.hintPosition());
    _board.saveBoard(boardHint(HintChoose::TYPE_REMOVE, paid));
}

// The charge, the position and the reward are one commit.
void HintFlow::solve(bool paid) {
    if (!_board.acceptsHint()) return;
    engine::Settings::Transaction hint;
    // The flight starts first, and the correct screen is given the flight's own duration below.
    _board.solveOpenSlots();
    hintDone(HintChoose::TYPE_SOLVE, paid);
    _board.startCorrectScreen(HintBoard::kSolveFlightSeconds);
}

void HintFlow::hintDone(HintChoose::Type type, bool paid) {
    const HintRecord record = recordOf(type);
    PCCompleteAchievement(record.achievement);
    _board.markHintUsed();
    Sounds::play(record.sound);
    if (paid) profile()->addCoins(-HintChoose::priceOf(type), true);
}

bool HintFlow::closeForBack(int dialogInfo) {
    switch (dialogInfo) {
        // True even if the dialog was never created: the value belongs to this class, so the
        // caller need not look further.
        case DIALOG_HINTS:
            if (_hintsDialog) _hintsDialog->hide(Hints::HINT_CLOSE);
            return true;
        case DIALOG_HINT_CHOOSE:
            if (_hintChooseDialog) _hintChooseDialog->hide(HintChoose::CHOOSE_CLOSE);
            return true;
        default:
            return false;
    }
}
