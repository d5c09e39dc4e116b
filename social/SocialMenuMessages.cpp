// The messages tab of the social overlay: one row per stored message, each with one action.

#include <cstdio>
#include <cstdlib>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/TransitionSlideInR.h"
#include "engine/UrlOpener.h"
#include "help/HelpScene.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "social/AvatarFiles.h"
#include "social/ShortName.h"
#include "social/SocialMenu.h"
#include "social/SocialMenuNodes.h"
#include "social/SyncHelper.h"


using engine::Vec2;

namespace {

const char* const kLoginText = "Login to Facebook to Send & Receive free coins!";
const char* const kHouseId = "twk";
const char* const kHouseAvatar = "img/twk.jpg";
const char* const kArgumentKey = "temp_parm1";
const char* const kRowIndexKey = "temp_parm1_int";
constexpr float kRowHeight = 140;
constexpr float kRowSlideSeconds = 0.25f;
constexpr float kSendDelay = 0.5f;
constexpr float kHelpSceneDelay = 0.3f;
constexpr float kClaimBusySeconds = 1.0f;
constexpr float kCrownSeconds = 0.08f;
constexpr float kCrownPause = 0.1f;
constexpr int kPuzzleSceneTag = 2;
// Where the crowns of a claim land, relative to the pressed button. showClaimAnimationAndDelete
// flies five crowns and indexes this table with their numbers, so the count here and its loops
// must agree.
const Vec2 kCrownOffsets[] = {{-40, 80}, {0, 85}, {40, 80}, {-20, 40}, {20, 40}};

// Reads a key without inserting it; a missing one gives an empty text. Inside createRowForMessages
// the parameter of the same name hides this function.
std::string text(const engine::ValueMap& message, const char* key) {
    auto found = message.find(key);
    return found == message.end() ? std::string() : found->second.asString();
}

int number(const engine::ValueMap& message, const char* key) {
    auto found = message.find(key);
    return found == message.end() ? 0 : found->second.asInt();
}

// The pattern must hold exactly one "%s". The value is passed as an argument, so a percent sign in
// a name is printed as it stands. Output beyond 255 bytes is cut off, and the text stays
// terminated.
std::string formatted(const char* pattern, const std::string& value) {
    char out[256];
    std::snprintf(out, sizeof out, pattern, value.c_str());
    return out;
}

}  // namespace

// Takes the first score entry with this id and keeps the first word of its name; without a match
// the text is "A friend". A word of 20 letters becomes 14 plus "...", while one of 18 stays whole.
std::string SocialMenu::getUserNameFromFBId(const std::string& id, const engine::ValueVector& scores) const {
    std::string name = "A friend";
    for (const engine::Value& entry : scores) {
        if (entry.getType() != engine::Value::Type::Map) continue;
        if (text(entry.asValueMap(), "fbId") == id) {
            name = ShortName::firstWord(text(entry.asValueMap(), "name"));
            break;
        }
    }
    return ShortName::cut(name, 18, 14);
}

// Also called when the last row has been removed, so it adds to the existing content_ and does not
// start a new one.
void SocialMenu::showNoMessages() {
    if (PCIsFBConnected()) {
        engine::Label* none = socialui::label("No messages!", 24, engine::Color3B::black(), Vec2(0.5f, 0.5f));
        none->setPosition(0.5f * PANEL_WIDTH, 0.6f * panelHeight_);
        content_->addChild(none);
    } else {
        showFBConnectButtonWithMessage(kLoginText);
    }
}

