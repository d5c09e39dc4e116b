#pragma once

#include <string>

#include "puzzle/PuzzleBoard.h"

namespace engine {
class Label;
class Node;
class ProgressBar;
class Scene;
}  // namespace engine

class GameHelper;
class LevelHelper;

// The main puzzle scene: the header with the coin counter and the level progress, the phrase,
// the ask-friends and use-a-hint buttons, and the board. A right answer pays the reward,
// advances the position and waits for continue; a half-built board is saved when the scene
// leaves and restored when the same puzzle is shown again.
class GameScene : public PuzzleBoard {
public:
    static constexpr int kSceneTag = 2;

    // A scene tagged 2 holding one GameScene named "parent".
    static engine::Scene* createScene();
    static GameScene* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows the puzzle at the catalogue's position, or the end-of-game screen after the last.
    void populateQuestion();
    void resetPuzzleConfig();
    void updateProgress();
    void loadYouAreCorrectScreen();

    void checkCorrectAnswer() override;
    void showYouAreCorrect(float delay);
    void showYouAreIncorrect(float ignored);
    void showContinueButton();
    void handleContinueClick();
    void showGameCompletedDialog();
    void showParticleAnimation();
    void showRateApp();

    // The board for the position, to "savedgamestate.plist" in the writable folder; nothing is
    // written while the correct screen or the end-of-game screen is up.
    bool saveGameState(int pos);
    // Rebuilds the keypad from the file when it was saved for this position in this format
    // and fits the puzzle on screen; false (and nothing built) otherwise.
    bool restoreGameState(int pos);

    int getCurrentPos() const { return currentPos; }
    bool isAwaitingContinue() const { return awaitingContinue; }
    bool isCompletedShown() const { return completedShown; }
    bool isHintUsed() const { return hintUsed; }

protected:
    GameScene();
    int boardPosition() const override { return currentPos; }
    bool tileTouchAllowed() const override { return !awaitingContinue; }

    // Touch handling of the header areas, the coin counter, the two buttons and the continue
    // button (one swallowing listener each, registered on entering).
    void addHeaderTouchEvents();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void addCongratsButton(engine::Node* button);
    bool onCongratsTouchBegan(engine::Touch* touch, engine::Event* event);
    void onClickCongratsButtons(engine::Touch* touch, engine::Event* event);

    void buildHeader();
    void buildQuestionAndButtons();

    GameHelper* profile = nullptr;
    LevelHelper* catalogue = nullptr;

    int currentPos = 0;
    bool awaitingContinue = false;
    bool completedShown = false;
    bool hintUsed = false;
    int solvedStreak = 0;
    int puzzleReward = 1;

    // Nodes of the screen, children of this layer (the scene graph owns them).
    engine::Node* leftHeaderArea = nullptr;
    engine::Node* rightHeaderArea = nullptr;
    engine::Sprite* coinCounterBackground = nullptr;
    engine::Label* coinCounterLabel = nullptr;
    engine::ProgressBar* progressBar = nullptr;
    float progressBarStartX = 0;
    engine::Label* levelNumberLabel = nullptr;
    engine::Sprite* questionBox = nullptr;
    engine::Label* questionLabel = nullptr;
    engine::Sprite* askFriendsButton = nullptr;
    engine::Sprite* useHintButton = nullptr;
    engine::Label* correctBanner = nullptr;
    engine::Sprite* continueButton = nullptr;
    engine::Label* rewardLabel = nullptr;
    engine::Sprite* rewardCoin = nullptr;

    // Dialogs, created on first use and added with z-order 2.
    engine::Node* hintsDialog = nullptr;
    engine::Node* hintChooseDialog = nullptr;
    engine::Node* coinsDialog = nullptr;
    engine::Node* settingsDialog = nullptr;
    engine::Node* rateDialog = nullptr;
};
