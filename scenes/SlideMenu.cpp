#include "scenes/SlideMenu.h"

#include <algorithm>
#include <cmath>

#include "dialogs/OpenDialog.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/HitTest.h"
#include "engine/Label.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/TapListener.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
#include "engine/TransitionSlideInL.h"
#include "engine/WebView.h"
#include "host/HostCalls.h"
#include "profile/GameHelper.h"
#include "scenes/HomeScene.h"
#include "scenes/MakerPages.h"

namespace {

constexpr const char* kFont = "fonts/Gotham-Rounded-Bold.ttf";
const engine::Color3B kRowColor(182, 235, 255);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kWhite(255, 255, 255);
// Above the dark layer (151) and the panel on it.
constexpr int kMoreAppsZ = 152;
// The owning scene's dialogs open once the panel has slid away.
constexpr float kAfterHide = 0.2f;

float rowHeightFor(SCREENTYPE type) {
    switch (type) {
        case SCREEN_854: return 60;
        case SCREEN_960: return 70;
        default: return 80;
    }
}

}  // namespace

SlideMenu* SlideMenu::create(bool dragAllowed) {
    return engine::create<SlideMenu>(dragAllowed);
}

bool SlideMenu::init(bool dragAllowed) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), visible.width, visible.height)) return false;
    dragAllowed_ = dragAllowed;
    enabled_ = true;
    profile_ = GameHelper::sharedGame();
    dataSettingsOffered_ = engine::Settings::getInstance()->getBool("consent_dialog_shown", false);

    const float screenHeight = visible.height;
    const float headerHeight = profile_->tallScreen ? 140 : 100;
    const float rowHeight = rowHeightFor(profile_->getScreenType());

    menuArea_ = engine::Layer::create();
    menuArea_->setContentSize(engine::Size(100, headerHeight));
    menuArea_->setPosition(540, screenHeight - headerHeight);
    menuArea_->setTag(0);
    addChild(menuArea_);

    dark_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 640, screenHeight);
    addChild(dark_, 151);
    panel_ = engine::LayerColor::create(engine::Color4B(kRowColor, 255), PANEL_WIDTH, screenHeight);
    panel_->setPosition(CLOSED_X, 0);
    dark_->addChild(panel_);

    shadow_ = engine::Sprite::create("tile/menu-shadow-tile.png");
    if (shadow_) {
        engine::Texture::TexParams params;
        params.filter = engine::Texture::Filter::Linear;
        params.wrapS = engine::Texture::Wrap::Repeat;
        params.wrapT = engine::Texture::Wrap::Repeat;
        shadow_->getTexture()->setTexParameters(params);
        const float scale = director->getContentScaleFactor();
        shadow_->setTextureRect(engine::Rect(1 / scale, 0, 255 / scale, screenHeight / scale));
        shadow_->setScale(scale);
        shadow_->setAnchorPoint(engine::Vec2(1, 0));
        shadow_->setPosition(0, 0);
        shadow_->setVisible(false);
        panel_->addChild(shadow_);
    }

    addRow({MENU_HEADER, "menu.png", "close_menu", 30}, screenHeight - headerHeight, headerHeight,
           engine::Vec2(50, 50), engine::Vec2(100, 50));
    static const Row kItems[] = {
        {MENU_HOME, "ico-home.png", "home", 26},
        {MENU_STORE, "ico-store.png", "store", 24},
        {MENU_ACHIEVEMENTS, "ico-achievements.png", "achievements_lower", 24},
        {MENU_TWEET, "ico-twitter.png", "twitter_share", 24},
        {MENU_FB_SHARE, "ico-fb.png", "fb_share", 24},
        {MENU_MORE_APPS, "ico-more_apps.png", "moreapps_lower", 24},
        {MENU_RATE, "ico-rate.png", "rate_app_lower", 24},
        {MENU_SHARE, "ico-share.png", "share_lowercase", 24},
        {MENU_DAILY_REWARDS, "ico-daily-rewards.png", "daily_rewards_lower", 24},
        {MENU_SETTINGS, "ico-settings.png", "settings_lower", 24},
        {MENU_DATA_SETTINGS, "ico-mydata.png", "data_settings_lower", 24},
    };
    for (const Row& item : kItems) {
        if (item.choice == MENU_DATA_SETTINGS && !dataSettingsOffered_) continue;
        addRow(item, screenHeight - headerHeight - (static_cast<int>(item.choice) - 1) * rowHeight, rowHeight,
               engine::Vec2(40, rowHeight / 2), engine::Vec2(70, rowHeight / 2));
    }
    return true;
}

