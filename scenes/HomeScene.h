#pragma once

#include <vector>

#include "engine/base/Create.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/LayerColor.h"

class Coins;
class GameHelper;
class SocialMenu;
namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class Node;
class Scene;
class Sprite;
class WebView;
}  // namespace engine

// The title screen: play, the maker's more-apps page, the coin store, the achievements
// screen, sharing and the sound switch, with the social overlay on top. On the first entry of
// a run with a daily reward to claim it opens the daily-reward dialog by itself. The Back key
// closes what is open, else quits. The layer is named "parent"; buttons are named "play",
// "more_apps", "coins", "trophy", "share" and "sound", the sound label "sound_label".
class HomeScene : public engine::LayerColor {
public:
    static constexpr int kSceneTag = 1;

    static engine::Scene* createScene();
    static HomeScene* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    void showMoreApps();
    // The coin store, created on first use (local z-order 2) and kept.
    void showCoins();

    // Units every button row moves up on a tall screen: (H - 1184) / 3, else 0.
    float rowOffset() const { return _rowOffset; }
    engine::WebView* moreAppsView() const { return _moreAppsView; }

protected:
    friend class engine::Creator;
    HomeScene() = default;

private:
    engine::Sprite* addLargeButton(const char* name, float y, const char* textKey);
    engine::Sprite* addSmallButton(const char* name, const char* frame, float x, const char* textKey);
    void onButton(engine::Node* button);
    void toggleSound();
    // The row of the trophy, share and sound buttons.
    float smallRowY() const { return 0.1f * _height + _rowOffset; }

    float _width = 0;
    float _height = 0;
    float _rowOffset = 0;
    GameHelper* _profile = nullptr;
    engine::Sprite* _playButton = nullptr;
    engine::Sprite* _moreAppsButton = nullptr;
    engine::Sprite* _coinButton = nullptr;
    engine::Sprite* _shareButton = nullptr;
    engine::Sprite* _trophyButton = nullptr;
    engine::Sprite* _soundButton = nullptr;
    engine::Label* _soundLabel = nullptr;
    Coins* _coinStore = nullptr;  // children of this layer
    SocialMenu* _socialMenu = nullptr;
    engine::WebView* _moreAppsView = nullptr;  // a child, kept while the scene lives
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // on the sound button
};
