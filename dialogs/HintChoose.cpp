#include "dialogs/HintChoose.h"

#include <new>
#include <string>

#include "dialogs/DialogLook.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "host/HostCalls.h"

using engine::Vec2;

namespace {

const char* const kCostName = "hint-cost";

std::string coinsText(int coins) { return std::to_string(coins) + " Coins"; }

// A column node from a sprite-sheet frame, or an empty one of no size when the frame is missing.
engine::Sprite* frameSprite(const char* name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

int HintChoose::priceOf(Type type) { return type == TYPE_EXPOSE || type == TYPE_REMOVE ? 15 : 30; }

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

bool HintChoose::initOptions() {
    profile = GameHelper::sharedGame();
    DialogFrame::Box box;
    box.standardSlices = false;
    box.blockerInset = 60;
    box.dimOpacity = 188;
    if (!frame.build(this, DIALOG_HINT_CHOOSE, box)) return false;
    const float w = frame.boxWidth();
    const float h = frame.boxHeight();
    engine::Scale9Sprite* panel = frame.box();

    titleLabel = DialogLook::label(titleOf(TYPE_EXPOSE), 54, DialogLook::kBlack, Vec2(0.5f, 0.5f),
                                   Vec2(w * 0.5f, h * 0.85f));
    panel->addChild(titleLabel);
    subtitleLabel = DialogLook::label("You can watch a video ad or use coins.\nPick one.", 23, DialogLook::kBlack,
                                      Vec2(0.5f, 0.5f), Vec2(w * 0.5f, h * 0.76f));
    subtitleLabel->setAlignment(engine::TextAlignment::Center);
    panel->addChild(subtitleLabel);

    videoFrame = engine::Scale9Sprite::create("round-border.png", engine::Rect(), engine::Rect());
    coinsFrame = engine::Scale9Sprite::create("round-border.png", engine::Rect(), engine::Rect());
    if (!videoFrame || !coinsFrame) return false;
    videoFrame->setAnchorPoint(Vec2(0, 0));
    videoFrame->setPosition(columnMargin);
    videoFrame->setName("videoFrame");
    panel->addChild(videoFrame);
    coinsFrame->setAnchorPoint(Vec2(1, 0));
    coinsFrame->setPosition(w - columnMargin.x, columnMargin.y);
    coinsFrame->setName("coinsFrame");
    panel->addChild(coinsFrame);

    const float videoX = columnMargin.x + videoFrame->getContentSize().width / 2;
    const float coinsX = coinsFrame->getPositionX() - coinsFrame->getContentSize().width / 2;
    videoItems = addColumn(videoX, "Watch Ad", "video-ad-large-ico.png", "Watch Video Ad");
    coinsItems = addColumn(coinsX, coinsText(15), "coin-large-ico.png", "Use Your Coins");
    videoIcon = videoItems[1];
    videoButton = videoItems[2];
    coinsItems[0]->setName(kCostName);
    coinIcon = coinsItems[1];
    coinsButton = coinsItems[2];
    videoButton->setName("videoButton");
    videoIcon->setName("videoIcon");
    coinsButton->setName("coinsButton");
    coinIcon->setName("coinIcon");

    addEvents();
    return true;
}

std::vector<engine::Node*> HintChoose::addColumn(float x, const std::string& caption, const char* icon,
                                                 const char* buttonCaption) {
    const float h = frame.boxHeight();
    engine::Label* captionLabel = DialogLook::label(caption, 40, DialogLook::kBlack, Vec2(0.5f, 0.5f), Vec2(x, h * 0.55f));
    engine::Sprite* iconSprite = frameSprite(icon);
    iconSprite->setPosition(x, h * 0.4f);
    engine::Sprite* button = frameSprite("ad-button.png");
    button->setPosition(x, h * 0.16f);
    engine::Label* buttonLabel =
        DialogLook::label(buttonCaption, 21, DialogLook::kBlack, Vec2(0.5f, 0.5f), Vec2(x, h * 0.16f));
    std::vector<engine::Node*> items{captionLabel, iconSprite, button, buttonLabel};
    for (engine::Node* item : items) frame.box()->addChild(item);
    return items;
}

void HintChoose::addEvents() {
    frame.addEvents({videoButton, coinsButton, videoIcon, coinIcon},
                    [this](engine::Touch* touch, engine::Event* event) { onDialogTouchEvent(touch, event); });
}

void HintChoose::show(Type newType, bool videoAvailable) {
    if (auto* cost = dynamic_cast<engine::Label*>(frame.box()->getChildByName(kCostName))) {
        cost->setString(coinsText(priceOf(newType)));
    }
    titleLabel->setString(titleOf(newType));
    type = newType;
    arrangeItems(videoAvailable);
    frame.show();
    visible = true;
}

void HintChoose::arrangeItems(bool videoAvailable) {
    const float w = frame.boxWidth();
    const float coinsFrameWidth = coinsFrame->getContentSize().width;
    coinsFrame->setPositionX(videoAvailable ? w - columnMargin.x : w / 2 + coinsFrameWidth / 2);
    const float coinsX = videoAvailable ? coinsFrame->getPositionX() - coinsFrameWidth / 2 : w / 2;
    for (engine::Node* item : videoItems) item->setVisible(videoAvailable);
    for (engine::Node* item : coinsItems) item->setPositionX(coinsX);
    videoFrame->setVisible(videoAvailable);
    subtitleLabel->setVisible(videoAvailable);
}

void HintChoose::hide(EventType event) {
    // The bookkeeping comes first, so that whatever the choice opens next owns the screen.
    frame.hide();
    visible = false;
    if (event == CHOOSE_COINS) {
        if (callback) callback(type);
    } else if (event == CHOOSE_VIDEO) {
        PCWatchVideoAd(placementOf(type));
    }
}

void HintChoose::onDialogTouchEvent(engine::Touch* touch, engine::Event* event) {
    engine::Node* target = DialogFrame::tappedTarget(touch, event);
    if (!target) return;
    if (target == videoButton || target == videoIcon) {
        hide(CHOOSE_VIDEO);
    } else if (target == coinsButton || target == coinIcon) {
        hide(CHOOSE_COINS);
    } else if (frame.isCloseTarget(target)) {
        hide(CHOOSE_CLOSE);
    }
}
