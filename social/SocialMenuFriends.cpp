// The friends tab of the social overlay: inviting, and sending and requesting coins under the
// 24-hour cool-downs.

#include <algorithm>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "social/AvatarFiles.h"
#include "social/ShortName.h"
#include "social/SocialMenu.h"
#include "social/SocialMenuNodes.h"
#include "social/SyncHelper.h"

using engine::Vec2;

namespace {

// The settings under these two keys hold the minute from which the cool-down of the "all" buttons
// counts; canRequest reads them, and 0 or a missing key means that none is running.
const char* const kSendAllKey = "timer_send_coins_all";
const char* const kRequestAllKey = "timer_request_coins_all";
const char* const kLoginText = "Login to Facebook to Send & Receive free coins!";
const char* const kIntroText = "Pictoria is more fun with friends. Invite them now!";
const char* const kIntroWithFriendsText = "Invite, Send and Request coins from friends below.";
const char* const kNoFriendsText = "Inviting friends will allow you to send & receive free coins! Invite friends now!";
const engine::Color3B kAllowedYellow(249, 203, 3);
const engine::Color3B kAllowedRed(230, 30, 30);
const engine::Color3B kBlockedGrey(128, 128, 128);
constexpr float kRowSpacing = 112;

}  // namespace

// True when no minute is stored under the key or at least `minutes` have passed since it. With
// 1000 stored and a wait of 1440, minute 2439 is still blocked and minute 2440 is allowed.
bool SocialMenu::canRequest(const std::string& key, int minutes) const {
    const int stored = engine::Settings::getInstance()->getInt(key, 0);
    return stored == 0 || SyncHelper::currentMinute() - stored >= minutes;
}

// Builds the tab from the top down: title, intro, the three general buttons, then the people.
// Entries of the scores file come first, with send and request buttons; entries of the friends
// file fill the places left, with an invite button. Both lists share the limit MAX_FRIEND_ROWS.
void SocialMenu::loadFriends() {
    startContent(FRIENDS_TAB);
    addTitle("YOUR FRIENDS", 30);
    if (!PCIsFBConnected()) {
        showFBConnectButtonWithMessage(kLoginText);
        return;
    }
    const float W = PANEL_WIDTH;
    const float H = panelHeight_;
    const float N = topOffset();

    friendsIntro_ = socialui::label(kIntroText, 20, engine::Color3B::black(), Vec2(0.5f, 0.5f), 0.925f * W,
                                    engine::TextAlignment::Center);
    friendsIntro_->setPosition(0.5f * W, H - 130 - N);
    content_->addChild(friendsIntro_);

    // The tag tells onFriendsButton which action to take and the name carries the friend's id. The
    // entry in tabButtons_ is what the "all" actions later search for friends, so a button added
    // without this helper would be missed by them.
    auto addButton = [this](engine::Sprite* button, float x, float y, int tag, const std::string& id) {
        button->setPosition(x, y);
        button->setTag(tag);
        button->setName(id);
        content_->addChild(button);
        tabButtons_.emplace_back(button);
        addEventsToBtn(button);
        return button;
    };
    // The caption is a child of the button, so its position is measured within the button.
    auto addCaption = [](engine::Sprite* button, const std::string& text, float size, const engine::Color3B& color) {
        engine::Label* caption = socialui::label(text, size, color, Vec2(0.5f, 0.65f));
        caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(caption);
    };

    engine::Sprite* invite = addButton(socialui::frameSprite("invite-friends.png"), 0.5f * W, H - 210 - N,
                                       INVITE_FRIENDS, "");
    addCaption(invite, "Invite Friend", 30, engine::Color3B::black());

    // Decides the colour only. The press is checked again in onFriendsButton, because the
    // cool-down can end or start while the tab stays open.
    const auto allColour = [this](const char* key) {
        return canRequest(key, COOL_DOWN_MINUTES) ? kAllowedRed : kBlockedGrey;
    };
    addCaption(addButton(socialui::tintedFrameSprite("sendtoall.png", allColour(kSendAllKey)), 0.225f * W,
                         H - 280 - N, SEND_TO_ALL, ""),
               "Send to All", 17, engine::Color3B::white());
    addCaption(addButton(socialui::tintedFrameSprite("requestall.png", allColour(kRequestAllKey)), 0.675f * W,
                         H - 280 - N, REQUEST_FROM_ALL, ""),
               "Request from All", 17, engine::Color3B::white());

    const StoredList scoresFile = SyncHelper::scoresFile();
    // Without a scores file the tab ends with the general buttons; the invite rows further down
    // are not built either.
    if (!scoresFile.exists()) return;
    const std::string ownId = engine::Settings::getInstance()->getString("fbId");
    const engine::ValueVector scores = scoresFile.read();

    // Draws the frame, picture and name of one person and returns the id and height, so that the
    // caller can place buttons on the same row. Rows are 112 apart, so index 2 lies 224 below
    // index 0.
    auto addPersonRow = [this](int index, const engine::ValueMap& person) {
        const float y = panelHeight_ - 375 - kRowSpacing * index - topOffset();
        const std::string id = person.count("fbId") ? person.at("fbId").asString() : "";
        engine::Sprite* frame = socialui::tintedFrameSprite("avatar-frame.png", engine::Color3B(204, 204, 204));
        frame->setPosition(70, y);
        frame->setScale(1.06f);
        // The higher order puts the frame in front of the picture, which is added with order 0.
        content_->addChild(frame, 1);
        engine::Sprite* avatar = createAvatar(AvatarFiles::pathFor(id), FRIEND_PLACEHOLDER);
        avatar->setScale(engine::Director::getInstance()->getContentScaleFactor() * 0.75f);
        avatar->setPosition(70, y);
        content_->addChild(avatar, 0);
        const std::string name = person.count("name") ? person.at("name").asString() : "";
        engine::Label* nameLabel =
            socialui::label(ShortName::cut(name, 13, 13), 26, engine::Color3B::black(), Vec2(0, 0.5f));
        nameLabel->setPosition(130, y + 22);
        content_->addChild(nameLabel);
        return std::make_pair(id, y);
    };

    int rows = 0;
    if (scores.empty()) {
        engine::Label* none = socialui::label(kNoFriendsText, 20, engine::Color3B::black(), Vec2(0.5f, 0.5f),
                                              0.925f * W, engine::TextAlignment::Center);
        none->setPosition(0.5f * W, H - 500 - N);
        content_->addChild(none);
    } else {
        friendsIntro_->setString(kIntroWithFriendsText);
        for (const engine::Value& entry : scores) {
            if (rows == MAX_FRIEND_ROWS) break;
            // Entries skipped here and below do not raise `rows`, so they leave no gap and use up
            // no place.
            if (entry.getType() != engine::Value::Type::Map) continue;
            const engine::ValueMap& person = entry.asValueMap();
            if (person.count("fbId") && person.at("fbId").asString() == ownId) continue;
            // The index is taken before the increment, so `rows` is afterwards the number of rows
            // drawn.
            const auto [id, y] = addPersonRow(rows++, person);
            // The two buttons differ only in place, tag, caption and the function that names their
            // setting, which gives each friend separate cool-downs for sending and requesting.
            for (const auto& [x, tag, text, keyFor] :
                 {std::make_tuple(180.0f, SEND_COINS, "Send Coins", &SyncHelper::sendCoinsKeyFor),
                  std::make_tuple(290.0f, REQUEST_COINS, "Request Coins", &SyncHelper::requestCoinsKeyFor)}) {
                const bool allowed = canRequest(keyFor(id), COOL_DOWN_MINUTES);
                engine::Sprite* button =
                    addButton(socialui::tintedFrameSprite("send-coins.png", allowed ? kAllowedYellow : kBlockedGrey),
                              x, y - 18, tag, id);
                addCaption(button, text, 12, allowed ? engine::Color3B::black() : engine::Color3B::white());
            }
        }
    }
    // With the places used up, the friends file need not be read.
    if (rows == MAX_FRIEND_ROWS) return;

    const StoredList friendsFile = SyncHelper::friendsFile();
    if (!friendsFile.exists()) return;
    for (const engine::Value& entry : friendsFile.read()) {
        if (rows == MAX_FRIEND_ROWS) break;
        if (entry.getType() != engine::Value::Type::Map) continue;
        // The count runs on from the players above: after 3 of them the first invite row has index
        // 3 and lies 336 below the first row.
        const auto [id, y] = addPersonRow(rows++, entry.asValueMap());
        engine::Sprite* button = addButton(socialui::frameSprite("invite-to-play.png"), 205, y - 18, INVITE_TO_PLAY, id);
        addCaption(button, "Invite to Play", 14, engine::Color3B::white());
    }
}

