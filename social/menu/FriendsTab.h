#pragma once

#include <string>
#include <vector>

#include "social/Score.h"

class SocialMenu;

namespace engine {
class Label;
}  // namespace engine

// The friends tab of the social overlay: the invite button, sending and requesting coins to one
// friend or to all under the 24-hour cool-downs, and inviting the friends who do not play. It
// builds its rows into the overlay's content layer and keeps the friends it lists.
class FriendsTab {
public:
    explicit FriendsTab(SocialMenu& frame) : _frame(frame) {}

    // Rebuilds the content layer with the tab (the login button while not connected).
    void load();
    // The tab's nodes are gone (the content layer was cleared).
    void clear();
    void sendToAll();
    void requestFromAll();

private:
    // The avatar and name of row `index`; returns the row's baseline.
    float addPersonRow(int index, const std::string& id, const std::string& name);

    SocialMenu& _frame;
    engine::Label* _friendsIntro = nullptr;
    // The friends who play listed in the tab, in order.
    std::vector<Score> _listedFriends;
};