// Builds the rows from the stored list. `i` is the place in the file and `slot` the place on
// screen; they part when a reward notice is passed over, so the row remembers `i` for the later
// deletion.
void SocialMenu::loadMessages() {
    startContent(MESSAGES_TAB);
    addTitle("MESSAGES", 32);
    const StoredList messagesFile = SyncHelper::messagesFile();
    const StoredList scoresFile = SyncHelper::scoresFile();
    const engine::ValueVector messages = messagesFile.exists() ? messagesFile.read() : engine::ValueVector();
    if (!scoresFile.exists() || messages.empty()) {
        showNoMessages();
        return;
    }
    const engine::ValueVector scores = scoresFile.read();
    int slot = 0;
    for (size_t i = 0; i < messages.size() && slot < MAX_MESSAGE_ROWS; ++i) {
        // An entry that is no dictionary still takes a place and counts towards the limit, unlike
        // a waiting reward notice.
        if (messages[i].getType() != engine::Value::Type::Map) {
            ++slot;
            continue;
        }
        const engine::ValueMap& message = messages[i].asValueMap();
        const std::string type = text(message, "type");
        const std::string sender = text(message, "fbId");
        std::string avatar = sender, line, caption, data;
        // Stays 0 for a type that none of the branches know, and then no row is created although
        // the place is used.
        int tag = 0;
        if (type == "ask" || type == "solved") {
            const bool ask = type == "ask";
            line = formatted(ask ? "%s needs your help with a level." : "%s solved your puzzle!",
                             getUserNameFromFBId(sender, scores));
            caption = ask ? "Help" : "View";
            tag = ask ? HELP_FRIEND : VIEW_SOLUTION;
            // Read back by openFriendPuzzle. Position 12, message "abc" and sender "77" give
            // "12:abc:77".
            data = std::to_string(number(message, "pos")) + ":" + text(message, "messageId") + ":" + sender;
        } else if (type == "app_card") {
            // An app card has no sender, so its picture is looked up under the message id.
            avatar = text(message, "messageId");
            line = ShortName::cut(text(message, "message"), 35, 34);
            caption = "Install";
            tag = INSTALL_APP;
            // Split again at the first "^" when the button is pressed. A colon could not separate
            // the two, as web links contain one themselves.
            data = text(message, "gplayLink") + "^" + text(message, "amazonLink");
        } else if (type == "free_coins") {
            line = formatted("%s sent you some coins!", ShortName::cut(ShortName::firstWord(text(message, "name")), 15, 14));
            caption = "Claim";
            tag = CLAIM_COINS;
            // Only a gift from the house pays the amount stored in the message; a friend's gift
            // pays 5 whatever the entry says.
            data = sender == kHouseId ? std::to_string(number(message, "coins")) : "5";
        } else if (type == "claim_reward") {
            // The notice waits unseen while no reward can be claimed, and takes no place.
            if (!sharedSyncHelper()->isRewardClaimable()) continue;
            avatar = kHouseId;
            line = text(message, "message");
            caption = "Claim";
            tag = CLAIM_DAILY_REWARD;
        } else if (type == "request_coins") {
            line = formatted("%s needs coins!", ShortName::cut(ShortName::firstWord(text(message, "name")), 18, 14));
            caption = "Send";
            tag = SEND_REQUESTED_COINS;
            data = sender;
        }
        if (tag != 0) {
            // Places are 140 apart, so slot 2 lies 280 below slot 0.
            createRowForMessages(panelHeight_ - 270 - topOffset() - kRowHeight * slot, avatar, line, caption, tag, data);
            // createRowForMessages has just appended the row with an empty message and index 0.
            // Both are filled in here because the deletion needs them: finishRowRemoval deletes
            // nothing for a row whose message is empty.
            rows_.back().message = message;
            rows_.back().storedIndex = static_cast<int>(i);
        }
        ++slot;
    }
    // The list was not empty, so this happens when it held nothing but reward notices that cannot
    // be claimed yet.
    if (slot == 0) showNoMessages();
}

