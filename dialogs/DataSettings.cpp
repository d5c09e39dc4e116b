/*
 * Shows a small panel with two choices and acts on the chosen one only after the panel has closed.
 * createPopup() builds the dialog and attaches it to the parent unseen, with the box at scale 0
 * and the background transparent, so show() must follow. Clicks on the background, the close area
 * and the buttons all meet in handleClick(), which stores the widget's name and calls hide(). When
 * the shrink ends, the dialog leaves its parent and onHide() compares the stored name. The
 * _showing flag lets each opening take one click.
 */
#include "dialogs/DataSettings.h"


#include "dialogs/DialogFrame.h"
#include "dialogs/OpenDialog.h"
#include "dialogs/TermsScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/ImageView.h"
#include "engine/text/Label.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Scale9Sprite.h"
#include "host/HostCalls.h"
#include "screen/Sounds.h"

namespace {

constexpr const char* kFont = "fonts/Roboto-Bold.ttf";
// The positions in the panel are set for this size: x = 290 is the middle of its 580 units.
const engine::Size kBoxSize(580, 600);
const engine::Color3B kButtonGreen(126, 190, 34);

// An image widget whose picture is drawn nine-sliced at `size` instead of at its own size.
engine::ImageView* slicedWidget(engine::Scale9Sprite* picture, const char* image,
                                engine::ImageView::TextureType type, const engine::Size& size) {
    engine::ImageView* widget = engine::ImageView::create(image, type);
    // Callers have to check for null: either the widget or the sliced picture may have failed to
    // load.
    if (!widget || !picture) return nullptr;
    // The widget's own picture would be drawn at its natural size, so it is hidden and the sliced
    // one takes its place. Z-order -1 keeps that one behind children added later, such as the
    // title and buttons.
    widget->getRenderer()->setVisible(false);
    widget->setContentSize(size);
    picture->setPreferredSize(size);
    picture->setPosition(size.width / 2, size.height / 2);
    widget->addChild(picture, -1);
    widget->setTouchEnabled(true);
    return widget;
}

engine::ImageView* rectWidget(const engine::Size& size) {
    return slicedWidget(engine::Scale9Sprite::createWithSpriteFrameName("rect.png", engine::Rect()), "rect.png",
                        engine::ImageView::TextureType::Plist, size);
}

}  // namespace

DataSettings* DataSettings::createPopup(engine::Node* parent) {
    return engine::create<DataSettings>(parent);
}

bool DataSettings::init(engine::Node* parent) {
    if (!parent || !engine::Layer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    _background = rectWidget(visible);
    _box = slicedWidget(engine::Scale9Sprite::create("dialog.png", engine::Rect(0, 0, 588, 743),
                                                     engine::Rect(0, 100, 588, 643)),
                        "dialog.png", engine::ImageView::TextureType::Local, kBoxSize);
    engine::ImageView* close = rectWidget(engine::Size(90, 90));
    // Checked together before the first use, since the set-up below calls all three.
    if (!_background || !_box || !close) return false;

    _background->setAnchorPoint(engine::Vec2(0, 0));
    _background->setPosition(0, 0);
    _background->setColor(engine::Color3B(0, 0, 0));
    _background->setOpacity(0);
    // The background is given no name here, so a click on it matches no action in onHide() and
    // just closes the dialog. The name "close" has no action either.
    _background->addClickEventListener([this](engine::Ref* sender) { handleClick(sender); });
    addChild(_background);

    // Touch-enabled without a click: taps on the panel between its buttons do nothing.
    _box->setName("box");
    _box->setPosition(visible.width / 2, visible.height / 2);
    _box->setScale(0);
    addChild(_box);

    close->setName("close");
    close->setAnchorPoint(engine::Vec2(1, 1));
    close->setPosition(kBoxSize.width, kBoxSize.height);
    // An invisible click area over the panel's top-right corner.
    close->setOpacity(0);
    close->addClickEventListener([this](engine::Ref* sender) { handleClick(sender); });
    _box->addChild(close);

    engine::Label* title = engine::Label::createWithTTF("Data Settings", kFont, 56, 0, engine::TextAlignment::Center);
    title->setTextColor(engine::Color4B(77, 77, 77, 255));
    title->setPosition(290, 492);
    _box->addChild(title);

    if (!addButton("my_data", "My Data", 306) || !addButton("change_consent", "Change Consent", 204)) return false;

    // Attached last, so a failed init leaves nothing behind in the parent.
    parent->addChild(this, Z_ORDER, TAG);
    return true;
}

// The name is what onHide() compares, so a new button needs a branch there too. The caption is a
// sibling of the button, not its child: it is added after it to lie on top, and the green set on
// the button's renderer does not touch it.
engine::ImageView* DataSettings::addButton(const char* name, const char* caption, float y) {
    engine::ImageView* button =
        engine::ImageView::create("button-with-shadow.png", engine::ImageView::TextureType::Plist);
    if (!button) return nullptr;
    button->setName(name);
    button->setPosition(290, y);
    button->getRenderer()->setColor(kButtonGreen);
    button->setTouchEnabled(true);
    button->addClickEventListener([this](engine::Ref* sender) { handleClick(sender); });
    _box->addChild(button);
    engine::Label* label = engine::Label::createWithTTF(caption, kFont, 28);
    label->setPosition(290, y);
    _box->addChild(label);
    return button;
}

void DataSettings::show() {
    if (_showing) return;
    Sounds::play("Kivo_Window_Appear");
    OpenDialog::shown(this, DIALOG_DATA_SETTINGS);
    _showing = true;
    DialogFrame::bounce(_box);
    _background->runAction(engine::FadeTo::create(0.22f, 160));
}

void DataSettings::hide() {
    if (!_showing) return;
    Sounds::play("Kivo_Window_Disappear");
    // Cleared before the animation starts, so that clicks and further hide() calls are ignored
    // while the panel shrinks.
    _showing = false;
    OpenDialog::hidden(this);
    // Taken at the moment of closing and copied into the callback, which asks it whether the
    // choice may still be acted on.
    const OpenDialog::Handover handover(this);
    _box->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 0), engine::DelayTime::create(0.05f),
                                              engine::CallFunc::create([this, handover] {
                                                  // Leaving the parent can drop the last reference to
                                                  // the dialog; this one keeps it alive until onHide()
                                                  // has returned.
                                                  engine::RefPtr<DataSettings> keep(this);
                                                  // Asked before the removal, while the dialog is
                                                  // still attached.
                                                  const bool due = handover.isDue();
                                                  removeFromParent();
                                                  if (due) onHide();
                                              })}));
    _background->runAction(engine::FadeTo::create(0.1f, 0));
}

void DataSettings::handleClick(engine::Ref* sender) {
    // A second click while the dialog closes must not change the choice already made.
    if (!_showing) return;
    // The cast is unchecked, so only nodes may be passed as sender.
    _clickedName = static_cast<engine::Node*>(sender)->getName();
    hide();
}

void DataSettings::onHide() {
    if (_clickedName == "change_consent") {
        engine::Director::getInstance()->replaceScene(createTermsScene(true));
    } else if (_clickedName == "my_data") {
        PCRequestData();
    }
}
