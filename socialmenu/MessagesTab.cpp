/*
 * Turns the stored inbox into tappable rows and carries out what a tap on one asks for. Loading
 * walks the inbox from the front, derives a picture, sentence and caption from the message's kind,
 * and hands them to the row builder, which keeps a copy of the message beside its nodes. A tap
 * finds its row by the button node and acts on that copy, so rows may be removed or rebuilt in
 * between. For gifts, coin requests and app cards the stored message is deleted first and the row
 * slides away afterwards, which makes the animation pure display. Delayed steps look their row up
 * again before they touch the list.
 */
#include "socialmenu/MessagesTab.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TransitionSlideInR.h"
#include "engine/platform/UrlOpener.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "screen/Sounds.h"
#include "socialmenu/FriendPuzzleScene.h"
#include "socialmenu/ShortName.h"
#include "socialmenu/SocialMenuNodes.h"
#include "socialmenu/TabFrame.h"
#include "social/SyncHelper.h"


using engine::Vec2;

namespace {

const char* const kHouseAvatar = "img/twk.jpg";
// Holds the friend id or store link of the last such tap. The delayed calls capture their own copy
// and do not read it back.
const char* const kArgumentKey = "temp_parm1";
// Carries the claimed row's index from the start of the crown animation to its finish, which
// checks it against the button before use.
const char* const kRowIndexKey = "temp_parm1_int";
// Both the distance between neighbouring rows and the distance the lower rows move up when one is
// removed; the two must agree or the closed gap is wrong.
constexpr float kRowHeight = 140;
constexpr float kTextSize = 21;
// The sentence starts 115 from the row's left edge and stops 15 before its right edge.
constexpr float kTextWidth = TabFrame::PANEL_WIDTH - 115 - 15;
constexpr float kRowSlideSeconds = 0.25f;
constexpr float kSendDelay = 0.5f;
constexpr float kHelpSceneDelay = 0.3f;
// Covers a whole claim: five crowns at 0.08 s and the 0.1 s pause make 0.5 s, then 0.25 s for the
// row to slide out and 0.25 s for the rows below to close up, 1.0 s in total. Raise it when one of
// those times grows.
constexpr float kClaimBusySeconds = 1.0f;
constexpr float kCrownSeconds = 0.08f;
constexpr float kCrownPause = 0.1f;
// The puzzle scene's tag (GameScene::kSceneTag), which lies above the overlay.
constexpr int kPuzzleSceneTag = 2;
// Landing points relative to the claim button, indexed like the crowns in `_claimNodes`; the claim
// animation reads five of them, so the table and its loops must keep the same length.
const Vec2 kCrownOffsets[] = {{-40, 80}, {0, 85}, {40, 80}, {-20, 40}, {20, 40}};

// A name in a sentence: isolated (U+2068 … U+2069), so that a right-to-left name neither turns
// the sentence around nor takes the words after it into its own direction.
std::string formatted(const char* pattern, const std::string& value) {
    // `pattern` must hold exactly one %s. Output beyond 255 bytes is cut off by snprintf, which
    // still ends the string.
    char out[256];
    std::snprintf(out, sizeof out, pattern, ("\u2068" + value + "\u2069").c_str());
    return out;
}

// A sender's name as a row shows it: the character rule, then no wider than a line of the
// row, so that the name itself never breaks across lines.
std::string shownName(const std::string& name, size_t longest, size_t kept) {
    // With limits 18 and 14, a name of 18 characters stays whole and one of 19 becomes its first
    // 14 plus "..."; either is shortened further if it is drawn wider than `kTextWidth`.
    return ShortName::cutToWidth(name, longest, kept, kTextWidth,
                                 [](const std::string& text) { return socialui::textWidth(text, kTextSize); });
}

// What claiming a gift pays: a friend's gift is always worth the same, the house says.
int giftCoins(const Message& gift) {
    // Used both for the row's button data and for the payment itself, so the two amounts cannot
    // differ.
    return gift.senderId == Message::kHouseId ? gift.coins : Message::kFriendGiftCoins;
}

// What the player chose happens even when the overlay that showed it leaves with its scene.
void runAfter(float seconds, std::function<void()> action) {
    // Runs on the director's scheduler, not as an action of a node. The action must therefore
    // capture what it needs by value and not refer to the tab or its rows.
    engine::Director::getInstance()->getScheduler()->runOnceAfter(seconds, std::move(action));
}

}  // namespace

