#pragma once

#include <string>

#include "dialogs/HintChoose.h"
#include "dialogs/Hints.h"
#include "engine/base/Create.h"
#include "puzzle/HintBoard.h"
#include "puzzle/HintFlow.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/SceneDialogs.h"
#include "puzzle/SceneHeader.h"

class Rate;

namespace engine {
class EventCustom;
class EventListenerCustom;
class Label;
class Node;
class Scene;
}  // namespace engine

class GameHelper;
class LevelHelper;

// The main puzzle scene: the header with the coin counter and the level progress, the phrase,
// the ask-friends and use-a-hint buttons, and the board. A right answer pays the reward,
// advances the position and waits for continue; a half-built board is saved when the scene
// leaves and restored when the same puzzle is shown again.
class GameScene : public PuzzleBoard, private HintBoard {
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
    // Pays the reward, advances the position (with its sync and achievements) and keeps the
    // streak: everything a right answer earns, at the moment it is found right.
    void commitSolvedPuzzle();
    void handleContinueClick();
    void showGameCompletedDialog();
    // In place of a puzzle whose level file could not be read: the question box says so.
    void showPuzzleNotLoaded();
    void showParticleAnimation();
    void showRateApp();

    // The board for the position, to "savedgamestate.plist" in the writable folder; nothing is
    // written while the correct screen or the end-of-game screen is up.
    bool saveGameState(int pos);
    // Rebuilds the keypad from the file when it was saved for this position in this format
    // and fits the puzzle on screen; false (and nothing built) otherwise.
    bool restoreGameState(int pos);

    // Hints (paid with coins, or free after a video), carried out by the scene's HintFlow.
    void showHints();
    // The hints menu's choice.
    void performHintActionCallback(Hints::EventType event);
    // The payment question for one hint, with the video offered when the free-hint rule allows it.
    void showHintChoose(HintChoose::Type type);
    // The player pays with coins; too few opens the coin store 0.15 s later.
    void performHintChooseActionCallback(HintChoose::Type type);
    void onClickExpose(bool paid);
    void onClickRemove(bool paid);
    void onClickSolve(bool paid);
    // The expose hint's tile flies into its slot, and the hint is paid.
    void exposeEmoji(Emoji* tile, int slot, bool paid);
    // The keypad tiles that are not part of the answer, shuffled.
    std::vector<engine::RefPtr<Emoji>> findIncorrectEmojis();
    void removeIncorrectEmoji(Emoji* tile);
    void solveEmojiOneByOne(Emoji* tile, int slot);
    // The tile whose placed position is the slot, or null.
    Emoji* findEmojiFromPlaced(int slot) const;

    // Dialogs of the scene, created on first use with z-order 2 (the daily rewards dialog anew
    // each time, with tag 6).
    void showCoins(float ignored);
    void showSettings();
    void showDailyCoins();
    // The slide menu's choice.
    void slideMenuActionCallback(SlideMenu::EventType event);
    // Back to the home scene, with the full-screen ad.
    void goHome();
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void coinsChangedCallback();
    void goingBackgroundCallback();
    // The host restored a profile ahead of the device: the counter shows its coins, and a
    // puzzle being solved makes way for the one at the restored position.
    void profileRestoredCallback();
    // Shows the catalogue's puzzle when the catalogue has moved away from one being solved (a
    // restored profile); a solved puzzle and the end of the game stay.
    void followCataloguePosition();

    int getCurrentPos() const { return _currentPos; }
    bool isAwaitingContinue() const { return _awaitingContinue; }
    bool isCompletedShown() const { return _completedShown; }
    bool isHintUsed() const { return _hintUsed; }

protected:
    friend class engine::Creator;
    GameScene();
    int boardPosition() const override { return _currentPos; }
    bool isAnswerOrdered() const override;
    bool tileTouchAllowed() const override { return !_awaitingContinue; }

    // Touch handling of the header areas, the coin counter, the two buttons and the continue
    // button (one swallowing listener each, registered on entering).
    void addHeaderTouchEvents();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void addCongratsButton(engine::Node* button);
    // Shrinks an end-of-game text that lies beside the social overlay's tabs to the width
    // they leave free, so that no letter is covered.
    void keepClearOfTheTabs(engine::Label* label);
    bool onCongratsTouchBegan(engine::Touch* touch, engine::Event* event);
    void onClickCongratsButtons(engine::Touch* touch, engine::Event* event);

    void buildQuestionAndButtons();
    // The scene's own listeners on entering: the coin and background events (kept until
    // leaving) and the free-hint event (kept for the scene's life).
    void addSceneEventListeners();
    void removeSceneEventListeners();
    // What the header, the coin counter and the two buttons do when tapped.
    void onHeaderTapped(engine::Node* node);
    // The first keypad tile of the answer picture of the slot that no hint has placed, or null.
    Emoji* answerTileFor(int slot) const;
    // The puzzle on screen has been solved and paid: the catalogue has moved past it.
    bool isPuzzlePaid() const;
    // Hints help only while a puzzle is being solved.
    bool canUseHint() const { return !_completedShown && _board.slotCount() > 0 && !isPuzzlePaid(); }

    // The board as the hint flow sees it.
    bool acceptsHint() const override { return canUseHint(); }
    int hintPosition() const override { return _currentPos; }
    void exposeRandomSlot(bool paid) override;
    void removeDecoys(int count) override;
    void solveOpenSlots() override;
    void markHintUsed() override { _hintUsed = true; }
    bool isRowRight() const override { return _board.isRowRight(); }
    void judgeRow() override { checkCorrectAnswer(); }
    void startCorrectScreen(float delay) override { showYouAreCorrect(delay); }
    void saveBoard(const SavedGameState::Hint& hint) override {
        _boardHint = hint;
        saveGameState(_currentPos);
    }
    void openCoinStore() override { showCoins(0); }

    GameHelper* _profile = nullptr;
    LevelHelper* _catalogue = nullptr;

    int _currentPos = 0;
    bool _awaitingContinue = false;
    bool _completedShown = false;
    bool _hintUsed = false;
    SavedGameState::Hint _boardHint;  // the last hint that changed this puzzle's board
    int _solvedStreak = 0;
    int _puzzleReward = 1;

    // Nodes of the screen, children of this layer (the scene graph owns them).
    SceneHeader _header;
    engine::Sprite* _questionBox = nullptr;
    engine::Label* _questionLabel = nullptr;
    engine::Sprite* _askFriendsButton = nullptr;
    engine::Sprite* _useHintButton = nullptr;
    engine::Label* _correctBanner = nullptr;
    engine::Sprite* _continueButton = nullptr;
    engine::Label* _rewardLabel = nullptr;
    engine::Sprite* _rewardCoin = nullptr;

    // Dialogs, created on first use and added with z-order 2.
    Rate* _rateDialog = nullptr;
    SceneDialogs _dialogs{this};
    HintFlow _hints{this, *this};

    // Registered while the scene is on screen.
    engine::EventListenerCustom* _coinsChangedListener = nullptr;
    engine::EventListenerCustom* _goingBackgroundListener = nullptr;
    engine::EventListenerCustom* _profileRestoredListener = nullptr;
    bool _freeHintListenerAdded = false;
};
