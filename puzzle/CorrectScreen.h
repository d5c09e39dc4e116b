#pragma once

#include <functional>

#include "engine/base/Vec2.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

class PuzzleBoard;

// The puzzle scene's screen for a right answer: the "you are correct" banner ("correctBanner"),
// the continue button ("continue") and the reward beside its coin ("reward", "rewardCoin"), all
// children of the scene's layer and hidden until a row is right.
class CorrectScreen {
public:
    CorrectScreen(engine::Node* sceneLayer, PuzzleBoard& board) : _layer(sceneLayer), _board(board) {}

    // Adds the hidden banner, button and reward, for a reward of `coins`.
    void build(int coins);
    // After `delay`, the row's tiles hop down left to right with their shadows; the banner grows
    // above the phrase, which drops below it.
    void celebrate(float delay, engine::Label* phrase);
    // The continue button and the reward, its coin pulsing.
    void showContinue();
    // Hides the banner, the button and the reward; the coin flies onto `coinTarget`, and there
    // `landed` runs as the coin goes back under the reward, hidden.
    void collect(const engine::Vec2& coinTarget, std::function<void()> landed);

    engine::Sprite* continueButton() const { return _continueButton; }

private:
    engine::Node* _layer;
    PuzzleBoard& _board;
    engine::Label* _correctBanner = nullptr;
    engine::Sprite* _continueButton = nullptr;
    engine::Label* _rewardLabel = nullptr;
    engine::Sprite* _rewardCoin = nullptr;
};