// Keeps only a reference to the frame, which must outlive the tab.
MessagesTab::MessagesTab(TabFrame& frame) : _frame(frame), _avatars(TabFrame::MESSAGE_PLACEHOLDER) {}

// `_claimNodes` is left alone because the end of a running claim still walks it; that step then
// finds no row for its button and slides nothing.
void MessagesTab::clear() {
    _rows.clear();
    _avatars.clear();
}

// The first matching entry wins. The fallback name goes through the same shortening, but its 8
// characters are below the limit of 18.
std::string MessagesTab::getUserNameFromFBId(const std::string& id, const std::vector<Score>& scores) {
    std::string name = "A friend";
    for (const Score& entry : scores) {
        if (entry.id == id) {
            name = ShortName::firstWord(entry.name);
            break;
        }
    }
    return shownName(name, 18, 14);
}

// Adds to the content layer without checking it, so a caller that runs after a delay has to make
// sure the layer still exists.
void MessagesTab::showNoMessages() {
    if (PCIsFBConnected()) {
        engine::Label* none = socialui::label("No messages!", 24, engine::Color3B::black(), Vec2(0.5f, 0.5f));
        none->setPosition(0.5f * TabFrame::PANEL_WIDTH, 0.6f * _frame.getPanelHeight());
        _frame.getContentLayer()->addChild(none);
    } else {
        _frame.showFBConnectButtonWithMessage(TabFrame::LOGIN_TEXT);
    }
}

void MessagesTab::load() {
    _frame.startContent(TabFrame::MESSAGES_TAB);
    _frame.addTitle("MESSAGES", 32);
    SyncHelper* store = sharedSyncHelper();
    const std::deque<Message>& messages = store->inbox().messages();
    // Without stored scores no row is built even when messages wait; help and solution rows take
    // their sender's name from those records.
    if (!store->scores().exists() || messages.empty()) {
        showNoMessages();
        return;
    }
    const std::vector<Score>& scores = store->scores().records();
    // Counts rows placed, not messages visited, so a skipped message leaves no gap in the list.
    int slot = 0;
    for (const Message& message : messages) {
        // Messages beyond the last place stay in the inbox and can move up at a later load.
        if (slot == TabFrame::MAX_MESSAGE_ROWS) break;
        std::string avatar = message.senderId, line, caption, data;
        TabFrame::Action action{};
        switch (message.kind) {
            case Message::Kind::Ask:
            case Message::Kind::Solved: {
                const bool ask = message.kind == Message::Kind::Ask;
                line = formatted(ask ? "%s needs your help with a level." : "%s solved your puzzle!",
                                 getUserNameFromFBId(message.senderId, scores));
                caption = ask ? "Help" : "View";
                action = ask ? TabFrame::HELP_FRIEND : TabFrame::VIEW_SOLUTION;
                // Level, message id and sender joined by colons: level 12, message "m7" and sender
                // "u3" give "12:m7:u3".
                data = std::to_string(message.pos) + ":" + message.id + ":" + message.senderId;
                break;
            }
            case Message::Kind::AppCard:
                // An app card's picture is looked up by the message's own id instead of the
                // sender's.
                avatar = message.id;
                // A text of 35 characters is shown whole, one of 36 as its first 34 plus "...".
                // Only characters are counted here, not the drawn width.
                line = ShortName::cut(message.text, 35, 34);
                caption = "Install";
                action = TabFrame::INSTALL_APP;
                data = message.storeLink + "^" + message.otherStoreLink;
                break;
            case Message::Kind::FreeCoins:
                line = formatted("%s sent you some coins!", shownName(ShortName::firstWord(message.senderName), 15, 14));
                caption = "Claim";
                action = TabFrame::CLAIM_COINS;
                data = std::to_string(giftCoins(message));
                break;
            case Message::Kind::ClaimReward:
                // The notice waits unseen while no reward can be claimed, and takes no place.
                if (!store->isRewardClaimable()) continue;
                avatar = Message::kHouseId;
                line = message.text;
                caption = "Claim";
                action = TabFrame::CLAIM_DAILY_REWARD;
                break;
            case Message::Kind::RequestCoins:
                line = formatted("%s needs coins!", shownName(ShortName::firstWord(message.senderName), 18, 14));
                caption = "Send";
                action = TabFrame::SEND_REQUESTED_COINS;
                data = message.senderId;
                break;
        }
        // Rows go downwards from a fixed start: with a panel height of 1000 and no top offset,
        // slots 0, 1 and 2 lie at 730, 590 and 450.
        createRowForMessages(_frame.getPanelHeight() - 270 - _frame.topOffset() - kRowHeight * slot, message, avatar, line, caption, action,
                             data);
        ++slot;
    }
    // Reached with no row when the inbox held nothing but reward notices that cannot be claimed
    // now.
    if (slot == 0) showNoMessages();
}