// Carries out the press according to the button's tag. The name is a friend's id on the row
// buttons and empty on the three general ones. Cool-downs are only checked here; this method does
// not write their settings.
void SocialMenu::onFriendsButton(engine::Node* node) {
    const std::string& id = node->getName();
    // The ids of the listed friends whose own cool-down of that kind is over, joined by ":".
    const auto allowedIds = [this](int tag, std::string (*keyFor)(const std::string&)) {
        std::string ids;
        for (const auto& button : tabButtons_) {
            // The tag keeps one button for each listed friend, as a row holds both a send and a
            // request button. With "11" and "22" allowed the result is "11:22"; with "11" still
            // waiting it is "22".
            if (button->getTag() != tag || !canRequest(keyFor(button->getName()), COOL_DOWN_MINUTES)) continue;
            ids += (ids.empty() ? "" : ":") + button->getName();
        }
        return ids;
    };
    switch (node->getTag()) {
        case INVITE_FRIENDS:
            PCInviteFB();
            break;
        case SEND_COINS:
            // Checked at the moment of the press, since the button's colour shows only the state
            // from when the tab was built.
            if (canRequest(SyncHelper::sendCoinsKeyFor(id), COOL_DOWN_MINUTES)) PCSendCoins(id.c_str(), 10);
            profile_->playSound("Kivo_ButtonClick");
            break;
        case REQUEST_COINS:
            if (canRequest(SyncHelper::requestCoinsKeyFor(id), COOL_DOWN_MINUTES)) PCRequestCoins(id.c_str());
            profile_->playSound("Kivo_ButtonClick");
            break;
        case SEND_TO_ALL:
            if (canRequest(kSendAllKey, COOL_DOWN_MINUTES)) {
                // Two conditions apply: the general cool-down must be over, and then each friend's
                // own. When every listed friend is still waiting, the text is empty and the host
                // is not called.
                const std::string ids = allowedIds(SEND_COINS, &SyncHelper::sendCoinsKeyFor);
                if (!ids.empty()) PCSendCoins(ids.c_str(), 10);
            }
            break;
        case REQUEST_FROM_ALL:
            if (canRequest(kRequestAllKey, COOL_DOWN_MINUTES)) {
                const std::string ids = allowedIds(REQUEST_COINS, &SyncHelper::requestCoinsKeyFor);
                if (!ids.empty()) PCRequestCoins(ids.c_str());
                profile_->playSound("Kivo_ButtonClick");
            }
            break;
        case INVITE_TO_PLAY:
            PCInviteFriend(id.c_str());
            profile_->playSound("Kivo_ButtonClick");
            break;
        default:
            break;
    }
}