// Builds one row as a layer of its own, with positions measured inside it, so that moving the
// layer moves picture, text and button together. It also appends the row to rows_, where the
// button and removal code finds it.
engine::Layer* SocialMenu::createRowForMessages(float y, const std::string& avatarId, const std::string& text,
                                                const std::string& caption, int tag, const std::string& actionData) {
    const float W = PANEL_WIDTH;
    engine::Layer* row = engine::Layer::create();
    row->setContentSize(engine::Size(W, kRowHeight));
    row->setPosition(0, y);
    content_->addChild(row);

    engine::Sprite* frame = socialui::tintedFrameSprite("avatar-frame.png", engine::Color3B(204, 204, 204));
    frame->setPosition(60, 84);
    row->addChild(frame, 1);
    // The house has a bundled picture, used for its gifts and for the daily-reward notice; other
    // ids lead to an avatar file.
    const std::string path = avatarId == kHouseId ? kHouseAvatar : AvatarFiles::pathFor(avatarId);
    engine::Sprite* avatar = createAvatar(path, MESSAGE_PLACEHOLDER);
    avatar->setScale(engine::Director::getInstance()->getContentScaleFactor() * 0.7f);
    avatar->setPosition(60, 84);
    row->addChild(avatar, 0);

    engine::Label* line = socialui::label(text, 21, engine::Color3B::black(), Vec2(0, 0.5f), W - 115 - 15);
    line->setPosition(115, 80);
    row->addChild(line);

    engine::Sprite* button = socialui::tintedFrameSprite("msg-btn.png", engine::Color3B(249, 203, 3));
    button->setPosition(W - 60, 30);
    button->setTag(tag);
    // The name carries the data of the action and the tag its kind; onMessageButton reads both
    // back.
    button->setName(actionData);
    engine::Label* label = socialui::label(caption, 19, engine::Color3B::black(), Vec2(0.5f, 0.5f));
    label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(label);
    row->addChild(button);

    engine::Sprite* separator = engine::Sprite::create();
    separator->setTextureRect(engine::Rect(0, 0, W * 0.9f, 3));
    separator->setColor(engine::Color3B(245, 245, 245));
    separator->setPosition(0.5f * W, 0);
    row->addChild(separator);

    rows_.push_back(MessageRow{row, button, {}, 0});
    addEventsToBtn(button);
    return row;
}

void SocialMenu::onMessageButton(engine::Node* node) {
    // A copy, because the row and its button may be gone by the time the delayed actions below use
    // the text.
    const std::string data = node->getName();
    engine::Settings* settings = engine::Settings::getInstance();
    switch (node->getTag()) {
        case HELP_FRIEND:
        case VIEW_SOLUTION:
            openFriendPuzzle(node->getTag() == HELP_FRIEND ? 0 : 1, data);
            break;
        case CLAIM_COINS:
            claim(node);
            break;
        case SEND_REQUESTED_COINS: {
            lowerBadge();
            settings->setString(kArgumentKey, data);
            settings->flush();
            // The row is looked up by its button, as its index changes when rows above it are
            // removed. A button no longer listed gives -1, which the removal ignores.
            animateMessageAndRemove(rowIndexOfButton(node));
            // Each send keeps its own friend: a second send within the delay must not redirect it.
            runAction(engine::Sequence::create({engine::DelayTime::create(kSendDelay), engine::CallFunc::create([data] {
                                                    PCSendCoins(data.c_str(), 10);
                                                })}));
            profile_->playSound("Kivo_ButtonClick");
            break;
        }
        case INSTALL_APP: {
            lowerBadge();
            const size_t caret = data.find('^');
            const std::string storeLink = data.substr(0, caret);
            // Without a "^" the first link is the whole text and the second is empty.
            const std::string otherLink = caret == std::string::npos ? "" : data.substr(caret + 1);
            const int os = profile_->getOS();
            // With 0 no link is opened and the row stays in the list.
            if (os == 0) break;
            const std::string link = os == 1 ? storeLink : otherLink;
            settings->setString(kArgumentKey, link);
            settings->flush();
            animateMessageAndRemove(rowIndexOfButton(node));
            // The link is captured by value, so it does not depend on the setting or the button
            // when the delay ends.
            runAction(engine::Sequence::create({engine::DelayTime::create(kSendDelay), engine::CallFunc::create([link] {
                                                    engine::UrlOpener::open(link);
                                                })}));
            profile_->playSound("Kivo_ButtonClick");
            break;
        }
        case CLAIM_DAILY_REWARD:
            // Hands over to the daily rewards through hide; this case slides no row out and
            // deletes no message itself.
            clearLayer();
            hide(OPEN_DAILY_REWARDS);
            profile_->playSound("Kivo_ButtonClick");
            break;
        default:
            break;
    }
}

