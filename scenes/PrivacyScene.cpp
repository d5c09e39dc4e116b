/*
 * Runs the terms screen and the consent screen inside one white layer, swapping children instead
 * of scenes between them. create() schedules the first screen, which the stored mode picks;
 * afterwards button taps arrive in handleClick, which tells buttons apart by node name, and the
 * Back key arrives in onKeyReleased. A consent answer is saved, reported to the host and followed
 * by the home scene. Horizontal positions are fixed units, while vertical ones are mostly
 * fractions of the visible height.
 */
#include "scenes/PrivacyScene.h"

#include "dialogs/OpenDialog.h"
#include "dialogs/TermsScene.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/nodes/ImageView.h"
#include "engine/text/Label.h"
#include "engine/platform/MessageBox.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/pages/WebView.h"
#include "host/HostCalls.h"
#include "scenes/HomeScene.h"
#include "scenes/MakerPages.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"

namespace {

constexpr const char* kFont = "fonts/Roboto-Bold.ttf";
constexpr float kTitleSize = 52.8f;
constexpr float kTextSize = 18.4f;
const engine::Color4B kTitleColor(77, 77, 77, 255);
const engine::Color4B kTextColor(106, 106, 106, 255);

}  // namespace

// The size has to be known before init() runs, because init() passes it on as the layer's size.
PrivacyScene::PrivacyScene() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    _width = visible.width;
    _height = visible.height;
}

engine::Scene* createTermsScene(bool consentMode) { return PrivacyScene::createScene(consentMode); }

engine::Scene* PrivacyScene::createScene(bool consentMode) {
    PrivacyScene* layer = create(consentMode);
    // Without a layer no scene is made, so callers get null rather than an empty scene.
    engine::Scene* scene = layer ? engine::Scene::create() : nullptr;
    if (!scene) return nullptr;
    scene->setTag(kSceneTag);
    scene->addChild(layer);
    return scene;
}

bool PrivacyScene::init(bool consentMode) {
    _consentMode = consentMode;
    // The mode is stored first and the plain init() then does the building, which itself knows
    // nothing of modes.
    return init();
}

PrivacyScene* PrivacyScene::create(bool consentMode) {
    PrivacyScene* layer = engine::create<PrivacyScene>(consentMode);
    if (!layer) return nullptr;
    // The mode is read when the timer fires, and the layer has no children until then.
    layer->scheduleOnce(
        [layer](float) {
            if (layer->_consentMode) {
                layer->showAdConsent();
            } else {
                layer->showTermsAndConditions();
            }
        },
        kFirstScreenDelay, "first_screen");
    return layer;
}

bool PrivacyScene::init() { return initWithColor(engine::Color4B(255, 255, 255, 255), _width, _height); }

void PrivacyScene::onEnter() {
    engine::LayerColor::onEnter();
    ScreenState::current().sceneStarted(this);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void PrivacyScene::addTitle(const char* text, float y) {
    engine::Label* title = engine::Label::createWithTTF(text, kFont, kTitleSize, 0, engine::TextAlignment::Center);
    title->setTextColor(kTitleColor);
    title->setPosition(_width / 2, y);
    addChild(title);
}

void PrivacyScene::addText(const char* text, float x, float y) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, kTextSize, 0, engine::TextAlignment::Center);
    label->setTextColor(kTextColor);
    label->setPosition(x, y);
    addChild(label);
}

void PrivacyScene::addButtons(const char* declineName, const char* acceptName, float y, float tapDelay) {
    const struct {
        const char* frame;
        const char* name;
        float x;
    } buttons[] = {{"decline.png", declineName, 176}, {"rounded_accept.png", acceptName, 464}};
    for (const auto& entry : buttons) {
        engine::ImageView* button = engine::ImageView::create(entry.frame, engine::ImageView::TextureType::Plist);
        // A button whose picture is missing is skipped, and the other one is still built.
        if (!button) continue;
        button->setName(entry.name);
        button->setPosition(entry.x, y);
        // With no delay the button takes taps from the start. The consent screen passes 0.5, so
        // its buttons start disabled and the timer below enables them.
        button->setTouchEnabled(tapDelay <= 0);
        button->addClickEventListener([this](engine::Ref* sender) { handleClick(sender); });
        addChild(button);
        if (tapDelay > 0) button->scheduleOnce([button](float) { button->setTouchEnabled(true); }, tapDelay, "taps");
    }
}