// All parts are children of the row and placed in its own coordinates, so moving the row node
// moves the picture, text, button and separator together.
engine::Layer* MessagesTab::createRowForMessages(float y, const Message& message, const std::string& avatarId,
                                                const std::string& text, const std::string& caption, SocialAction action,
                                                const std::string& actionData) {
    const float W = TabFrame::PANEL_WIDTH;
    engine::Layer* row = engine::Layer::create();
    row->setContentSize(engine::Size(W, kRowHeight));
    row->setPosition(0, y);
    _frame.getContentLayer()->addChild(row);

    engine::Sprite* frame = socialui::tintedFrameSprite("avatar-frame.png", engine::Color3B(204, 204, 204));
    frame->setPosition(60, 84);
    // Drawn above the avatar, which is added at order 0, so the frame covers the picture's edges.
    row->addChild(frame, 1);
    engine::Sprite* avatar = avatarId == Message::kHouseId ? _avatars.create(kHouseAvatar) : _avatars.createFor(avatarId);
    avatar->setScale(engine::Director::getInstance()->getContentScaleFactor() * 0.7f);
    avatar->setPosition(60, 84);
    row->addChild(avatar, 0);

    engine::Label* line = socialui::label(text, kTextSize, engine::Color3B::black(), Vec2(0, 0.5f), kTextWidth);
    line->setPosition(115, 80);
    row->addChild(line);

    engine::Sprite* button = socialui::tintedFrameSprite("msg-btn.png", engine::Color3B(249, 203, 3));
    button->setPosition(W - 60, 30);
    // The tag and name only describe the button; a tap is decided by the kind of the message kept
    // in `_rows`.
    button->setTag(TabFrame::tagOf(action));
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

    // The message is stored by value, so the row does not depend on the inbox entry it came from,
    // which may be removed while the row is still sliding.
    _rows.push_back(MessageRow{row, button, message});
    // The handler captures the button and not the row's index, because indices shift whenever a
    // row above is removed.
    _frame.addEventsToBtn(button, [this, button] { onMessageButton(button); });
    return row;
}

void MessagesTab::onMessageButton(engine::Node* button) {
    const int index = rowIndexOfButton(button);
    if (index < 0) return;
    // A copy: acting may take the row away.
    const Message message = _rows[index].message;
    engine::Settings* settings = engine::Settings::getInstance();
    switch (message.kind) {
        case Message::Kind::Ask:
        case Message::Kind::Solved:
            // Neither the row nor the stored message is removed on this path.
            openFriendPuzzle(message.kind == Message::Kind::Ask ? SOLVE_FOR_FRIEND : VIEW_FRIEND_SOLUTION, message);
            break;
        case Message::Kind::FreeCoins:
            claim(button);
            break;
        case Message::Kind::RequestCoins: {
            _frame.lowerBadge();
            const std::string friendId = message.senderId;
            settings->setString(kArgumentKey, friendId);
            settings->flush();
            removeRowOf(button);
            // Each send keeps its own friend: a second send within the delay must not redirect it.
            runAfter(kSendDelay, [friendId] { PCSendCoins(friendId.c_str(), 10); });
            Sounds::play("Kivo_ButtonClick");
            break;
        }
        case Message::Kind::AppCard: {
            _frame.lowerBadge();
            const int os = _frame.profile()->getOS();
            // With 0 there is no store to open, so the row and its message stay; 1 takes the first
            // link and other values the second.
            if (os == 0) break;
            const std::string link = os == 1 ? message.storeLink : message.otherStoreLink;
            settings->setString(kArgumentKey, link);
            settings->flush();
            removeRowOf(button);
            // A link that is not acceptable is not opened, though its row has already been
            // removed.
            if (engine::UrlOpener::isAcceptable(link)) runAfter(kSendDelay, [link] { engine::UrlOpener::open(link); });
            Sounds::play("Kivo_ButtonClick");
            break;
        }
        case Message::Kind::ClaimReward:
            // The notice is not deleted from the inbox here; whether it shows at the next load
            // depends on the reward being claimable then.
            _frame.clearLayer();
            _frame.hide(TabFrame::AfterHide::OPEN_DAILY_REWARDS);
            Sounds::play("Kivo_ButtonClick");
            break;
    }
}

