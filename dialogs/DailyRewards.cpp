#include "dialogs/DailyRewards.h"

#include <cstdio>
#include <string>

#include "profile/DailyRewardSchedule.h"
#include "engine/base/Create.h"
#include "engine/text/Label.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "screen/Sounds.h"
#include "social/SyncHelper.h"

namespace {

const char* const kFont = "fonts/Gotham-Rounded-Bold.ttf";
const char* const kClaimText = "Claim";
const char* const kUpdateKey = "daily-rewards-update";
// Left edges of the ticks in card units, one for each day. Missing entries would become 0, so a
// longer schedule needs new positions here and a larger _ticks array in the header.
const float kTickX[DailyRewardSchedule::DAYS] = {70, 165, 265, 370, 470};

engine::Label* blackLabel(const std::string& text, float fontSize, const engine::Vec2& anchor,
                          const engine::Vec2& position) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, fontSize);
    label->setColor(engine::Color3B(0, 0, 0));
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

// Pads but never cuts: 7 gives "07", 42 gives "42" and 120 gives "120". Expects 0 or more.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, value <= 9 ? "0%d" : "%d", value);
    return text;
}

// The pattern must hold exactly one %d. Text beyond 95 characters is cut off.
std::string formatted(const char* pattern, int value) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

DailyRewards* DailyRewards::createDialog() { return engine::create<DailyRewards>(); }

bool DailyRewards::init() {
    if (!engine::Layer::init()) return false;
    _profile = GameHelper::sharedGame();
    DialogFrame::Card look;
    look.picture = "dailyrewards.png";
    look.dim.colour = engine::Color3B(14, 14, 14);
    look.dim.fadeInSeconds = 0.3f;
    look.dim.fadeOutSeconds = 0.25f;
    if (!_frame.build(this, DIALOG_DAILY_REWARDS, look)) return false;
    engine::Sprite* card = _frame.card();
    // Positions below are in the card's own unscaled units; the scale the frame gives the card
    // shrinks its children with it.
    const float cw = card->getContentSize().width;

    card->addChild(blackLabel("EARNED TODAY", 35, engine::Vec2(0.5f, 0.6f), engine::Vec2(cw / 2, 550)));
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("crown.png");
    // The coin is only decoration, so the card does without it when its frame is missing.
    if (coin) {
        coin->setScale(0.75f);
        coin->setAnchorPoint(engine::Vec2(0, 0.5f));
        coin->setPosition(170, 480);
        card->addChild(coin);
    }
    _earnedLabel = blackLabel("", 35, engine::Vec2(0, 0.62f), engine::Vec2(235, 480));
    _earnedLabel->setName("earned");
    card->addChild(_earnedLabel);
    for (int day = 0; day < DailyRewardSchedule::DAYS; ++day) {
        engine::Sprite* tick = engine::Sprite::createWithSpriteFrameName("green-tick.png");
        // An empty sprite stands in for a missing picture, because updateDailyRewards() uses each
        // tick without a null check.
        if (!tick) tick = engine::Sprite::create();
        tick->setAnchorPoint(engine::Vec2(0, 0.5f));
        tick->setPosition(kTickX[day], 325);
        tick->setVisible(false);
        tick->setName("tick-" + std::to_string(day + 1));
        card->addChild(tick);
        _ticks[day] = tick;
    }
    // This text is replaced on entering the scene, except when the first update finds the streak
    // missed: that case leaves the message alone until the next update.
    _messageLabel = blackLabel("COME BACK TOMORROW TO GET 15 COINS", 23, engine::Vec2(0.5f, 0.5f),
                               engine::Vec2(cw / 2, 180));
    _messageLabel->setName("message");
    card->addChild(_messageLabel);
    _buttonLabel = blackLabel("", 32, engine::Vec2(0.5f, 0.6f), engine::Vec2(cw / 2, 98));
    _buttonLabel->setName("button");
    card->addChild(_buttonLabel);

    // An invisible touch target of fixed size, so the area to tap does not change with the
    // button's text.
    _claimArea = engine::Sprite::create();
    _claimArea->setName("claim");
    _claimArea->setContentSize(engine::Size(260, 60));
    _claimArea->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _claimArea->setPosition(cw / 2, 95);
    card->addChild(_claimArea);
    return true;
}

// The direct call spares the card a first second with empty labels. The timer's callback holds a
// bare `this`, and onExit() stops it by the same key.
void DailyRewards::onEnter() {
    engine::Layer::onEnter();
    updateDailyRewards();
    schedule([this](float) { updateDailyRewards(); }, 1.0f, kUpdateKey);
}

void DailyRewards::onExit() {
    unschedule(kUpdateKey);
    engine::Layer::onExit();
}