void PrivacyScene::showTermsAndConditions() {
    addTitle(TERMS_TITLE, _height - 0.065f * _height);
    if (engine::WebView* page = MakerPages::createDataPageView("license")) {
        page->setAnchorPoint(engine::Vec2(0.5f, 0));
        // The anchor is the middle of the bottom edge, so the page grows upwards from here. Its
        // top lands at 0.9 of the height minus 32: at a height of 960 it spans 241.6 to 832, below
        // the title centred at 897.6.
        page->setPosition(328, 0.11f * _height + 136);
        page->setContentSize(engine::Size(560, 0.79f * _height - 168));
        page->setBackgroundTransparent(true);
        addChild(page);
    }
    addText(TERMS_BODY, 320, 0.11f * _height + 45.76f);
    addButtons("terms_decline", "terms_accept", 0.055f * _height);
}

void PrivacyScene::showAdConsent() {
    // Clears the terms page, texts and buttons when coming from the terms screen; in consent mode
    // there is nothing to remove yet.
    removeAllChildren();
    const float titleY = _height - 0.052f * _height;
    addTitle(CONSENT_TITLE, titleY);
    addText(CONSENT_INTRODUCTION, 320, titleY - 56);
    if (engine::WebView* page = MakerPages::createDataPageView("ad_consent")) {
        page->setAnchorPoint(engine::Vec2(0.5f, 0));
        page->setPosition(328, 0.11f * _height + 136);
        // This page is 56 units shorter than the terms page, the same distance by which the
        // introduction sits below the title.
        page->setContentSize(engine::Size(560, 0.79f * _height - 224));
        addChild(page);
    }
    addText(CONSENT_BODY, 320, 0.11f * _height + 36.608f);
    addButtons("decline", "accept", 0.044f * _height, kConsentTapDelay);
}

void PrivacyScene::handleClick(engine::Ref* sender) {
    // The terms buttons are removed by the screen change below, inside their own click.
    engine::RefPtr<engine::Ref> keep(sender);
    // The name is copied because the branches below can remove the button from the layer.
    const std::string name = static_cast<engine::Node*>(sender)->getName();
    if (name != "terms_accept" && name != "terms_decline" && name != "accept" && name != "decline") return;
    Sounds::play("Kivo_ButtonClick");
    if (name == "terms_accept") {
        showAdConsent();
    } else if (name == "terms_decline") {
        // Declining the terms only shows this message; the terms screen stays, so the player can
        // still accept.
        engine::MessageBox::show(REFUSAL, "");
    } else {
        answerConsent(name == "accept");
    }
}

// Accepting and declining both count as an answer: either one clears "show_terms", and only the
// value sent to the host differs. The setting is flushed before the host is told and the scene
// changes.
void PrivacyScene::answerConsent(bool accepted) {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setBool("show_terms", false);
    settings->flush();
    PCNotifyConsent(accepted ? 1 : 0);
    showNextScene();
}

void PrivacyScene::showNextScene() { engine::Director::getInstance()->replaceScene(HomeScene::createScene()); }

// In consent mode Back goes home without an answer, so neither the setting nor the host is
// touched. In terms mode it ends the game, also on the consent screen that follows the terms,
// because the mode does not change when the screen does.
void PrivacyScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    Sounds::play("Kivo_ButtonClick");
    if (_consentMode) {
        showNextScene();
    } else {
        engine::Director::getInstance()->end();
    }
}