void SlideMenu::addRow(const Row& item, float y, float height, const engine::Vec2& iconAt,
                       const engine::Vec2& labelAt) {
    engine::LayerColor* row = engine::LayerColor::create(engine::Color4B(kRowColor, 255), PANEL_WIDTH, height);
    row->setPosition(0, y);
    const int tag = static_cast<int>(item.choice);
    row->setTag(tag);
    // Icon and label are white pictures tinted by their node colour: black, or white when pressed.
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(item.icon)) {
        icon->setPosition(iconAt);
        icon->setColor(kBlack);
        row->addChild(icon, 0, tag + 1);
    }
    engine::Label* label = engine::Label::createWithTTF(profile_->getLocalizedString(item.textKey), kFont,
                                                        item.fontSize);
    label->setAnchorPoint(engine::Vec2(0, 0.65f));
    label->setPosition(labelAt);
    label->setColor(kBlack);
    row->addChild(label, 0, tag);
    panel_->addChild(row);
    rows_.push_back(row);
}

engine::LayerColor* SlideMenu::row(EventType choice) const {
    for (engine::LayerColor* row : rows_)
        if (row->getTag() == static_cast<int>(choice)) return row;
    return nullptr;
}

void SlideMenu::setRowHighlighted(int tag, bool highlighted) {
    engine::LayerColor* pressed = row(static_cast<EventType>(tag));
    if (!pressed) return;
    pressed->setColor(highlighted ? kBlack : kRowColor);
    for (int childTag : {tag, tag + 1})
        if (engine::Node* child = pressed->getChildByTag(childTag)) child->setColor(highlighted ? kWhite : kBlack);
}

void SlideMenu::onEnter() {
    engine::LayerColor::onEnter();
    open_ = false;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);

    engine::addTapListeners({panel_},
                            {[this](engine::Touch* touch, engine::Event* event) { return onDragBegan(touch, event); },
                             [this](engine::Touch* touch, engine::Event* event) { onDragEnded(touch, event); },
                             [this](engine::Touch* touch, engine::Event* event) { onDragMoved(touch, event); }});

    std::vector<engine::Node*> rowNodes{menuArea_};
    rowNodes.insert(rowNodes.end(), rows_.begin(), rows_.end());
    engine::addTapListeners(
        rowNodes, {[this](engine::Touch* touch, engine::Event* event) { return onRowTouchBegan(touch, event); },
                   [this](engine::Touch* touch, engine::Event* event) { onTouchSlideMenuItems(touch, event); }});
}

void SlideMenu::onExit() { engine::LayerColor::onExit(); }

bool SlideMenu::onRowTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!enabled_ || profile_->getSocialMenuShowing()) return false;
    engine::Node* target = event->getCurrentTarget();
    if (!engine::hitTest(target, touch->getLocation())) return false;
    // While the panel slides (a choice sends it away) its rows take no tap, so a quick second
    // tap cannot make a second choice, such as a dialog under the more-apps page.
    if (target->getTag() != 0 && panel_->getNumberOfRunningActions() > 0) return false;
    highlightedTag_ = target->getTag();
    if (highlightedTag_ != 0) setRowHighlighted(highlightedTag_, true);
    return true;
}

void SlideMenu::onTouchSlideMenuItems(engine::Touch* touch, engine::Event* event) {
    if (highlightedTag_ != 0) setRowHighlighted(highlightedTag_, false);
    highlightedTag_ = 0;
    engine::Node* target = event->getCurrentTarget();
    if (engine::hitTest(target, touch->getLocation())) chooseRow(target->getTag());
}

void SlideMenu::chooseRow(int tag) {
    // Tag 0 is the menu area over the menu icon, every other tag a row's choice.
    if (tag == 0) {
        showSlideMenu();
        return;
    }
    const EventType choice = static_cast<EventType>(tag);
    switch (choice) {
        case MENU_HEADER:
            hideSlideMenu(true);
            return;
        case MENU_HOME:
            hideSlideMenu(false);
            later("go_home", [this] {
                profile_->playSound("Kivo_ButtonClick");
                PCShowFullscreenAd();
                if (engine::Scene* home = HomeScene::createScene())
                    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(0.35f, home));
            });
            return;
        case MENU_STORE:
        case MENU_DAILY_REWARDS:
        case MENU_SETTINGS:
        case MENU_DATA_SETTINGS:
            profile_->playSound("Kivo_ButtonClick");
            hideSlideMenu(false);
            later("callback", [this, choice] {
                if (callback_) callback_(choice);
            });
            return;
        default:
            break;
    }
    profile_->playSound("Kivo_ButtonClick");
    hideSlideMenu(false);
    switch (choice) {
        case MENU_ACHIEVEMENTS: PCShowGameCircle(); break;
        case MENU_TWEET: PCTweet(); break;
        case MENU_FB_SHARE: PCFBShare(); break;
        case MENU_MORE_APPS: showMoreApps(); break;
        case MENU_RATE: PCRateApp(); break;
        case MENU_SHARE: PCShare(); break;
        default: break;
    }
}

void SlideMenu::later(const char* key, std::function<void()> work) {
    scheduleOnce([work = std::move(work)](float) { work(); }, kAfterHide, key);
}