void DailyRewards::show() {
    _frame.show();
    addEvents();
}

// Any mode but 0 leaves the dialog attached to its parent, with its listeners in place for another
// show().
void DailyRewards::hide(int mode) {
    if (mode == 0) {
        _frame.hideThen([this] { removeFromParent(); });
    } else {
        _frame.hide();
    }
}

void DailyRewards::addEvents() {
    // show() may run more than once; without the flag each run would add another set of listeners
    // and one tap would be handled several times.
    if (_eventsAdded) return;
    _eventsAdded = true;
    _frame.addEvents({_claimArea}, [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

// A tap on the blocker matches neither branch and so does nothing. During the countdown or after
// "Expired!" a tap on the claim area is ignored as well.
void DailyRewards::onDialogTouchEvent(engine::Touch*, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    if (_frame.isCloseTarget(target)) {
        hide(0);
    } else if (target == _claimArea && _buttonLabel->getString() == kClaimText) {
        claim();
    }
}

void DailyRewards::claim() {
    // The label still reads "Claim" until the next update; the window rule refuses a
    // second claim in that second.
    if (!DailyRewardSchedule::isClaimable()) return;
    {
        // The window, the day and the coins are one commit. The inbox's notice goes after it:
        // one left behind by a kill is dropped at the next start, as no longer claimable.
        engine::Settings::Transaction claim;
        engine::Settings& settings = *engine::Settings::getInstance();
        settings.setInt(DailyRewardSchedule::TIME_KEY, DailyRewardSchedule::fromNow(DailyRewardSchedule::WINDOW_SECONDS));
        // Read once, so that the coins and both stored days agree.
        const int day = DailyRewardSchedule::dayToClaim();
        _profile->addCoins(DailyRewardSchedule::coinsForDay(day), true);
        settings.setInt(DailyRewardSchedule::LAST_DAY_KEY, day);
        // The day to claim next: 1 leads to 2, 4 leads to 5, and 5 wraps round to 1.
        settings.setInt(DailyRewardSchedule::DAY_KEY, day <= 4 ? day + 1 : 1);
    }
    Sounds::play("Kivo_BuyItem");
    PCTrackEvent("Daily Rewards Claimed");
    PCScheduleDailyRewardsNotification(DailyRewardSchedule::REMINDER_DELAY_SECONDS);
    sharedSyncHelper()->deleteExpiredDailyRewardsMessages();
}

void DailyRewards::updateDailyRewards() {
    const int32_t now = DailyRewardSchedule::now();
    const int32_t scheduled = DailyRewardSchedule::scheduledTime();
    const int last = DailyRewardSchedule::lastClaimedDay();
    // Day 0 means nothing has been claimed, so it is never passed to coinsForDay() here.
    _earnedLabel->setString(last != 0 ? formatted("%d COINS", DailyRewardSchedule::coinsForDay(last)) : "0 COINS");
    // The last claimed day fills the row up to itself: 3 shows the first three ticks. After a full
    // round, claiming day 1 leaves only the first.
    for (int day = 1; day <= DailyRewardSchedule::DAYS; ++day) _ticks[day - 1]->setVisible(last >= day);
    const int next = DailyRewardSchedule::dayToClaim();

    switch (DailyRewardSchedule::stateAt(scheduled, now)) {
        case DailyRewardSchedule::State::Waiting:
            _messageLabel->setString(formatted("COME BACK LATER TO GET %d COINS", DailyRewardSchedule::coinsForDay(next)));
            // Subtracted in 64 bits, because two 32-bit times far apart could overflow a signed
            // int.
            _buttonLabel->setString(formatCountdown(static_cast<int>(static_cast<int64_t>(scheduled) - now)));
            break;
        case DailyRewardSchedule::State::Claimable:
            _messageLabel->setString(formatted("CLAIM %d COINS NOW", DailyRewardSchedule::coinsForDay(next)));
            _buttonLabel->setString(kClaimText);
            break;
        case DailyRewardSchedule::State::Missed:
            // The ticks were set above from the day read before this restart, so they are hidden
            // again below.
            DailyRewardSchedule::restart(DailyRewardSchedule::fromNow(DailyRewardSchedule::WINDOW_SECONDS));
            _buttonLabel->setString("Expired!");
            for (engine::Sprite* tick : _ticks) tick->setVisible(false);
            break;
    }
}

// 3725 seconds gives 1 hour, 62 % 60 = 2 minutes and 5 seconds, "01:02:05"; 90000 gives
// "25:00:00".
std::string DailyRewards::formatCountdown(int seconds) {
    return twoDigits(seconds / 3600) + ":" + twoDigits((seconds / 60) % 60) + ":" + twoDigits(seconds % 60);
}
