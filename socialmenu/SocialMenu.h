#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/LayerColor.h"
#include "engine/base/RefPtr.h"
#include "socialmenu/FriendsTab.h"
#include "socialmenu/MessagesTab.h"
#include "socialmenu/TabFrame.h"
#include "socialmenu/TabAvatars.h"

class GameHelper;
namespace engine {
class Event;
class EventCustom;
class EventListener;
class Label;
class Layer;
class Sprite;
class Touch;
}  // namespace engine

// The social overlay the home, puzzle and help scenes carry at local z-order 1: two tabs on the
// left edge, a red badge with the number of waiting messages, and a white panel that slides in
// over a dimmed screen holding either the messages tab or the friends tab. Every list is
// rebuilt from the social store's records on each tab touch and each social event; each row
// keeps the record it shows, and its buttons act on that record. The overlay is the frame (the
// slide, the tabs, the badge, the scrolling, the log-in prompt); the two lists are its FriendsTab
// and MessagesTab, each owning its rows, buttons and avatars.
class SocialMenu : public engine::LayerColor, public TabFrame {
public:
    // The shared constants (PANEL_WIDTH, the tab ids, the Action values, ...) come from TabFrame.
    static constexpr int DIM_OPACITY = 160;
    // Avatar tag of a picture.
    static constexpr int AVATAR_SHOWN = TabAvatars::SHOWN;
    // A touch that moves farther than this (design units) scrolls the list instead of tapping.
    static constexpr float DRAG_THRESHOLD = 12;

    // A closed overlay, marked for automatic release; null when it cannot be built.
    static SocialMenu* createSocialMenu();

    ~SocialMenu() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Back key: closes the open panel unless a dialog is open or the panel is sliding.
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // A slide of the panel is running (the home scene does not quit meanwhile).
    virtual bool getSliding() const { return _sliding; }

    void show();
    void hide(AfterHide next) override;
    void loadMessages();
    void loadFriends();
    void updateNotifications();
    void clearLayer() override;
    // The button touch handler; a tap inside runs `onTap` when given, else the tag's action.
    void addEventsToBtn(engine::Node* node, std::function<void()> onTap = nullptr) override;
    void addEventsToTabs();
    void showFBConnectButtonWithMessage(const std::string& text) override;
    void showDailyCoinsDialog();

    // Listeners of the social events.
    void onNewImageDownloaded();
    void onScoredDownloaded();
    void onMessagesUpdatd();
    void showMessagesWindow();
    void showFriendsWindow();

    // For the scenes and tests.
    int getPendingCount() const { return _pendingCount; }
    bool isBusy() const { return _busy; }
    float getPanelHeight() const override { return _panelHeight; }
    float getPanelScale() const { return _panelScale; }
    engine::Layer* getContentLayer() const override { return _content; }
    engine::Action* runAction(engine::Action* action) override { return engine::LayerColor::runAction(action); }
    // Where the two tabs stick out over the screen while the panel is closed, in the overlay's
    // space (the scene's, since the scenes add the overlay at the origin): what the scene's
    // own texts keep clear of.
    engine::Rect getClosedTabsBox() const;

private:
    friend class engine::Creator;
    SocialMenu() = default;

    // What the two tabs build with (TabFrame).
    GameHelper* profile() const override { return _profile; }
    float topOffset() const override;
    engine::Layer* startContent(int tab) override;
    engine::Label* addTitle(const std::string& text, float fontSize) override;
    void lowerBadge() override;
    void holdTouchesFor(float seconds) override;

    // Whether this overlay's panel is open (or opening), as the screen state has it.
    bool isShowing() const;
    void forgetOpenPanel();
    // Closes the panel without its slide and forgets that it was open.
    void closeAtOnce();
    // Starts the panel, the tabs and the dimming moving to the open or the closed place.
    void slidePanel(bool open);
    void reloadShownList();
    void onTabTouchEnded(engine::Touch* touch, engine::Event* event);
    void onButtonTapped(engine::Node* node);
    void openSocialLogin();
    // Scrolling of the content layer.
    bool onScrollBegan(engine::Touch* touch);
    void onScrollMoved(engine::Touch* touch);
    void scrollTo(float offset);
    float maxScroll() const;

    GameHelper* _profile = nullptr;
    float _panelScale = 1;
    float _panelHeight = 0;

    engine::LayerColor* _dim = nullptr;
    engine::LayerColor* _panel = nullptr;
    engine::Sprite* _back = nullptr;
    engine::Layer* _tabLayer = nullptr;
    engine::Sprite* _messagesTab = nullptr;
    engine::Sprite* _messagesShade = nullptr;
    engine::Sprite* _friendsTab = nullptr;
    engine::Sprite* _friendsShade = nullptr;
    engine::Node* _badge = nullptr;  // a disc, widened into a pill for a long count
    float _badgeDiscWidth = 0;
    engine::Label* _badgeLabel = nullptr;
    engine::Layer* _content = nullptr;
    // The log-in prompt's button, while either tab shows the prompt.
    engine::RefPtr<engine::Node> _connectButton;

    int _pendingCount = 0;
    bool _sliding = false;
    bool _busy = false;
    // The touch being tracked moved far enough to scroll; its end taps nothing.
    bool _dragging = false;

    // The two lists the panel shows.
    FriendsTab _friendsList{*this};
    MessagesTab _messagesList{*this};

    std::vector<engine::RefPtr<engine::EventListener>> _eventListeners;
    engine::RefPtr<engine::EventListener> _scrollListener;
};
