/*
 * Offers two ways to pay for a hint, a video or coins, and passes the choice on. The nodes are
 * built once for the expose hint, and each show then rewrites the title and price, stores the type
 * and lays the columns out for one or two offers. A tap ends in hide, which reads the stored type
 * to tell the owner's callback or the host what was chosen. No coins are taken here; the price is
 * only displayed.
 */
#include "dialogs/HintChoose.h"

#include <new>
#include <string>

#include "dialogs/DialogLook.h"
#include "engine/base/Create.h"
#include "engine/text/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/events/Touch.h"
#include "host/HostCalls.h"

using engine::Vec2;

namespace {

// Ties initOptions, which gives this name to the coins caption, to show, which finds the caption
// by it to rewrite the price.
const char* const kCostName = "hint-cost";

std::string coinsText(int coins) { return std::to_string(coins) + " Coins"; }

// A column node from a sprite-sheet frame, or an empty one of no size when the frame is missing.
engine::Sprite* frameSprite(const char* name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

// Expose and remove cost 15 and anything else 30. The hints menu writes the same prices as its own
// literal texts, so a change here needs one there too.
int HintChoose::priceOf(Type type) { return type == TYPE_EXPOSE || type == TYPE_REMOVE ? 15 : 30; }

// The returned string goes to the host as it is when a video is chosen, so it is an identifier and
// not text for the player.
const char* HintChoose::placementOf(Type type) {
    switch (type) {
        case TYPE_EXPOSE: return "ExposeAnEmoji";
        case TYPE_REMOVE: return "RemoveEmoji";
        default: return "SolveTheQuestion";
    }
}

const char* HintChoose::titleOf(Type type) {
    switch (type) {
        case TYPE_EXPOSE: return "Expose an Emoji?";
        case TYPE_REMOVE: return "Remove Emoji?";
        default: return "Solve It?";
    }
}

HintChoose* HintChoose::createDialog() {
    HintChoose* dialog = engine::create<HintChoose>();
    return dialog && dialog->initOptions() ? dialog : nullptr;
}

// Returns false when the frame or either column border cannot be made, and createDialog then
// returns null. The borders must exist before the columns are added, because their widths give the
// column centres.
bool HintChoose::initOptions() {
    DialogFrame::Box box;
    box.standardSlices = false;
    box.blockerInset = 60;
    box.dim.opacity = 188;
    if (!_frame.build(this, DIALOG_HINT_CHOOSE, box)) return false;
    const float w = _frame.boxWidth();
    const float h = _frame.boxHeight();
    engine::Scale9Sprite* panel = _frame.box();

    _titleLabel = DialogLook::label(titleOf(TYPE_EXPOSE), 54, DialogLook::kBlack, Vec2(0.5f, 0.5f),
                                   Vec2(w * 0.5f, h * 0.85f));
    panel->addChild(_titleLabel);
    _subtitleLabel = DialogLook::label("You can watch a video ad or use coins.\nPick one.", 23, DialogLook::kBlack,
                                      Vec2(0.5f, 0.5f), Vec2(w * 0.5f, h * 0.76f));
    _subtitleLabel->setAlignment(engine::TextAlignment::Center);
    panel->addChild(_subtitleLabel);

    _videoFrame = engine::Scale9Sprite::create("round-border.png", engine::Rect(), engine::Rect());
    _coinsFrame = engine::Scale9Sprite::create("round-border.png", engine::Rect(), engine::Rect());
    if (!_videoFrame || !_coinsFrame) return false;
    _videoFrame->setAnchorPoint(Vec2(0, 0));
    _videoFrame->setPosition(_columnMargin);
    _videoFrame->setName("videoFrame");
    panel->addChild(_videoFrame);
    _coinsFrame->setAnchorPoint(Vec2(1, 0));
    _coinsFrame->setPosition(w - _columnMargin.x, _columnMargin.y);
    _coinsFrame->setName("coinsFrame");
    panel->addChild(_coinsFrame);

    // The video border is anchored at its left edge and the coins border at its right, so half a
    // width is added for one and subtracted for the other. In a box 600 wide with borders of 250,
    // the centres are 30 + 125 = 155 and 570 - 125 = 445.
    const float videoX = _columnMargin.x + _videoFrame->getContentSize().width / 2;
    const float coinsX = _coinsFrame->getPositionX() - _coinsFrame->getContentSize().width / 2;
    _videoItems = addColumn(videoX, "Watch Ad", "video-ad-large-ico.png", "Watch Video Ad");
    _coinsItems = addColumn(coinsX, coinsText(15), "coin-large-ico.png", "Use Your Coins");
    // The indexes follow the order in which addColumn fills its list: 0 caption, 1 icon, 2 button,
    // 3 button caption.
    _videoIcon = _videoItems[1];
    _videoButton = _videoItems[2];
    _coinsItems[0]->setName(kCostName);
    _coinIcon = _coinsItems[1];
    _coinsButton = _coinsItems[2];
    _videoButton->setName("videoButton");
    _videoIcon->setName("videoIcon");
    _coinsButton->setName("coinsButton");
    _coinIcon->setName("coinIcon");

    addEvents();
    return true;
}

// Heights are fractions of the box height, so both columns line up and only x differs. The button
// and its caption share one height and are siblings in the box, which is why arrangeItems has to
// move and hide them one by one.
std::vector<engine::Node*> HintChoose::addColumn(float x, const std::string& caption, const char* icon,
                                                 const char* buttonCaption) {
    const float h = _frame.boxHeight();
    engine::Label* captionLabel = DialogLook::label(caption, 40, DialogLook::kBlack, Vec2(0.5f, 0.5f), Vec2(x, h * 0.55f));
    engine::Sprite* iconSprite = frameSprite(icon);
    iconSprite->setPosition(x, h * 0.4f);
    engine::Sprite* button = frameSprite("ad-button.png");
    button->setPosition(x, h * 0.16f);
    engine::Label* buttonLabel =
        DialogLook::label(buttonCaption, 21, DialogLook::kBlack, Vec2(0.5f, 0.5f), Vec2(x, h * 0.16f));
    std::vector<engine::Node*> items{captionLabel, iconSprite, button, buttonLabel};
    for (engine::Node* item : items) _frame.box()->addChild(item);
    return items;
}

void HintChoose::addEvents() {
    // The icons are targets as well as the buttons, so a tap on either makes the same choice.
    _frame.addEvents({_videoButton, _coinsButton, _videoIcon, _coinIcon},
                    [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

// All texts and positions are set before the frame opens, so the dialog never appears with the
// previous hint's title or price.
void HintChoose::show(Type newType, bool videoAvailable) {
    if (auto* cost = dynamic_cast<engine::Label*>(_frame.box()->getChildByName(kCostName))) {
        cost->setString(coinsText(priceOf(newType)));
    }
    _titleLabel->setString(titleOf(newType));
    // Kept for hide, which runs on a later touch and has no other way to know the hint.
    _type = newType;
    arrangeItems(videoAvailable);
    _frame.show();
    _shown = true;
}

void HintChoose::arrangeItems(bool videoAvailable) {
    const float w = _frame.boxWidth();
    const float coinsFrameWidth = _coinsFrame->getContentSize().width;
    // The border is anchored at its right edge, so centring it puts that edge half a width past
    // the middle: in a box 600 wide with a border of 250 it goes to 425 and spans 175 to 425. Both
    // cases set the position outright, so the layout can switch back and forth between shows.
    _coinsFrame->setPositionX(videoAvailable ? w - _columnMargin.x : w / 2 + coinsFrameWidth / 2);
    const float coinsX = videoAvailable ? _coinsFrame->getPositionX() - coinsFrameWidth / 2 : w / 2;
    for (engine::Node* item : _videoItems) item->setVisible(videoAvailable);
    for (engine::Node* item : _coinsItems) item->setPositionX(coinsX);
    _videoFrame->setVisible(videoAvailable);
    // The subtitle asks the player to pick one of two, which makes no sense with the coins column
    // alone.
    _subtitleLabel->setVisible(videoAvailable);
}

void HintChoose::hide(EventType event) {
    // The bookkeeping comes first, so that whatever the choice opens next owns the screen.
    _frame.hide();
    _shown = false;
    if (event == CHOOSE_COINS) {
        // Runs inside the touch, without waiting for the closing animation; an empty callback
        // drops the choice.
        if (callback) callback(_type);
    } else if (event == CHOOSE_VIDEO) {
        // Only asks for the video. The callback is not called here, since the hint has not been
        // earned yet.
        PCWatchVideoAd(placementOf(_type));
    }
}

void HintChoose::onDialogTouchEvent(engine::Touch*, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    if (target == _videoButton || target == _videoIcon) {
        hide(CHOOSE_VIDEO);
    } else if (target == _coinsButton || target == _coinIcon) {
        hide(CHOOSE_COINS);
    } else if (_frame.isCloseTarget(target)) {
        hide(CHOOSE_CLOSE);
    }
}
