#pragma once

#include "scenes/SlideMenu.h"

class Coins;
class Settings;

namespace engine {
class Node;
}  // namespace engine

// The dialogs the puzzle and help scenes open alike: the coin store and the settings (created on
// first use and kept), the daily rewards (anew each time, tag 6) and the data settings, all
// children of the scene's layer at z-order 2; and the Back key closing whichever of them is open.
class SceneDialogs {
public:
    explicit SceneDialogs(engine::Node* sceneLayer) : _layer(sceneLayer) {}

    void showCoins();
    void showSettings();
    void showDailyRewards();
    // The slide menu's choices that open one of these dialogs; other choices are ignored.
    void onSlideMenuChoice(SlideMenu::EventType event);
    // Closes the open dialog (a DIALOG value) when it is one of these; false when it is not.
    bool closeForBack(int dialogInfo);

private:
    engine::Node* _layer;
    Coins* _coinsDialog = nullptr;
    Settings* _settingsDialog = nullptr;
};