// The wait is an action of the frame, unlike `runAfter`. The level and ids are copied first
// because the callback runs after the caller's message has gone out of scope.
void MessagesTab::openFriendPuzzle(HELP_ACTION helpAction, const Message& message) {
    Sounds::play("Kivo_ButtonClick");
    _frame.lowerBadge();
    const int level = message.pos;
    const std::string senderId = message.senderId;
    const std::string messageId = message.id;
    _frame.hide(TabFrame::AfterHide::NOTHING);
    _frame.runAction(engine::Sequence::create(
        {engine::DelayTime::create(kHelpSceneDelay), engine::CallFunc::create([helpAction, level, senderId, messageId] {
             engine::Scene* help =
                 createFriendPuzzleScene(helpAction, level, senderId, messageId);
             // Without a scene the running one stays in place.
             if (!help) return;
             engine::Director* director = engine::Director::getInstance();
             engine::Scene* running = director->getRunningScene();
             const int tag = running ? running->getTag() : -1;
             // Over a puzzle or another help scene the new one comes in without a slide.
             if (tag != kPuzzleSceneTag && tag != help->getTag()) help = engine::TransitionSlideInR::create(0.25f, help);
             director->replaceScene(help);
         })}));
}

// A gift whose claim is already recorded stops here, so another tap on a row that is still on
// screen pays nothing. The amount comes from the kept message, not from the button's name.
void MessagesTab::claim(engine::Node* button) {
    const int index = rowIndexOfButton(button);
    if (index < 0 || sharedSyncHelper()->isGiftClaimed(_rows[index].message)) return;
    _frame.lowerBadge();
    showClaimAnimationAndDelete(index, giftCoins(_rows[index].message), button);
}

// Pays first and animates second: coins and claim record are written, the gift leaves the inbox,
// and only then do the crowns fly and the row slide out. `index` must be a current position in
// `_rows`; only negative values are turned away.
void MessagesTab::showClaimAnimationAndDelete(int index, int coins, engine::Node* button) {
    if (index < 0) return;
    _claimNodes.clear();
    _frame.holdTouchesFor(kClaimBusySeconds);
    const Message gift = _rows[index].message;
    {
        // The inner block limits the transaction's life to the row index, the claim record and the
        // coins, and ends it before the inbox is changed.
        engine::Settings::Transaction claim;
        engine::Settings::getInstance()->setInt(kRowIndexKey, index);
        sharedSyncHelper()->recordGiftClaim(gift);
        _frame.profile()->addCoins(coins, true);
    }
    // The gift leaves the inbox right after its coins, so that nothing that happens to the
    // list meanwhile (a rebuild, a closed panel, a scene change) can pay it twice.
    sharedSyncHelper()->removeClaimedGift(gift);

    engine::Node* row = _rows[index].row.get();
    const Vec2 start = button->getPosition();
    for (int i = 0; i < 5; ++i) {
        // Crowns start at the button with scale 0, hence invisible until their flight, and are
        // children of the row, so they share the button's coordinates.
        engine::Sprite* crown = socialui::frameSprite("crown.png");
        crown->setPosition(start);
        crown->setScale(0);
        row->addChild(crown);
        _claimNodes.emplace_back(crown);
    }
    // Holding a reference keeps the button's address from being reused during the animation, so
    // comparing it with the rows' buttons stays reliable.
    const engine::RefPtr<engine::Node> claimedButton(button);
    // Each crown starts the next when it lands; after the fifth and a short pause, the finish.
    auto finish = [this, claimedButton] {
        for (const auto& crown : _claimNodes) crown->removeFromParent();
        // The stored index is only a first guess. If row 2 was claimed and a row above it has
        // gone, position 2 no longer holds this button and the search finds it at 1; after a
        // rebuild the search gives -1 and nothing slides.
        int at = engine::Settings::getInstance()->getInt(kRowIndexKey, -1);
        if (at < 0 || at >= static_cast<int>(_rows.size()) || _rows[at].button != claimedButton) {
            at = rowIndexOfButton(claimedButton.get());
        }
        if (at >= 0) animateMessageAndRemove(at);
        _claimNodes.clear();
    };
    // The chain is built from its end: `next` starts as the pause and finish, and the loop puts
    // crown 4 before it, then 3, down to 0. After the loop `next` launches crown 0, so they fly in
    // the order 0 to 4.
    engine::FiniteTimeAction* next = engine::Sequence::create({engine::DelayTime::create(kCrownPause),
                                                               engine::CallFunc::create(finish)});
    for (int i = 4; i >= 0; --i) {
        engine::Node* crown = _claimNodes[i].get();
        // Growing and moving run at the same time. With the button at (W - 60, 30), crown 0 lands
        // at (W - 100, 110).
        engine::FiniteTimeAction* flight = engine::Spawn::create(
            {engine::ScaleTo::create(kCrownSeconds, 0.6f), engine::MoveTo::create(kCrownSeconds, start + kCrownOffsets[i])});
        engine::RefPtr<engine::FiniteTimeAction> then(next);
        engine::RefPtr<engine::Node> target(crown);
        // Each link holds references to its crown, its flight and the rest of the chain, because
        // those actions belong to no running node until their turn comes.
        next = engine::CallFunc::create([target, flight = engine::RefPtr<engine::FiniteTimeAction>(flight), then] {
            target->runAction(engine::Sequence::create({flight.get(), then.get()}));
        });
    }
    _frame.runAction(next);

    Sounds::play("Kivo_BuyItem");
}

