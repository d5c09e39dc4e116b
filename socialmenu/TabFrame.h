#pragma once

#include <functional>
#include <string>

#include "social/CoolDowns.h"
#include "socialmenu/SocialAction.h"

class GameHelper;
namespace engine {
class Action;
class Label;
class Layer;
class Node;
}  // namespace engine

// What a tab of the social overlay may ask of the frame it lists in (the overlay's panel, content
// layer, badge and buttons), and the constants the frame and its tabs share. The tabs see only
// this, so the overlay can hold them without their seeing it.
class TabFrame {
public:
    // Panel width W in panel units.
    static constexpr float PANEL_WIDTH = 366;
    // Content-layer tags: which list is on screen.
    static constexpr int MESSAGES_TAB = 0;
    static constexpr int FRIENDS_TAB = 1;
    // Avatar tags: a hidden placeholder of the messages or friends tab.
    static constexpr int MESSAGE_PLACEHOLDER = 1;
    static constexpr int FRIEND_PLACEHOLDER = 2;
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

    virtual GameHelper* profile() const = 0;
    // How much lower the content starts on a tall screen.
    virtual float topOffset() const = 0;
    virtual float getPanelHeight() const = 0;
    virtual engine::Layer* getContentLayer() const = 0;
    // Clears the last list and puts up an empty content layer tagged `tab`, shading the other tab.
    virtual engine::Layer* startContent(int tab) = 0;
    virtual void clearLayer() = 0;
    virtual engine::Label* addTitle(const std::string& text, float fontSize) = 0;
    virtual void showFBConnectButtonWithMessage(const std::string& text) = 0;
    // The button touch handler; a tap inside runs `onTap` when given, else the tag's action.
    virtual void addEventsToBtn(engine::Node* node, std::function<void()> onTap = nullptr) = 0;
    virtual void lowerBadge() = 0;
    // The tabs and buttons refuse touches for that long (a claim's animation runs).
    virtual void holdTouchesFor(float seconds) = 0;
    virtual void hide(AfterHide next) = 0;
    // Runs `action` on the frame, which outlives the tab's rows.
    virtual engine::Action* runAction(engine::Action* action) = 0;

protected:
    ~TabFrame() = default;
};
