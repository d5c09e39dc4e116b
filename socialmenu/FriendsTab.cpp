/*
 * Fills the overlay's friends tab and carries out its coin and invite actions. load asks the frame
 * for a content layer, adds the general buttons, then lists the people from the score file
 * followed by invitable friends, under one common row limit. The players it lists are remembered
 * in _listedFriends, from which the two "all" actions build their id lists. Cool-downs are checked
 * twice: on building, for a button's colour, and again on the tap, for whether the host is called.
 * clear has to run between two builds, since load only appends to its lists.
 */
#include "socialmenu/FriendsTab.h"

#include <algorithm>

#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "host/HostCalls.h"
#include "screen/Sounds.h"
#include "social/CoolDowns.h"
#include "socialmenu/ShortName.h"
#include "socialmenu/SocialMenuNodes.h"
#include "socialmenu/TabFrame.h"
#include "social/SyncHelper.h"

using engine::Vec2;

namespace {

const char* const kIntroText = "Pictoria is more fun with friends. Invite them now!";
const char* const kIntroWithFriendsText = "Invite, Send and Request coins from friends below.";
const char* const kNoFriendsText = "Inviting friends will allow you to send & receive free coins! Invite friends now!";
const engine::Color3B kAllowedYellow(249, 203, 3);
const engine::Color3B kAllowedRed(230, 30, 30);
const engine::Color3B kBlockedGrey(128, 128, 128);
constexpr float kRowSpacing = 112;
constexpr float kNameSize = 26;
constexpr float kNameLeft = 130;
// Room for a name from its left edge to a margin inside the panel's right edge.
constexpr float kNameRoom = TabFrame::PANEL_WIDTH - kNameLeft - 10;
constexpr int kCoinsPerSend = 10;

// The caption is a child of the button, so its position is in the button's own coordinates and it
// moves and goes with it.
void addCaption(engine::Sprite* button, const std::string& text, float size, const engine::Color3B& color) {
    engine::Label* caption = socialui::label(text, size, color, Vec2(0.5f, 0.65f));
    caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(caption);
}

}  // namespace

FriendsTab::FriendsTab(TabFrame& frame) : _frame(frame), _avatars(TabFrame::FRIEND_PLACEHOLDER) {}

// Forgets the tab's nodes and the listed friends. If it were skipped before another load,
// _listedFriends would hold people twice and the joined ids would repeat them.
void FriendsTab::clear() {
    _friendsIntro = nullptr;
    _listedFriends.clear();
    _buttons.clear();
    _avatars.clear();
}

// Serves sending as well as requesting; which of them is meant depends on the key alone.
bool FriendsTab::canRequest(const std::string& key, int minutes) { return CoolDowns::isOver(key, minutes); }

