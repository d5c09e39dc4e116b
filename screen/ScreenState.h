#pragma once

#include <cstdint>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

// Which dialog is open; the puzzle and help scenes and the social overlay ignore touches on
// their own nodes while it is not DIALOG_NONE.
enum DIALOG {
    DIALOG_NONE = 0,
    DIALOG_HINTS = 1,
    DIALOG_COINS = 2,
    DIALOG_SETTINGS = 3,
    DIALOG_RATE = 4,
    DIALOG_FBLOGIN = 5,
    DIALOG_DAILY_REWARDS = 6,
    DIALOG_HINT_CHOOSE = 7,
    DIALOG_DATA_SETTINGS = 8,
};

// The screen's aspect class, chosen at launch. 2 is the tallest class, 3 the one below it.
enum SCREENTYPE {
    SCREEN_854 = 0,
    SCREEN_960 = 1,
    SCREEN_1136 = 2,
    SCREEN_1048 = 3,
};

// What the screen shows beyond its nodes and how it is shaped: which dialog is open, which
// social overlay has its panel open, the screen class and the tall flag. Nothing of it is
// stored. Each value has one writer: the open dialog OpenDialog, the open overlay the overlay
// itself (SocialMenu), the shape the application frame at launch, from the frame size (or
// whoever builds a state of a given shape). A scene that starts clears what another scene left (sceneStarted), and a
// dialog or an overlay that leaves its scene takes its value with it, so no value outlives
// its screen. Main thread only.
//
// The application frame holds the state the game runs on and hands it to the scenes
// (use); code running without a frame (a test building one scene) gets a default one of
// class SCREEN_1048, not tall.
class ScreenState {
public:
    explicit ScreenState(SCREENTYPE screenClass = SCREEN_1048, bool tallScreen = false);
    // Hands itself back if it is the one in use.
    ~ScreenState();
    ScreenState(const ScreenState&) = delete;
    ScreenState& operator=(const ScreenState&) = delete;

    // The state the scenes use: the one handed over last, else the default.
    static ScreenState& current();
    // Makes `state` the one the scenes use (null: the default again).
    static void use(ScreenState* state);

    DIALOG openDialog() const { return _dialog; }
    // Whether an overlay, or this one, has its panel open (or opening).
    bool isOverlayShowing() const { return _overlay != nullptr; }
    bool isOverlayShowing(const engine::Node* overlay) const { return overlay && _overlay == overlay; }
    SCREENTYPE screenClass() const { return _screenClass; }
    // Aspect 1.85 or more: the scenes move their rows down.
    bool isTallScreen() const { return _tallScreen; }

    // `scene` starts: an open dialog or overlay that is not part of it is a leftover and is
    // cleared.
    void sceneStarted(const engine::Node* scene);

private:
    friend class AppDelegate;
    friend class OpenDialog;
    friend class SocialMenu;

    // OpenDialog's: the dialog on screen, from its show until it goes.
    engine::RefPtr<engine::Node> _dialogNode;
    DIALOG _dialog = DIALOG_NONE;
    uint64_t _shows = 0;  // every show, of any dialog or page
    // SocialMenu's: the overlay whose panel is open, only compared.
    const engine::Node* _overlay = nullptr;
    // The application frame's.
    SCREENTYPE _screenClass;
    bool _tallScreen;

    void forgetDialog();
};
