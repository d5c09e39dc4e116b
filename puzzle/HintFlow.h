#pragma once

#include <string>

#include "dialogs/HintChoose.h"
#include "dialogs/Hints.h"

class HintBoard;

namespace engine {
class Node;
}  // namespace engine

// The hints of the puzzle scene from the player's choice to the changed board: the hints menu,
// the payment question, paying with coins, the free hint after a video, and what every hint
// earns and costs (achievement, sound, coins, the keys of the free-video rule). The board moves
// are the board's (HintBoard). Both dialogs are created on first use as children of the scene's
// layer at z-order 2 and kept for the scene's life.
class HintFlow {
public:
    HintFlow(engine::Node* sceneLayer, HintBoard& board) : _layer(sceneLayer), _board(board) {}

    void showHints();
    // The hints menu's choice: a hint asks how to pay, the coin button opens the store; every
    // choice but the store is tracked as "Hint Used" (closing the menu too).
    void onHintsChoice(Hints::EventType event);
    // The payment question for one hint, with the video offered when the free-video rule allows.
    void showHintChoose(HintChoose::Type type);
    // The player pays with coins; too few opens the coin store 0.15 s later.
    void payWithCoins(HintChoose::Type type);
    // The host's reward for a watched video of a placement; ignored once the puzzle is solved.
    void onFreeHint(const std::string& placement);

    void expose(bool paid);
    void remove(bool paid);
    void solve(bool paid);
    // The board has flown an exposed tile into its slot.
    void tileExposed(bool paid);

    // Closes the open dialog (a DIALOG value) when it is one of these two; false when it is not.
    bool closeForBack(int dialogInfo);

private:
    void hintDone(HintChoose::Type type, bool paid);

    engine::Node* _layer;
    HintBoard& _board;
    Hints* _hintsDialog = nullptr;
    HintChoose* _hintChooseDialog = nullptr;
};
