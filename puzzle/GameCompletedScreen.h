#pragma once

namespace engine {
class Event;
class Label;
class Node;
class Touch;
}  // namespace engine

class PuzzleBoard;

// The puzzle scene's end-of-game screen, past the last puzzle: the congratulations, the
// "beat the game" subtitle and the more-levels note, and the rate, share and tweet buttons, all
// children of the scene's layer. A button's tap counts while the board takes input and no dialog
// is open.
class GameCompletedScreen {
public:
    GameCompletedScreen(engine::Node* sceneLayer, const PuzzleBoard& board) : _layer(sceneLayer), _board(board) {}

    // Adds the texts and the buttons (once).
    void show();
    bool isShown() const { return _shown; }
    // A tap that ended on one of the buttons.
    void onClickCongratsButtons(engine::Touch* touch, engine::Event* event);

private:
    // Shrinks a text that lies beside the social overlay's tabs to the width they leave free,
    // so that no letter is covered.
    void keepClearOfTheTabs(engine::Label* label);
    void addCongratsButton(engine::Node* button);
    bool onCongratsTouchBegan(engine::Touch* touch, engine::Event* event);

    engine::Node* _layer;
    const PuzzleBoard& _board;
    bool _shown = false;
};
