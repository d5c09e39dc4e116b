/*
 * Builds the coin store inside a shared dialog frame and turns a tap into a request to the host. A
 * tap is matched to its button by pointer, becomes an event value, closes the dialog through
 * `hide` and, after a delay, reaches the host through `buttonEvent`. The colour of a reward button
 * doubles as its state: `show` sets it from the profile and the touch handler reads it back, so
 * `show` must run before taps are handled.
 */
#include "dialogs/Coins.h"

#include <string>

#include "dialogs/DialogLook.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/events/Touch.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "screen/Strings.h"

using engine::Color3B;
using engine::Vec2;

namespace {

// Heights as fractions of the box, measured from the bottom, so the first pack is the top row.
// Rows and prices share the pack's index and must stay in the same order.
constexpr float kPackRows[Coins::kPacks] = {0.73f, 0.63f, 0.53f, 0.43f, 0.33f};
const char* const kPackPrices[Coins::kPacks] = {".99", "1.99", "4.99", "9.99", "19.99"};
constexpr Color3B kTweetColour{37, 158, 209};
constexpr Color3B kShareColour{43, 77, 173};

}  // namespace

// Gives null if the object or one of its required parts cannot be made, so callers never get a
// half-built dialog.
Coins* Coins::createDialog() {
    Coins* dialog = engine::create<Coins>();
    return dialog && dialog->initOptions() ? dialog : nullptr;
}

bool Coins::initOptions() {
    _profile = GameHelper::sharedGame();
    DialogFrame::Box box;
    box.baseHeight = 802;
    // Must come first: the sizes and the panel used below are read from the built frame.
    if (!_frame.build(this, DIALOG_COINS, box)) return false;
    const float w = _frame.boxWidth();
    const float h = _frame.boxHeight();
    engine::Scale9Sprite* panel = _frame.box();

    panel->addChild(DialogLook::label(Strings::text("buycoins"), 64, DialogLook::kBlack,
                                      Vec2(0.5f, 0.65f), Vec2(w * 0.5f, h * 0.86f)));
    for (int n = 0; n < kPacks; ++n) {
        engine::Scale9Sprite* button = DialogLook::button(engine::Size(371, 65), DialogLook::kYellow);
        if (!button) return false;
        const float y = h * kPackRows[n];
        button->setPosition(w * 0.5f, y);
        // Names and text keys count from 1 while the array counts from 0: index 0 is "pack1" with
        // the title "sku1_title".
        button->setName("pack" + std::to_string(n + 1));
        const engine::Size size = button->getContentSize();
        const std::string titleKey = "sku" + std::to_string(n + 1) + "_title";
        button->addChild(DialogLook::label(Strings::text(titleKey.c_str()), 30, DialogLook::kBlack,
                                           Vec2(0.5f, 0.65f), Vec2(size.width / 2, size.height / 2)));
        panel->addChild(button);
        // The price is a child of the panel, not of the button, so its position is in panel
        // coordinates and uses the row's `y`.
        panel->addChild(DialogLook::label(kPackPrices[n], 22, DialogLook::kBlack, Vec2(0, 0.65f), Vec2(490, y)));
        _packButtons[n] = button;
    }
    _tweetButton = addRewardButton("tweet", "tweet", h * 0.21f);
    _shareButton = addRewardButton("share", "share_on_fb_capital", h * 0.1f);
    if (!_tweetButton || !_shareButton) return false;

    addEvents();
    return true;
}

// Returns null only if the button itself cannot be made; without the coin picture it is still
// usable. The grey given here lasts until `show` picks the real colour. The "+30" is anchored at
// its right edge, so it grows away from the coin.
engine::Scale9Sprite* Coins::addRewardButton(const char* name, const char* textKey, float y) {
    engine::Scale9Sprite* button = DialogLook::button(engine::Size(477, 70), DialogLook::kGrey);
    if (!button) return nullptr;
    const float bw = button->getContentSize().width;
    const float bh = button->getContentSize().height;
    button->setPosition(_frame.boxWidth() * 0.5f, y);
    button->setName(name);
    button->addChild(DialogLook::label(Strings::text(textKey), 27, DialogLook::kWhite, Vec2(0, 0.65f),
                                       Vec2(18, bh * 0.5f)));
    if (engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("crown.png")) {
        coin->setScale(0.52f);
        coin->setPosition(bw - 32, bh * 0.5f);
        button->addChild(coin);
    }
    button->addChild(DialogLook::label("+30", 22, DialogLook::kWhite, Vec2(1, 0.62f), Vec2(bw - 56, bh * 0.5f)));
    _frame.box()->addChild(button);
    return button;
}

// Needs all the buttons to exist already, as it hands their pointers to the frame.
void Coins::addEvents() {
    std::vector<engine::Node*> controls(_packButtons.begin(), _packButtons.end());
    controls.push_back(_tweetButton);
    controls.push_back(_shareButton);
    _frame.addEvents(controls, [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

void Coins::show() {
    _tweetButton->setColor(_profile->isTweeted() ? DialogLook::kGrey : kTweetColour);
    _shareButton->setColor(_profile->isFBInvited() ? DialogLook::kGrey : kShareColour);
    _frame.show();
}

// The delayed call captures only the event, and `buttonEvent` is static, so it stays valid even if
// this dialog is destroyed first.
void Coins::hide(EventType event) {
    _frame.hide();
    if (event == CLOSE) return;
    // A choice goes to the host, not to another dialog: the store opened again, or the scene
    // left, before it is due must not drop it.
    engine::Director::getInstance()->getScheduler()->runOnceAfter(DialogFrame::kResultDelaySeconds,
                                                                 [event] { buttonEvent(event); });
}

void Coins::buttonEvent(EventType event) {
    if (event >= BUY_SKU1 && event <= BUY_SKU5) {
        // The event's value is itself the pack number, so BUY_SKU1 to BUY_SKU5 must stay 1 to 5.
        // The third button has n = 2, which gives 1 + 2 = 3, BUY_SKU3, and starts purchase 3.
        PCStartPurchase(static_cast<int>(event));
    } else if (event == FB_SHARE) {
        PCFBShare();
    } else if (event == TWEET) {
        PCTweet();
    }
}

void Coins::onDialogTouchEvent(engine::Touch*, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    for (int n = 0; n < kPacks; ++n) {
        if (target == _packButtons[n]) {
            hide(static_cast<EventType>(static_cast<int>(BUY_SKU1) + n));
            return;
        }
    }
    // A greyed reward button has paid already; its taps are ignored and the store stays open.
    if (target == _tweetButton) {
        if (_tweetButton->getColor() != DialogLook::kGrey) hide(TWEET);
    } else if (target == _shareButton) {
        if (_shareButton->getColor() != DialogLook::kGrey) hide(FB_SHARE);
    } else if (_frame.isCloseTarget(target)) {
        hide(CLOSE);
    }
}
