#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "social/Score.h"
#include "socialmenu/SocialAction.h"
#include "socialmenu/TabAvatars.h"

class TabFrame;

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

// The friends tab of the social overlay: the invite button, sending and requesting coins to one
// friend or to all under the 24-hour cool-downs, and inviting the friends who do not play. It
// builds its rows into the overlay's content layer and keeps their buttons, their avatars and the
// friends it lists until the layer is cleared.
class FriendsTab {
public:
    explicit FriendsTab(TabFrame& frame);

    // Rebuilds the content layer with the tab (the login button while not connected).
    void load();
    // The tab's nodes are gone (the content layer was cleared).
    void clear();
    // Fills in the avatars whose picture has arrived.
    void showArrivedPictures() { _avatars.showArrivedPictures(); }

    // The cool-down rule (CoolDowns::isOver) for that key.
    static bool canRequest(const std::string& key, int minutes);

private:
    // The buttons for all listed friends, each under its own and the friend's cool-downs.
    void sendToAll();
    void requestFromAll();
    // The avatar and name of row `index`; returns the row's baseline.
    float addPersonRow(int index, const std::string& id, const std::string& name);
    // A button of the tab at `at`, tagged with `action` and named `name`; a tap runs `onTap`.
    engine::Sprite* addButton(engine::Sprite* button, const engine::Vec2& at, SocialAction action, const std::string& name,
                              std::function<void()> onTap);
    // A friend's coin button: yellow while the cool-down under `key` is over, grey while it runs;
    // a tap makes `hostCall` only while it is over, and clicks either way.
    void addCoolDownButton(const engine::Vec2& at, SocialAction action, const std::string& id, const std::string& key,
                           const std::string& caption, std::function<void()> hostCall);

    TabFrame& _frame;
    engine::Label* _friendsIntro = nullptr;
    // The friends who play listed in the tab, in order.
    std::vector<Score> _listedFriends;
    std::vector<engine::RefPtr<engine::Node>> _buttons;
    TabAvatars _avatars;
};