// Returns -1 when the button's row has left the list. An index is good only until `_rows` next
// changes.
int MessagesTab::rowIndexOfButton(const engine::Node* button) const {
    for (size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i].button == button) return static_cast<int>(i);
    return -1;
}

int MessagesTab::rowIndexOfRow(const engine::Node* row) const {
    for (size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i].row == row) return static_cast<int>(i);
    return -1;
}

// Deleting the stored message leaves `_rows` untouched, so the index is still right for the slide
// that follows.
void MessagesTab::removeRowOf(engine::Node* button) {
    const int index = rowIndexOfButton(button);
    if (index < 0) return;
    // The message leaves the inbox with the action, so that nothing that happens to the list
    // meanwhile (a rebuild, a closed panel, a scene change) can show it again.
    deleteMessage(_rows[index].message);
    animateMessageAndRemove(index);
}

// The row stays in `_rows` while it slides. The delayed step gets the row node instead of the
// index, since another removal may finish first and shift the positions.
void MessagesTab::animateMessageAndRemove(int index) {
    if (index < 0 || index >= static_cast<int>(_rows.size())) return;
    const engine::RefPtr<engine::Node> row = _rows[index].row;
    row->runAction(engine::MoveBy::create(kRowSlideSeconds, Vec2(-TabFrame::PANEL_WIDTH, 0)));
    _frame.runAction(engine::Sequence::create({engine::DelayTime::create(kRowSlideSeconds),
                                        engine::CallFunc::create([this, row] { finishRowRemoval(row); })}));
}

void MessagesTab::finishRowRemoval(const engine::RefPtr<engine::Node>& row) {
    // A list rebuilt during the slide no longer has the row.
    const int index = rowIndexOfRow(row.get());
    if (index < 0) return;
    // Erasing first makes `index` the position of the first row below the gap. Of four rows,
    // removing row 1 leaves the former rows 2 and 3 at 1 and 2, and these two move up by 140.
    _rows.erase(_rows.begin() + index);
    row->removeFromParent();
    for (size_t i = index; i < _rows.size(); ++i)
        _rows[i].row->runAction(engine::MoveBy::create(kRowSlideSeconds, Vec2(0, kRowHeight)));
    // The layer may be gone by the time the slide ends, and then there is nothing to put the
    // notice on.
    if (_rows.empty() && _frame.getContentLayer()) showNoMessages();
}

void MessagesTab::deleteMessage(const Message& message) { sharedSyncHelper()->inbox().remove(message); }