void FriendsTab::load() {
    engine::Layer* content = _frame.startContent(TabFrame::FRIENDS_TAB);
    _frame.addTitle("YOUR FRIENDS", 30);
    // Without a connection the tab ends here with the login button, and no friends are listed.
    if (!PCIsFBConnected()) {
        _frame.showFBConnectButtonWithMessage(TabFrame::LOGIN_TEXT);
        return;
    }
    const float W = TabFrame::PANEL_WIDTH;
    const float H = _frame.getPanelHeight();
    const float N = _frame.topOffset();

    _friendsIntro = socialui::label(kIntroText, 20, engine::Color3B::black(), Vec2(0.5f, 0.5f), 0.925f * W,
                                    engine::TextAlignment::Center);
    _friendsIntro->setPosition(0.5f * W, H - 130 - N);
    content->addChild(_friendsIntro);

    engine::Sprite* invite = addButton(socialui::frameSprite("invite-friends.png"), Vec2(0.5f * W, H - 210 - N),
                                       TabFrame::INVITE_FRIENDS, "", [] { PCInviteFB(); });
    addCaption(invite, "Invite Friend", 30, engine::Color3B::black());

    // The colour is fixed when the tab is built. A cool-down that ends while the tab stays open
    // does not recolour the button, but its tap works, because sendToAll and requestFromAll check
    // the key anew.
    const auto allColour = [](const char* key) {
        return canRequest(key, TabFrame::COOL_DOWN_MINUTES) ? kAllowedRed : kBlockedGrey;
    };
    addCaption(addButton(socialui::tintedFrameSprite("sendtoall.png", allColour(CoolDowns::kSendAllKey)),
                         Vec2(0.225f * W, H - 280 - N), TabFrame::SEND_TO_ALL, "", [this] { sendToAll(); }),
               "Send to All", 17, engine::Color3B::white());
    addCaption(addButton(socialui::tintedFrameSprite("requestall.png", allColour(CoolDowns::kRequestAllKey)),
                         Vec2(0.675f * W, H - 280 - N), TabFrame::REQUEST_FROM_ALL, "", [this] { requestFromAll(); }),
               "Request from All", 17, engine::Color3B::white());

    SyncHelper* store = sharedSyncHelper();
    // Without a stored score file the tab ends after the general buttons, and the invitable
    // friends are not listed either.
    if (!store->scores().exists()) return;
    const std::string ownId = engine::Settings::getInstance()->getString("fbId");
    const std::vector<Score>& scores = store->scores().records();

    int rows = 0;
    if (scores.empty()) {
        engine::Label* none = socialui::label(kNoFriendsText, 20, engine::Color3B::black(), Vec2(0.5f, 0.5f),
                                              0.925f * W, engine::TextAlignment::Center);
        none->setPosition(0.5f * W, H - 500 - N);
        content->addChild(none);
    } else {
        _friendsIntro->setString(kIntroWithFriendsText);
        for (const Score& person : scores) {
            if (rows == TabFrame::MAX_FRIEND_ROWS) break;
            // The score list can contain the player's own entry. It is passed over before the row
            // number advances, so it leaves no gap and uses up none of the row limit.
            if (person.id == ownId) continue;
            const float y = addPersonRow(rows++, person.id, person.name);
            _listedFriends.push_back(person);
            // The tap functions outlive this loop and capture their own copy of the id, so they do
            // not depend on the stored list staying unchanged.
            const std::string id = person.id;
            addCoolDownButton(Vec2(180, y - 18), TabFrame::SEND_COINS, id, CoolDowns::sendKeyFor(id), "Send Coins",
                              [id] { PCSendCoins(id.c_str(), kCoinsPerSend); });
            addCoolDownButton(Vec2(290, y - 18), TabFrame::REQUEST_COINS, id, CoolDowns::requestKeyFor(id),
                              "Request Coins", [id] { PCRequestCoins(id.c_str()); });
        }
    }
    // Both lists share the limit: invitable friends get only the rows the players left over. They
    // are not added to _listedFriends, so the "all" actions pass them by.
    if (rows == TabFrame::MAX_FRIEND_ROWS || !store->friends().exists()) return;
    for (const Friend& person : store->friends().records()) {
        if (rows == TabFrame::MAX_FRIEND_ROWS) break;
        const float y = addPersonRow(rows++, person.id, person.name);
        const std::string id = person.id;
        engine::Sprite* button = addButton(socialui::frameSprite("invite-to-play.png"), Vec2(205, y - 18),
                                           TabFrame::INVITE_TO_PLAY, id, [id] {
                                               PCInviteFriend(id.c_str());
                                               Sounds::play("Kivo_ButtonClick");
                                           });
        addCaption(button, "Invite to Play", 14, engine::Color3B::white());
    }
}

// Needs the content layer from startContent. The name holds the friend's id for a button that
// belongs to one person and is empty for the general ones.
engine::Sprite* FriendsTab::addButton(engine::Sprite* button, const Vec2& at, SocialAction action, const std::string& name,
                                      std::function<void()> onTap) {
    button->setPosition(at);
    button->setTag(TabFrame::tagOf(action));
    button->setName(name);
    _frame.getContentLayer()->addChild(button);
    _buttons.emplace_back(button);
    _frame.addEventsToBtn(button, std::move(onTap));
    return button;
}

