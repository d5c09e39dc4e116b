#pragma once

#include <string>

#include "engine/base/Create.h"
#include "puzzle/BoardScene.h"
#include "socialmenu/FriendPuzzleScene.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
class Label;
class Scene;
}  // namespace engine

// A friend's puzzle on the shared board, opened from an "ask" or a "solved" message. In
// SOLVE_FOR_FRIEND the player solves it (always in order, no hints, nothing saved, no reward)
// and sends the answer to the host; the scene goes home when the host confirms. In
// VIEW_FRIEND_SOLUTION the answer is shown in place with an OK button that goes home. The
// header shows the player's own level and coins; the friend's avatar and message sit above
// the puzzle.
class HelpScene : public BoardScene {
public:
    static constexpr int kSceneTag = 4;

    // A scene tagged 4 holding one HelpScene named "parent"; null when it cannot be built.
    static engine::Scene* createScene(HELP_ACTION mode, int level, const std::string& friendId,
                                      const std::string& messageId);
    static HelpScene* create(HELP_ACTION mode, int level, const std::string& friendId,
                             const std::string& messageId);

    // The puzzle layout with the question and answer rows moved below the friend's message.
    static BoardLayout layoutFor(int screenType, bool tallScreen, float width, float height);

    // Takes the friend's request, then builds the scene (init).
    bool init(HELP_ACTION mode, int level, std::string friendId, std::string messageId);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The send ("send") or OK ("ok") button, hidden until the puzzle phase ends.
    void loadSendOrOKScreen();
    // Builds the friend's puzzle; a level outside the catalogue shows the "Update" box and
    // leaves the board empty.
    void populateQuestion();
    void resetPuzzleConfig() { _board.resetBoard(); }
    // VIEW_FRIEND_SOLUTION: every answer tile straight into its slot, then the button.
    void populateAnswer();
    void solveEmojiOneByOne(Emoji* tile, int slot);
    // The end of the puzzle phase: spare tiles hidden, tiles inert, the button shown.
    void showButton();
    void checkCorrectAnswer();
    void handleButtonClick();
    void placeEmojiBack(Emoji* tile, bool animate) { _board.placeEmojiBack(tile, animate, true); }

    HELP_ACTION getMode() const { return _mode; }
    int getLevel() const { return _level; }
    const std::string& getFriendId() const { return _friendId; }
    const std::string& getMessageId() const { return _messageId; }
    engine::Sprite* getAvatar() const { return _avatar; }
    engine::Sprite* getButton() const { return _button; }

protected:
    friend class engine::Creator;
    HelpScene();
    void rowFilled() override { checkCorrectAnswer(); }
    // The send or OK button.
    void onButtonTapped(engine::Node* button) override;

    void buildQuestion();
    // The friend's message box, with the avatar beside it; returns the box.
    engine::Node* buildFriendMessage();
    // Gives the question box the height the rows leave between the friend's message and the
    // answer slots (at most its picture's), so that neither overlaps it.
    void fitQuestionBoxBelow(const engine::Node* message);
    void addEventListeners();
    void removeEventListeners();
    void onImageDownloaded();
    // Shows the avatar picture on the avatar sprite when its file is there; false if not.
    bool showAvatarPicture();
    // Whether the level names a puzzle of the catalogue.
    bool isPuzzleLevel() const;

    HELP_ACTION _mode = SOLVE_FOR_FRIEND;
    int _level = 0;
    std::string _friendId;
    std::string _messageId;

    // Nodes of the screen, children of this layer (the scene graph owns them).
    engine::Node* _questionBox = nullptr;  // nine-slice, sized to the room by fitQuestionBoxBelow
    engine::Label* _questionLabel = nullptr;
    engine::Sprite* _avatar = nullptr;
    engine::Sprite* _button = nullptr;

    // Registered while the scene is on screen.
    engine::EventListenerCustom* _coinsChangedListener = nullptr;
    engine::EventListenerCustom* _imageDownloadedListener = nullptr;
    engine::EventListenerCustom* _solvedFinishedListener = nullptr;
    engine::EventListenerCustom* _profileRestoredListener = nullptr;
};
