#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/LayerColor.h"
#include "engine/base/RefPtr.h"
#include "social/CoolDowns.h"
#include "socialmenu/FriendsTab.h"
#include "socialmenu/MessagesTab.h"
#include "socialmenu/SocialAction.h"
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
class SocialMenu : public engine::LayerColor {
public:
    // Panel width W in panel units.
    static constexpr float PANEL_WIDTH = 366;
    static constexpr int DIM_OPACITY = 160;
    // Content-layer tags: which list is on screen.
    static constexpr int MESSAGES_TAB = 0;
    static constexpr int FRIENDS_TAB = 1;
    // Avatar tags: a hidden placeholder of the messages or friends tab, or a picture.
    static constexpr int MESSAGE_PLACEHOLDER = 1;
    static constexpr int FRIEND_PLACEHOLDER = 2;
    static constexpr int AVATAR_SHOWN = TabAvatars::SHOWN;
    using Action = SocialAction;
    // The values also by their short names (SocialMenu::CLAIM_COINS), as every caller spells them.
    static constexpr Action INVITE_FRIENDS = Action::INVITE_FRIENDS;
    static constexpr Action SEND_COINS = Action::SEND_COINS;
    static constexpr Action CONNECT = Action::CONNECT;
    static constexpr Action HELP_FRIEND = Action::HELP_FRIEND;
    static constexpr Action CLAIM_COINS = Action::CLAIM_COINS;
    static constexpr Action SEND_REQUESTED_COINS = Action::SEND_REQUESTED_COINS;
    static constexpr Action REQUEST_COINS = Action::REQUEST_COINS;
    static constexpr Action SEND_TO_ALL = Action::SEND_TO_ALL;
    static constexpr Action REQUEST_FROM_ALL = Action::REQUEST_FROM_ALL;
    static constexpr Action INSTALL_APP = Action::INSTALL_APP;
    static constexpr Action CLAIM_DAILY_REWARD = Action::CLAIM_DAILY_REWARD;
    static constexpr Action VIEW_SOLUTION = Action::VIEW_SOLUTION;
    static constexpr Action INVITE_TO_PLAY = Action::INVITE_TO_PLAY;
    static constexpr int tagOf(Action action) { return static_cast<int>(action); }
    // What follows the closing of the panel (hide): nothing, or the daily-reward dialog.
    enum class AfterHide { NOTHING = 0, OPEN_DAILY_REWARDS = 6 };
    // A cool-down of sending or requesting coins lasts this many minutes.
    static constexpr int COOL_DOWN_MINUTES = CoolDowns::kMinutes;
    // At most this many rows in each tab.
    static constexpr int MAX_FRIEND_ROWS = 7;
    static constexpr int MAX_MESSAGE_ROWS = 14;
    // What either tab shows above the login button while not connected.
    static constexpr const char* LOGIN_TEXT = "Login to Facebook to Send & Receive free coins!";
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
    void hide(AfterHide next);
    void loadMessages();
    void loadFriends();
    void updateNotifications();
    void clearLayer();
    // The button touch handler; a tap inside runs `onTap` when given, else the tag's action.
    void addEventsToBtn(engine::Node* node, std::function<void()> onTap = nullptr);
    void addEventsToTabs();
    void showFBConnectButtonWithMessage(const std::string& text);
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
    float getPanelHeight() const { return _panelHeight; }
    float getPanelScale() const { return _panelScale; }
    engine::Layer* getContentLayer() const { return _content; }
    // Where the two tabs stick out over the screen while the panel is closed, in the overlay's
    // space (the scene's, since the scenes add the overlay at the origin): what the scene's
    // own texts keep clear of.
    engine::Rect getClosedTabsBox() const;

private:
    friend class engine::Creator;
    friend class FriendsTab;
    friend class MessagesTab;
    SocialMenu() = default;

    // What the two tabs build with.
    GameHelper* profile() const { return _profile; }
    float topOffset() const;
    // Clears the last list and puts up an empty content layer tagged `tab`, shading the other tab.
    engine::Layer* startContent(int tab);
    engine::Label* addTitle(const std::string& text, float fontSize);
    void lowerBadge();
    // The tabs and buttons refuse touches for that long (a claim's animation runs).
    void holdTouchesFor(float seconds);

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