void SlideMenu::slidePanel(float x, int opacity, float seconds) {
    panel_->stopAllActions();
    dark_->stopAllActions();
    panel_->runAction(engine::MoveTo::create(seconds, engine::Vec2(x, 0)));
    dark_->runAction(engine::FadeTo::create(seconds, static_cast<uint8_t>(opacity)));
}

void SlideMenu::setOpenLater(bool open) {
    unschedule("open_state");
    scheduleOnce([this, open](float) { open_ = open; }, 0.2f, "open_state");
}

void SlideMenu::showSlideMenu() {
    if (open_) return;
    PCHideAd();
    profile_->playSound("Kivo_Window_Appear");
    slidePanel(OPEN_X, DARK_OPACITY, 0.25f);
    if (shadow_) shadow_->setVisible(true);
    setOpenLater(true);
}

void SlideMenu::hideSlideMenu(bool withSound) {
    if (!open_) return;
    PCShowAd();
    if (withSound) profile_->playSound("Kivo_Window_Disappear");
    slidePanel(CLOSED_X, 0, 0.2f);
    if (shadow_) shadow_->setVisible(false);
    setOpenLater(false);
}

bool SlideMenu::onDragBegan(engine::Touch* touch, engine::Event*) {
    const float x = panel_->convertToNodeSpace(touch->getLocation()).x;
    const bool accepted = (engine::hitTest(panel_, touch->getLocation()) && enabled_) || (!open_ && x > -EDGE_STRIP) ||
                          (open_ && x > -OPEN_X);
    if (accepted) dragDistance_ = 0;
    return accepted;
}

void SlideMenu::onDragMoved(engine::Touch* touch, engine::Event*) {
    if (!dragAllowed_ || !enabled_ || profile_->getSocialMenuShowing()) return;
    dragDistance_ += touch->getDelta().x;
    const float reach = PANEL_WIDTH;
    float opacity;
    if (open_) {
        dragDistance_ = std::clamp(dragDistance_, 0.0f, reach);
        panel_->setPositionX(OPEN_X + dragDistance_);
        opacity = DARK_OPACITY - DARK_OPACITY * dragDistance_ / reach;
    } else {
        dragDistance_ = std::clamp(dragDistance_, -reach, 0.0f);
        panel_->setPositionX(CLOSED_X + dragDistance_);
        opacity = DARK_OPACITY * dragDistance_ / -reach;
    }
    const int shown = static_cast<int>(opacity);
    dark_->setOpacity(static_cast<uint8_t>(shown));
    if (shadow_) shadow_->setVisible(shown > 0);
}

void SlideMenu::onDragEnded(engine::Touch* touch, engine::Event*) {
    const float x = panel_->convertToNodeSpace(touch->getLocation()).x;
    const float d = dragDistance_;
    dragDistance_ = 0;
    const float reach = PANEL_WIDTH;
    bool nowOpen;
    float seconds;
    if (open_) {
        if (x < 0 && d > -TAP_SLOP && d < TAP_SLOP) {
            hideSlideMenu(true);
            return;
        }
        nowOpen = d <= SNAP_DISTANCE;
        seconds = nowOpen ? (SNAP_DISTANCE - d) / SNAP_DISTANCE * 0.25f : (reach - d) / SNAP_DISTANCE * 0.175f;
    } else {
        nowOpen = d <= -SNAP_DISTANCE;
        seconds = nowOpen ? (d / reach + 1) * 0.25f : d / -reach * 0.25f;
    }
    // A drag that opens or closes takes effect at once, unlike the animated show and hide.
    unschedule("open_state");
    open_ = nowOpen;
    if (shadow_) shadow_->setVisible(nowOpen);
    slidePanel(nowOpen ? OPEN_X : CLOSED_X, nowOpen ? DARK_OPACITY : 0, seconds);
}

void SlideMenu::showMoreApps() {
    if (!moreAppsView_) {
        moreAppsView_ = MakerPages::createMoreAppsView([this] {
            hideSlideMenu(false);
            moreAppsView_->setVisible(false);
            PCShowAd();
        });
        if (!moreAppsView_) return;
        addChild(moreAppsView_, kMoreAppsZ);
    }
    PCHideAd();
    moreAppsView_->setVisible(true);
    OpenDialog::pageShown();
}

int64_t SlideMenu::nowMs() {
    return static_cast<int64_t>(std::llround(engine::Director::getInstance()->getTotalTime() * 1000));
}

bool SlideMenu::isOpenOrJustHidden() const { return open_ || nowMs() - viewHidingTime_ < VIEW_HIDING_WINDOW_MS; }

void SlideMenu::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back || !enabled_) return;
    if (open_) {
        hideSlideMenu(true);
    } else if (moreAppsView_ && moreAppsView_->isVisible()) {
        moreAppsView_->setVisible(false);
        viewHidingTime_ = nowMs();
    }
}