// Splits the button's data, hides the overlay and opens the help scene after a short delay.
void SocialMenu::openFriendPuzzle(int helpAction, const std::string& actionData) {
    profile_->playSound("Kivo_ButtonClick");
    lowerBadge();
    // "position:messageId:senderId"
    const size_t first = actionData.find(':');
    const std::string rest = first == std::string::npos ? "" : actionData.substr(first + 1);
    // For "12:abc:77" the first colon gives level 12 and leaves "abc:77"; the second then gives
    // message "abc" and sender "77". Missing parts become empty texts.
    const size_t second = rest.find(':');
    const int level = std::atoi(actionData.substr(0, first).c_str());
    const std::string messageId = rest.substr(0, second);
    const std::string senderId = second == std::string::npos ? "" : rest.substr(second + 1);
    hide(0);
    // The parts are captured by value, since the callback runs after this method has returned.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kHelpSceneDelay), engine::CallFunc::create([helpAction, level, senderId, messageId] {
             engine::Scene* help =
                 HelpScene::createScene(static_cast<HELP_ACTION>(helpAction), level, senderId, messageId);
             if (!help) return;
             engine::Director* director = engine::Director::getInstance();
             engine::Scene* running = director->getRunningScene();
             const int tag = running ? running->getTag() : -1;
             // Slides in only when the current scene is neither the puzzle nor the help scene;
             // those are replaced directly. With no running scene the tag is -1, so the slide is
             // used.
             if (tag != kPuzzleSceneTag && tag != HelpScene::kSceneTag) help = engine::TransitionSlideInR::create(0.25f, help);
             director->replaceScene(help);
         })}));
}

// The amount travels as text in the button's name. If the button is no longer in a row, the index
// is -1 and the next method returns before paying.
void SocialMenu::claim(engine::Node* button) {
    lowerBadge();
    const int coins = std::atoi(button->getName().c_str());
    showClaimAnimationAndDelete(rowIndexOfButton(button), coins, button);
}

// Deletes the message and pays the coins at once, while the crowns and the removal of the row
// follow as animation. Payment thus does not depend on the animation reaching its end.
void SocialMenu::showClaimAnimationAndDelete(int index, int coins, engine::Node* button) {
    if (index < 0) return;
    claimNodes_.clear();
    engine::Settings* settings = engine::Settings::getInstance();
    // The index is only a first guess for `finish`, which checks it against the button before
    // using it.
    settings->setInt(kRowIndexKey, index);
    settings->flush();
    busy_ = true;
    // The crowns need 5 × 0.08 + 0.1 = 0.5 seconds and the row's slide another 0.25, so the busy
    // time of 1 second covers both.
    scheduleOnce([this](float) { busy_ = false; }, kClaimBusySeconds, "social-claim-busy");

    // The gift leaves the inbox together with its coins, so that nothing that happens to the
    // list meanwhile (a rebuild, a closed panel, a scene change) can pay it twice.
    MessageRow& claimed = rows_[index];
    deleteShownMessage(claimed);
    // An empty message tells finishRowRemoval that the deletion is done. Otherwise it would search
    // the file again and could remove a second message with the same content.
    claimed.message.clear();

    engine::Node* row = claimed.row.get();
    const Vec2 start = button->getPosition();
    for (int i = 0; i < 5; ++i) {
        engine::Sprite* crown = socialui::frameSprite("crown.png");
        crown->setPosition(start);
        crown->setScale(0);
        row->addChild(crown);
        claimNodes_.emplace_back(crown);
    }
    // Holding a reference keeps the button alive until the finish, so its address cannot be reused
    // by a new button and matched by mistake.
    const engine::RefPtr<engine::Node> claimedButton(button);
    // Each crown starts the next when it lands; after the fifth and a short pause, the finish.
    auto finish = [this, claimedButton] {
        for (const auto& crown : claimNodes_) crown->removeFromParent();
        int at = engine::Settings::getInstance()->getInt(kRowIndexKey, -1);
        // Rows removed meanwhile shift the index, so the row must still hold this button; if not,
        // the button is searched for. After a rebuild it is not found and no row slides.
        if (at < 0 || at >= static_cast<int>(rows_.size()) || rows_[at].button != claimedButton) {
            at = rowIndexOfButton(claimedButton.get());
        }
        if (at >= 0) animateMessageAndRemove(at);
        claimNodes_.clear();
    };
    engine::FiniteTimeAction* next = engine::Sequence::create({engine::DelayTime::create(kCrownPause),
                                                               engine::CallFunc::create(finish)});
    // Built from the last crown to the first, because each action must already hold the one that
    // follows. Crown 4 leads to the finish, crown 3 to crown 4, and at the end `next` starts crown
    // 0.
    for (int i = 4; i >= 0; --i) {
        engine::Node* crown = claimNodes_[i].get();
        engine::FiniteTimeAction* flight = engine::Spawn::create(
            {engine::ScaleTo::create(kCrownSeconds, 0.6f), engine::MoveTo::create(kCrownSeconds, start + kCrownOffsets[i])});
        // The counted references keep the crown and the later actions alive inside the callback,
        // which runs after this method has returned.
        engine::RefPtr<engine::FiniteTimeAction> then(next);
        engine::RefPtr<engine::Node> target(crown);
        next = engine::CallFunc::create([target, flight = engine::RefPtr<engine::FiniteTimeAction>(flight), then] {
            target->runAction(engine::Sequence::create({flight.get(), then.get()}));
        });
    }
    // Only the first link is started here; each landing crown runs the next.
    runAction(next);

    profile_->playSound("Kivo_BuyItem");
    profile_->addCoins(coins, true);
}

