#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/HintChoose.h"
#include "dialogs/Hints.h"
#include "engine/base/Create.h"
#include "puzzle/BoardScene.h"
#include "puzzle/CorrectScreen.h"
#include "puzzle/GameCompletedScreen.h"
#include "puzzle/HintBoard.h"
#include "puzzle/HintFlow.h"
#include "puzzle/HintMoves.h"
#include "puzzle/QuestionRow.h"

class Rate;

namespace engine {
class Event;
class EventListenerCustom;
class Node;
class Scene;
class Touch;
}  // namespace engine

// The main puzzle scene: the header with the coin counter and the level progress, the phrase,
// the ask-friends and use-a-hint buttons, and the board. A right answer pays the reward,
// advances the position and waits for continue; a half-built board is saved when the scene
// leaves and restored when the same puzzle is shown again. The scene keeps that flow; the
// phrase row, the correct screen, the end-of-game screen, the hints and their tile moves are
// parts of their own (QuestionRow, CorrectScreen, GameCompletedScreen, HintFlow, HintMoves).
class GameScene : public BoardScene, private HintBoard {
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
    void loadYouAreCorrectScreen();

    void checkCorrectAnswer();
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
    // The expose hint's tile flies into its slot, and the hint is paid. These five are the
    // scene's HintMoves.
    void exposeEmoji(Emoji* tile, int slot, bool paid);
    // The keypad tiles that are not part of the answer, shuffled.
    std::vector<engine::RefPtr<Emoji>> findIncorrectEmojis() const;
    void removeIncorrectEmoji(Emoji* tile);
    void solveEmojiOneByOne(Emoji* tile, int slot);
    // The tile whose placed position is the slot, or null.
    Emoji* findEmojiFromPlaced(int slot) const;

    // The end-of-game screen's buttons.
    void onClickCongratsButtons(engine::Touch* touch, engine::Event* event);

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
    bool isCompletedShown() const { return _completed.isShown(); }
    bool isHintUsed() const { return _hintUsed; }

protected:
    friend class engine::Creator;
    GameScene();
    bool isAnswerOrdered() const;
    void rowFilled() override { checkCorrectAnswer(); }
    // Waiting for continue: the tiles take no touch meanwhile.
    void awaitContinue(bool waiting);

    // The ask-friends and use-a-hint buttons and the continue button.
    void onButtonTapped(engine::Node* button) override;
    bool closeOwnDialog(int dialogInfo) override;

    // The scene's own listeners on entering: the coin and background events (kept until
    // leaving) and the free-hint event (kept for the scene's life).
    void addSceneEventListeners();
    void removeSceneEventListeners();
    // The puzzle on screen has been solved and paid: the catalogue has moved past it.
    bool isPuzzlePaid() const;
    // Hints help only while a puzzle is being solved.
    bool canUseHint() const {
        return !_completed.isShown() && _board.getBoard().slotCount() > 0 && !isPuzzlePaid();
    }

    // The board as the hint flow sees it.
    bool acceptsHint() const override { return canUseHint(); }
    int hintPosition() const override { return _currentPos; }
    void exposeRandomSlot(std::function<void()> exposed) override { _moves.exposeRandomSlot(std::move(exposed)); }
    void removeDecoys(int count) override { _moves.removeDecoys(count); }
    void solveOpenSlots() override { _moves.solveOpenSlots(); }
    void markHintUsed() override { _hintUsed = true; }
    bool isRowRight() const override { return _board.getBoard().isRowRight(); }
    void judgeRow() override { checkCorrectAnswer(); }
    void startCorrectScreen(float delay) override { showYouAreCorrect(delay); }
    void saveBoard(const SavedGameState::Hint& hint) override {
        _boardHint = hint;
        saveGameState(_currentPos);
    }
    void openCoinStore() override { showCoins(0); }

    int _currentPos = 0;
    bool _awaitingContinue = false;
    bool _hintUsed = false;
    SavedGameState::Hint _boardHint;  // the last hint that changed this puzzle's board
    int _solvedStreak = 0;
    int _puzzleReward = 1;

    // Nodes of the screen, children of this layer (the scene graph owns them).
    QuestionRow _question;

    // Dialogs, created on first use and added with z-order 2.
    Rate* _rateDialog = nullptr;
    HintFlow _hints{this, *this};
    HintMoves _moves{_board};
    CorrectScreen _correct{this, _board};
    GameCompletedScreen _completed{this, _board};

    // Registered while the scene is on screen.
    engine::EventListenerCustom* _coinsChangedListener = nullptr;
    engine::EventListenerCustom* _goingBackgroundListener = nullptr;
    engine::EventListenerCustom* _profileRestoredListener = nullptr;
    bool _freeHintListenerAdded = false;
};
