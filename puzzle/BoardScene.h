#pragma once

#include <initializer_list>
#include <vector>

#include "engine/nodes/LayerColor.h"
#include "puzzle/BoardListener.h"
#include "puzzle/DecoyRule.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/SceneDialogs.h"
#include "puzzle/SceneHeader.h"
#include "scenes/SlideMenu.h"

class GameHelper;
class LevelHelper;

namespace engine {
class Event;
class EventListenerCustom;
class Node;
class Touch;
}  // namespace engine

// What the puzzle scene and the help scene have alike: the scene's layer ("parent") holding a
// board, the header, the sky, the social overlay and the slide menu, the dialogs both open, the
// header's taps and the Back key. A scene adds its own buttons and dialogs and judges the row
// the board reports full.
class BoardScene : public engine::LayerColor, protected BoardListener {
public:
    const PuzzleBoard& board() const { return _board; }

    void updateProgress();
    // Dialogs of the scene, created on first use with z-order 2 (the daily rewards dialog anew
    // each time, with tag 6).
    void showCoins(float ignored = 0);
    void showSettings();
    void showDailyCoins();
    // The slide menu's choice.
    void slideMenuActionCallback(SlideMenu::EventType event);
    // Replaces the scene by the home scene (slide in from the left), with the full-screen ad;
    // withSound plays the button click as well. Once: a scene on its way out stays on it.
    void goHome(bool withSound = true);

    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // A touch on a header area or a button of the scene may start a tap while input is ready
    // and no dialog is open; a tap that ends on it does what the node is for.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    explicit BoardScene(DecoyRule rule);

    // A white layer the size of the screen, on the shared profile and catalogue.
    bool initLayer();
    // The sky gradient behind the upper two thirds of the screen.
    void addBackground();
    // Key releases go to this layer's onKeyReleased for as long as it lives.
    void addKeyListener();
    void addHeader(const SceneHeader::Style& style);
    // The social overlay ("socialMenu") and the slide menu with drag allowed ("slideMenu"), both
    // at z-order 1; the menu's choices go to slideMenuActionCallback.
    void addOverlays();
    // Neither the slide menu nor the social overlay is open or moving: the Back key is the scene's.
    bool overlaysAtRest() const;
    // One swallowing touch listener each for the header's areas, its coin counter and the
    // scene's own buttons, in that order.
    void addHeaderTouchEvents(const std::vector<engine::Node*>& buttons);
    void showHeaderCoins();
    // Removes each listener still registered (of GameEvents::listen) and forgets it.
    static void removeListeners(std::initializer_list<engine::EventListenerCustom**> listeners);

    // A tap on one of the scene's own buttons (those handed to addHeaderTouchEvents).
    virtual void onButtonTapped(engine::Node* button) = 0;
    // The Back key closes the scene's own dialog when it is the open one (a DIALOG value);
    // false when it is none of them.
    virtual bool closeOwnDialog(int dialogInfo) { (void)dialogInfo; return false; }

    GameHelper* _profile = nullptr;
    LevelHelper* _catalogue = nullptr;
    PuzzleBoard _board;
    // Nodes of the screen, children of this layer (the scene graph owns them).
    SceneHeader _header;
    SceneDialogs _dialogs{this};

private:
    bool _leaving = false;
};