void FriendsTab::addCoolDownButton(const Vec2& at, SocialAction action, const std::string& id, const std::string& key,
                                   const std::string& caption, std::function<void()> hostCall) {
    // Decides only the look. The tap function asks again, so a button drawn grey works once its
    // time is up, and one drawn yellow does nothing if a cool-down has begun since. The sound
    // plays in both cases.
    const bool allowed = canRequest(key, TabFrame::COOL_DOWN_MINUTES);
    engine::Sprite* button = addButton(socialui::tintedFrameSprite("send-coins.png", allowed ? kAllowedYellow : kBlockedGrey),
                                       at, action, id, [key, hostCall = std::move(hostCall)] {
                                           if (canRequest(key, TabFrame::COOL_DOWN_MINUTES)) hostCall();
                                           Sounds::play("Kivo_ButtonClick");
                                       });
    addCaption(button, caption, 12, allowed ? engine::Color3B::black() : engine::Color3B::white());
}

float FriendsTab::addPersonRow(int index, const std::string& id, const std::string& name) {
    engine::Layer* content = _frame.getContentLayer();
    // Rows run downwards from a fixed height. With a panel height of 1134 and no top offset, row 0
    // is at 759 and row 7 at 1134 - 375 - 784 = -25, below the panel's edge, where it is reached
    // by scrolling.
    const float y = _frame.getPanelHeight() - 375 - kRowSpacing * index - _frame.topOffset();
    engine::Sprite* frame = socialui::tintedFrameSprite("avatar-frame.png", engine::Color3B(204, 204, 204));
    frame->setPosition(70, y);
    frame->setScale(1.06f);
    content->addChild(frame, 1);
    engine::Sprite* avatar = _avatars.createFor(id);
    avatar->setScale(engine::Director::getInstance()->getContentScaleFactor() * 0.75f);
    avatar->setPosition(70, y);
    // Below the frame, which has order 1, so that the ring covers the picture's edge.
    content->addChild(avatar, 0);
    // The name is measured at the same font size as the label below uses; if the two differed, a
    // name that passed the measurement could still run past the panel's edge.
    const std::string shown = ShortName::cutToWidth(
        name, 13, 13, kNameRoom, [](const std::string& text) { return socialui::textWidth(text, kNameSize); });
    engine::Label* nameLabel = socialui::label(shown, kNameSize, engine::Color3B::black(), Vec2(0, 0.5f));
    nameLabel->setPosition(kNameLeft, y + 22);
    content->addChild(nameLabel);
    return y;
}

namespace {

// The ids of the listed friends whose own cool-down under `keyFor` is over, joined by ":".
std::string idsWhoseCoolDownIsOver(const std::vector<Score>& friends, std::string (*keyFor)(const std::string&)) {
    // With friends 11, 12 and 13, of whom 12 is still cooling down, the result is "11:13". The
    // separator is added only once something precedes it. If nobody qualifies the string stays
    // empty, and the callers then leave the host alone.
    std::string ids;
    for (const Score& person : friends) {
        if (!CoolDowns::isOver(keyFor(person.id))) continue;
        if (!ids.empty()) ids += ':';
        ids += person.id;
    }
    return ids;
}

}  // namespace

void FriendsTab::sendToAll() {
    // Two cool-downs apply: the common key blocks the whole action, and then each friend's own key
    // drops those who were sent coins singly a short while ago. Only people with a row in the tab
    // are considered.
    if (!canRequest(CoolDowns::kSendAllKey, TabFrame::COOL_DOWN_MINUTES)) return;
    const std::string ids = idsWhoseCoolDownIsOver(_listedFriends, &CoolDowns::sendKeyFor);
    if (!ids.empty()) PCSendCoins(ids.c_str(), kCoinsPerSend);
}

void FriendsTab::requestFromAll() {
    // While the common cool-down runs the tap ends here, without a sound. Past it the sound plays
    // even when no friend is left to ask.
    if (!canRequest(CoolDowns::kRequestAllKey, TabFrame::COOL_DOWN_MINUTES)) return;
    const std::string ids = idsWhoseCoolDownIsOver(_listedFriends, &CoolDowns::requestKeyFor);
    if (!ids.empty()) PCRequestCoins(ids.c_str());
    Sounds::play("Kivo_ButtonClick");
}