// Compares addresses, so a button from before a rebuild gives -1 even when a new row shows the
// same message.
int SocialMenu::rowIndexOfButton(const engine::Node* button) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].button == button) return static_cast<int>(i);
    return -1;
}

int SocialMenu::rowIndexOfRow(const engine::Node* row) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].row == row) return static_cast<int>(i);
    return -1;
}

void SocialMenu::animateMessageAndRemove(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    // A copy, as rows_ can change during the slide. It keeps the message for the deletion and a
    // reference to the layer for the callback.
    const MessageRow removed = rows_[index];
    removed.row->runAction(engine::MoveBy::create(kRowSlideSeconds, Vec2(-PANEL_WIDTH, 0)));
    // The end runs on the overlay, so it happens even when the list is rebuilt meanwhile.
    runAction(engine::Sequence::create({engine::DelayTime::create(kRowSlideSeconds),
                                        engine::CallFunc::create([this, removed] { finishRowRemoval(removed); })}));
}

// Ends the slide: takes the row out, closes the gap and deletes the message from the file. The row
// is searched for again, because other removals may have moved it or a rebuild may have dropped
// it.
void SocialMenu::finishRowRemoval(const MessageRow& removed) {
    const int index = rowIndexOfRow(removed.row.get());
    if (index >= 0) {
        rows_.erase(rows_.begin() + index);
        removed.row->removeFromParent();
        // After the erase, `index` names the row that followed the removed one, so it and the rows
        // after it move up by one height.
        for (size_t i = index; i < rows_.size(); ++i)
            rows_[i].row->runAction(engine::MoveBy::create(kRowSlideSeconds, Vec2(0, kRowHeight)));
        if (rows_.empty() && content_) showNoMessages();
    }
    // A claimed gift was deleted when it was paid and arrives here with an empty message.
    if (removed.message.empty()) return;
    deleteShownMessage(removed);
    // A list rebuilt during the slide may still show the message just deleted.
    if (index < 0 && content_ && content_->getTag() == MESSAGES_TAB) loadMessages();
}

// Finds the message by its whole content, not by its place alone. If it was built from place 2 and
// the entry at 0 has since gone, the test at 2 fails and the search finds it at 1.
void SocialMenu::deleteShownMessage(const MessageRow& shown) {
    const StoredList file = SyncHelper::messagesFile();
    if (!file.exists()) return;
    const engine::ValueVector messages = file.read();
    const engine::Value wanted(shown.message);
    // The inbox may have changed since the list was built: check the remembered place first,
    // then look for the same message elsewhere; a message that is gone deletes nothing.
    int index = -1;
    if (shown.storedIndex >= 0 && shown.storedIndex < static_cast<int>(messages.size()) &&
        messages[shown.storedIndex] == wanted) {
        index = shown.storedIndex;
    } else {
        // Ends at the first match, so of several identical messages only one is deleted.
        for (size_t i = 0; i < messages.size() && index < 0; ++i)
            if (messages[i] == wanted) index = static_cast<int>(i);
    }
    if (index >= 0) deleteMessage(index);
}

// Reads the file anew and writes the shortened list back. The index must belong to the file's
// present state, so callers have to determine it right before, as deleteShownMessage does; one out
// of range changes nothing.
void SocialMenu::deleteMessage(int index) {
    const StoredList file = SyncHelper::messagesFile();
    if (!file.exists()) return;
    engine::ValueVector messages = file.read();
    if (index < 0 || index >= static_cast<int>(messages.size())) return;
    messages.erase(messages.begin() + index);
    file.write(messages);
}
