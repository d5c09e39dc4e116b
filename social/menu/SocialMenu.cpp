/*
 * Draws the social overlay that slides in from the left edge over a scene, and routes touches, the
 * Back key and game events to it. init builds a dimming layer that holds the panel and, beside it,
 * a layer with the two tabs and the badge, which stays on screen while the panel is parked
 * outside. A tab tap or a window event fills a content layer and slides the panel in; hide slides
 * it out and can hand over to the daily-reward dialog. The open flag lives in the shared
 * GameHelper, while sliding_, busy_ and dragging_ decide which input counts. The helpers that add
 * content use content_ unchecked, so startContent must have run.
 */
#include "social/menu/SocialMenu.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "dialogs/DailyRewards.h"
#include "dialogs/FBLogin.h"
#include "dialogs/OpenDialog.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FileUtils.h"
#include "engine/HitTest.h"
#include "engine/Label.h"
#include "engine/ScaleToFit.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TapListener.h"
#include "engine/Touch.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"
#include "profile/GameHelper.h"
#include "social/RoundCorneredSprite.h"
#include "social/menu/SocialMenuNodes.h"
#include "social/SyncHelper.h"


using engine::Vec2;

namespace {

constexpr int kHomeSceneTag = 1;
constexpr float kSlideSeconds = 0.2f;
constexpr float kDimFadeSeconds = 0.25f;
// Slightly longer than kSlideSeconds, so the daily-reward dialog comes up after the closing slide
// has ended.
constexpr float kDailyCoinsDelay = 0.21f;
// The share of the badge's width a count may take.
constexpr float kBadgeTextRoom = 0.75f;
const char* const kSlideEndTimer = "social-slide-end";
const char* const kStartWithMessagesKey = "start-with-messages-window";

// The factors equal 854, 960 and 1048 divided by 1136, for instance 960 / 1136 = 0.84507. Other
// screen types keep the panel at full size.
float panelScaleFor(SCREENTYPE type) {
    switch (type) {
        case SCREEN_854: return 0.75176f;
        case SCREEN_960: return 0.84507f;
        case SCREEN_1048: return 0.92253f;
        default: return 1.0f;
    }
}

// Climbs to the topmost ancestor. The result is null when node is null or when the top of its tree
// is not a scene, so callers must check it.
engine::Scene* sceneOf(engine::Node* node) {
    while (node && node->getParent()) node = node->getParent();
    return dynamic_cast<engine::Scene*>(node);
}

}  // namespace

SocialMenu* SocialMenu::createSocialMenu() {
    return engine::create<SocialMenu>();
}

SocialMenu::~SocialMenu() = default;

bool SocialMenu::init() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), visible.width, visible.height)) return false;
    // The sheets normally come with the splash; a scene built without it still gets its frames.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"social.plist", "game.plist"}) {
        if (!frames->isSpriteFramesWithFileLoaded(sheet)) frames->addSpriteFramesWithFile(sheet);
    }

    // Must be set before topOffset is called below, because that reads tallScreen through
    // profile_.
    profile_ = GameHelper::sharedGame();
    panelScale_ = panelScaleFor(profile_->getScreenType());
    // Layout height in the panel's own unscaled units: a visible height of 1000 gives 1134, 1300
    // stays 1300 and 1700 gives 1500. All rows are placed downwards from it.
    panelHeight_ = std::clamp(visible.height, 1134.0f, 1500.0f);
    const float W = PANEL_WIDTH;
    const float H = panelHeight_;
    const float N = topOffset();

    dim_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    addChild(dim_);

    panel_ = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), W, H);
    panel_->setAnchorPoint(Vec2(0, 0));
    // Parked just outside the left edge. The distance is the scaled width, since the scale shrinks
    // the panel towards its anchor in the lower left corner.
    panel_->setPosition(-W * panelScale_, 0);
    panel_->setScale(panelScale_);
    panel_->setVisible(false);
    dim_->addChild(panel_);

    back_ = socialui::frameSprite("back.png");
    back_->setColor(engine::Color3B::black());
    back_->setPosition(50, H - 56 - N);
    // Above the content, which scrolls under it.
    panel_->addChild(back_, 1);

    // A child of the overlay and not of the panel, so the tabs remain visible and tappable while
    // the panel is hidden. It carries the same scale, which keeps both aligned when they move
    // together.
    tabLayer_ = engine::Layer::create();
    tabLayer_->setContentSize(engine::Size(W, H));
    tabLayer_->setAnchorPoint(Vec2(0, 0));
    tabLayer_->setPosition(0, 0);
    tabLayer_->setScale(panelScale_);
    addChild(tabLayer_);

    auto addTab = [this](const char* frame, float x, float y) {
        engine::Sprite* tab = socialui::frameSprite(frame);
        tab->setAnchorPoint(Vec2(0, 0.5f));
        tab->setPosition(x, y);
        tabLayer_->addChild(tab);
        return tab;
    };
    messagesTab_ = addTab("tab1.png", -2, H - 275);
    messagesTab_->setName("messagesTab");
    // Each shade lies exactly over its tab and is shown while the other tab's list is open.
    messagesShade_ = addTab("tab-shadow.png", 0, H - 275);
    messagesShade_->setVisible(false);
    friendsTab_ = addTab("tab2.png", -2, H - 370);
    friendsTab_->setName("friendsTab");
    friendsShade_ = addTab("tab-shadow.png", 0, H - 370);
    friendsShade_->setVisible(false);

    badge_ = socialui::tintedFrameSprite("badge.png", engine::Color3B(230, 30, 30));
    badge_->setScale(1.04f);
    badge_->setPosition(60, H - 239);
    tabLayer_->addChild(badge_);
    badgeLabel_ = socialui::label("", 21, engine::Color3B::white(), Vec2(0.5f, 0.65f));
    badgeLabel_->setPosition(badge_->getContentSize().width / 2, badge_->getContentSize().height / 2);
    badge_->addChild(badgeLabel_);

    addEventsToBtn(dim_);
    addEventsToBtn(back_);
    addEventsToTabs();
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    // The badge has to be right before the first MESSAGES_UPDATED event arrives, so the count is
    // read from the store once here.
    pendingCount_ = sharedSyncHelper()->getNoOfPendingMessages();
    updateNotifications();
    return true;
}

void SocialMenu::onEnter() {
    engine::LayerColor::onEnter();
    // Keeps every listener it registers in eventListeners_, which onExit uses to remove them.
    // Without that, entering a second time would make each handler run twice per event.
    auto listen = [this](GameEvents::GameEvent<void> event, void (SocialMenu::*handler)()) {
        eventListeners_.emplace_back(GameEvents::listen(event, [this, handler] { (this->*handler)(); }));
    };
    listen(GameEvents::IMAGE_DOWNLOADED, &SocialMenu::onNewImageDownloaded);
    listen(GameEvents::SCORE_LOADED, &SocialMenu::onScoredDownloaded);
    listen(GameEvents::MESSAGES_UPDATED, &SocialMenu::onMessagesUpdatd);
    listen(GameEvents::SHOW_FRIENDS_WINDOW, &SocialMenu::showFriendsWindow);
    listen(GameEvents::SHOW_MESSAGES_WINDOW, &SocialMenu::showMessagesWindow);

    // Sees the touch before the buttons and lets it through to them: a drag scrolls, a tap taps.
    auto* scroll = engine::EventListenerTouchOneByOne::create();
    scroll->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onScrollBegan(touch); };
    scroll->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onScrollMoved(touch); };
    // A fixed-priority listener belongs to no node, so it does not go away with this layer; onExit
    // has to remove it, as its callbacks hold this.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(scroll, -1);
    scrollListener_ = scroll;

    // A wish to see the messages that the host made while the splash ran.
    engine::Scene* scene = sceneOf(this);
    engine::Settings* settings = engine::Settings::getInstance();
    // The wish is used up only in the home scene; in another scene it stays stored. It is cleared
    // and flushed before the window opens, so that it is served once and does not come back at the
    // next start.
    if (scene && scene->getTag() == kHomeSceneTag && settings->getBool(kStartWithMessagesKey)) {
        settings->setBool(kStartWithMessagesKey, false);
        settings->flush();
        showMessagesWindow();
    }
}

void SocialMenu::onExit() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (auto& listener : eventListeners_) dispatcher->removeEventListener(listener.get());
    eventListeners_.clear();
    if (scrollListener_) dispatcher->removeEventListener(scrollListener_.get());
    scrollListener_ = nullptr;
    engine::LayerColor::onExit();
}

// The tabs' boxes are in the coordinates of tabLayer_, so they are scaled by hand to those of the
// overlay. The layer's current position is left out on purpose of the result: the box is where the
// tabs rest while the panel is closed, even if it is open now.
engine::Rect SocialMenu::getClosedTabsBox() const {
    const engine::Rect tabs = messagesTab_->getBoundingBox().unionWithRect(friendsTab_->getBoundingBox());
    return engine::Rect(tabs.origin * panelScale_, engine::Size(tabs.size.width * panelScale_, tabs.size.height * panelScale_));
}

float SocialMenu::topOffset() const { return profile_->tallScreen ? 40.0f : 0.0f; }

bool SocialMenu::isShowing() const { return profile_->getSocialMenuShowing(); }

// Back closes the overlay only when it is open, at rest and not covered by a dialog. The content
// is removed first, so the panel slides out empty.
void SocialMenu::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    if (!isShowing() || profile_->getDialogInfo() != DIALOG_NONE || sliding_) return;
    clearLayer();
    hide(0);
}

void SocialMenu::show() {
    // Already open (or opening): nothing to slide, and the flag stays as the running slide has it.
    if (isShowing()) return;
    sliding_ = true;
    // Set at the start of the slide, not at its end: a second call during the slide returns early,
    // and the buttons, which check this flag, accept touches at once.
    profile_->setSocialMenuShowing(true);
    panel_->setVisible(true);
    const float shift = PANEL_WIDTH * panelScale_;
    // Ends a closing slide that may still be running; otherwise two moves would pull the same
    // nodes in opposite directions.
    panel_->stopAllActions();
    tabLayer_->stopAllActions();
    dim_->stopAllActions();
    panel_->runAction(engine::MoveTo::create(kSlideSeconds, Vec2(0, 0)));
    // The tabs travel by the scaled panel width in the same time as the panel, so they stay
    // attached to its right edge.
    tabLayer_->runAction(engine::MoveTo::create(kSlideSeconds, Vec2(shift, 0)));
    dim_->runAction(engine::FadeTo::create(kDimFadeSeconds, DIM_OPACITY));
    scheduleOnce([this](float) { sliding_ = false; }, kSlideSeconds, kSlideEndTimer);
    PCHideAd();
}

void SocialMenu::hide(int next) {
    if (!isShowing()) return;
    sliding_ = true;
    // Cleared before the slide, so from here on the buttons and the scrolling refuse new touches
    // although the panel is still visible.
    profile_->setSocialMenuShowing(false);
    const float shift = PANEL_WIDTH * panelScale_;
    panel_->stopAllActions();
    tabLayer_->stopAllActions();
    dim_->stopAllActions();
    tabLayer_->runAction(engine::MoveTo::create(kSlideSeconds, Vec2(0, 0)));
    panel_->runAction(engine::MoveTo::create(kSlideSeconds, Vec2(-shift, 0)));
    scheduleOnce(
        [this](float) {
            engine::Scene* running = engine::Director::getInstance()->getRunningScene();
            // The ad that show hid returns once the panel is out of the way, except in the home
            // scene. The scene is asked for when the timer fires, since it may have changed during
            // the slide.
            if (!running || running->getTag() != kHomeSceneTag) PCShowAd();
            sliding_ = false;
            panel_->setVisible(false);
        },
        kSlideSeconds, kSlideEndTimer);
    if (next == OPEN_DAILY_REWARDS) {
        // A hand-over: dropped when the player opened a dialog meanwhile or the scene left.
        OpenDialog::deliverLater(this, kDailyCoinsDelay, [this] { showDailyCoinsDialog(); });
    }
    dim_->runAction(engine::FadeTo::create(kDimFadeSeconds, 0));
}

void SocialMenu::showDailyCoinsDialog() {
    engine::Node* parent = getParent();
    if (!parent) return;
    DailyRewards* dialog = DailyRewards::createDialog();
    if (!dialog) return;
    parent->addChild(dialog, 2, DailyRewards::TAG);
    dialog->show();
}

void SocialMenu::openSocialLogin() {
    engine::Node* parent = getParent();
    if (!parent) return;
    FBLogin* dialog = FBLogin::createDialog();
    if (!dialog) return;
    parent->addChild(dialog, 2, FBLogin::TAG);
    dialog->show();
}

// Removes the content and everything that refers to its nodes, so that no later event touches a
// row that is gone. It can be called with nothing shown, and it leaves both shades off.
void SocialMenu::clearLayer() {
    if (content_) {
        panel_->removeChild(content_);
        content_ = nullptr;
    }
    friendsIntro_ = nullptr;
    tabButtons_.clear();
    avatars_.clear();
    rows_.clear();
    listedFriends_.clear();
    messagesShade_->setVisible(false);
    friendsShade_->setVisible(false);
}

// Gives the panel an empty content layer at scroll position zero. The tab number is kept as the
// layer's tag, which reloadShownList and onMessagesUpdatd read to learn which list is open.
void SocialMenu::startContent(int tab) {
    clearLayer();
    content_ = engine::Layer::create();
    content_->setContentSize(panel_->getContentSize());
    content_->setTag(tab);
    panel_->addChild(content_);
    (tab == MESSAGES_TAB ? friendsShade_ : messagesShade_)->setVisible(true);
}

engine::Label* SocialMenu::addTitle(const std::string& text, float fontSize) {
    engine::Label* title = socialui::label(text, fontSize, engine::Color3B::black(), Vec2(0.5f, 0.5f));
    // Level with the back button, but a child of the content: the title scrolls away while the
    // button stays.
    title->setPosition(0.6f * PANEL_WIDTH, back_->getPositionY());
    content_->addChild(title);
    return title;
}

void SocialMenu::updateNotifications() {
    if (pendingCount_ < 1) {
        badgeLabel_->setString("");
        badge_->setVisible(false);
    } else {
        // The text is set before the fitting, because the scale depends on the width of the new
        // number.
        badgeLabel_->setString(std::to_string(pendingCount_));
        // Long counts shrink to stay inside the disc, clear of its round edge.
        engine::scaleToFit(badgeLabel_, engine::Size(kBadgeTextRoom * badge_->getContentSize().width, 0));
        badge_->setVisible(true);
    }
}

// Lowers the shown count without asking the store, and not below zero. The next MESSAGES_UPDATED
// event replaces it with the stored count.
void SocialMenu::lowerBadge() {
    pendingCount_ = std::max(0, pendingCount_ - 1);
    updateNotifications();
}

void SocialMenu::showFBConnectButtonWithMessage(const std::string& text) {
    const float W = PANEL_WIDTH;
    const float H = panelHeight_;
    const float N = topOffset();
    engine::Label* message = socialui::label(text, 22, engine::Color3B::black(), Vec2(0.5f, 0.5f), 0.745f * W,
                                             engine::TextAlignment::Center);
    message->setPosition(0.5f * W, H - 230 - N);
    content_->addChild(message);

    engine::Sprite* connect = socialui::frameSprite("fbconnect.png");
    connect->setPosition(0.5f * W, H - 350 - N);
    // The button gets no tap function of its own, so onButtonTapped recognises it by this tag.
    connect->setTag(CONNECT);
    const engine::Size size = connect->getContentSize();
    engine::Label* caption = socialui::label("Login with Facebook", 17, engine::Color3B::white(), Vec2(0.5f, 0.65f));
    caption->setPosition(0.6f * size.width, 0.5f * size.height);
    connect->addChild(caption);
    content_->addChild(connect);
    tabButtons_.emplace_back(connect);
    addEventsToBtn(connect);
}

// The tabs have their own listeners because, unlike the other buttons, they must work while the
// panel is closed. Only a running claim blocks them.
void SocialMenu::addEventsToTabs() {
    engine::addTapListeners({messagesTab_, friendsTab_},
                            {[this](engine::Touch* touch, engine::Event* event) {
                                 return !busy_ && engine::hitTest(event->getCurrentTarget(), touch);
                             },
                             [this](engine::Touch* touch, engine::Event* event) { onTabTouchEnded(touch, event); }});
}

void SocialMenu::onTabTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Node* tab = event->getCurrentTarget();
    // Tested again at the end of the touch, so a finger that slides off the tab before lifting
    // does nothing.
    if (!engine::hitTest(tab, touch)) return;
    if (tab == messagesTab_) {
        // The list is built before the slide starts, so the panel comes in already filled. With
        // the panel open the same tap just switches or rebuilds the list.
        loadMessages();
        if (!isShowing()) show();
        PCTrackEvent("Social Menu - Messages viewed");
    } else {
        loadFriends();
        if (!isShowing()) show();
        PCTrackEvent("Social Menu - Friends Viewed");
    }
    PCRefreshMessagesAndFriends();
    profile_->playSound("Kivo_TabSwitch");
}

void SocialMenu::addEventsToBtn(engine::Node* node, std::function<void()> onTap) {
    // While a claim runs, the dimmed screen takes the touches that no button takes, and they
    // do nothing: the scene below must not hear them.
    auto heldByClaim = std::make_shared<bool>(false);
    engine::TapHandlers handlers;
    handlers.began = [this, heldByClaim](engine::Touch* touch, engine::Event* event) {
        if (profile_->getDialogInfo() != DIALOG_NONE || !isShowing()) return false;
        *heldByClaim = busy_;
        if (busy_ && event->getCurrentTarget() != dim_) return false;
        return engine::hitTest(event->getCurrentTarget(), touch);
    };
    handlers.ended = [this, heldByClaim, onTap = std::move(onTap)](engine::Touch* touch, engine::Event* event) {
        engine::Node* target = event->getCurrentTarget();
        // dragging_ is set by the scroll listener once the finger has travelled far enough, which
        // keeps a scroll that ends on a button from counting as a tap.
        if (*heldByClaim || dragging_ || !engine::hitTest(target, touch)) return;
        if (onTap) {
            onTap();
            return;
        }
        if (target == dim_) {
            // Only a tap to the right of the open panel closes it. Taps on bare places of the
            // panel arrive here too and end without effect.
            if (dim_->convertToNodeSpace(touch->getLocation()).x > PANEL_WIDTH * panelScale_) {
                clearLayer();
                hide(0);
            }
            return;
        }
        onButtonTapped(target);
    };
    engine::addTapListeners({node}, handlers);
}

void SocialMenu::onButtonTapped(engine::Node* node) {
    if (node == back_) {
        clearLayer();
        hide(0);
        profile_->playSound("Kivo_ButtonClick");
        return;
    }
    switch (node->getTag()) {
        case CONNECT:
            // The account may have been connected since this button was drawn; then the friends
            // are synchronised instead of asking for a login again.
            if (PCIsFBConnected()) {
                PCStartSYNCFriends();
            } else {
                openSocialLogin();
            }
            profile_->playSound("Kivo_ButtonClick");
            break;
        default:
            break;
    }
}

// Returns a sprite in every case: the masked picture, or an invisible placeholder when the file is
// absent or cannot be turned into a picture. The path is stored as the sprite's name, and
// onNewImageDownloaded uses it to find the file later.
engine::Sprite* SocialMenu::createAvatar(const std::string& path, int placeholderTag) {
    engine::Sprite* avatar = nullptr;
    if (engine::FileUtils::getInstance()->isFileExist(path)) {
        engine::Sprite* picture = engine::Sprite::create(path);
        if (picture) avatar = RoundCorneredSprite::getMaskedSprite(picture->getTexture());
        if (avatar) {
            avatar->setFlippedY(true);
            avatar->setTag(AVATAR_SHOWN);
        }
    }
    if (!avatar) {
        avatar = engine::Sprite::create("img/mask.png");
        // An empty sprite stands in if the mask image cannot be loaded, since the lines below use
        // the pointer unchecked.
        if (!avatar) avatar = engine::Sprite::create();
        avatar->setVisible(false);
        avatar->setTag(placeholderTag);
    }
    avatar->setName(path);
    avatars_.emplace_back(avatar);
    return avatar;
}

// The event does not say which picture arrived, so each placeholder looks for its own file. One
// whose file is still absent or unreadable keeps its tag and is tried again at the next event.
void SocialMenu::onNewImageDownloaded() {
    for (const auto& avatar : avatars_) {
        const int tag = avatar->getTag();
        if (tag != MESSAGE_PLACEHOLDER && tag != FRIEND_PLACEHOLDER) continue;
        if (!engine::FileUtils::getInstance()->isFileExist(avatar->getName())) continue;
        engine::Sprite* picture = engine::Sprite::create(avatar->getName());
        engine::Sprite* masked = picture ? RoundCorneredSprite::getMaskedSprite(picture->getTexture()) : nullptr;
        if (!masked) continue;
        // The existing sprite is changed in place, so it keeps its parent, position and scale. The
        // rect is taken over along with the texture, as the mask's area need not match the
        // picture's.
        avatar->setTexture(masked->getTexture());
        avatar->setTextureRect(masked->getTextureRect());
        avatar->setFlippedY(true);
        avatar->setTag(AVATAR_SHOWN);
        avatar->setVisible(true);
    }
}

void SocialMenu::reloadShownList() {
    if (!content_) return;
    if (content_->getTag() == FRIENDS_TAB) {
        loadFriends();
    } else {
        loadMessages();
    }
}

void SocialMenu::onScoredDownloaded() { reloadShownList(); }

void SocialMenu::onMessagesUpdatd() {
    // The badge is refreshed even while the panel is closed, because it sits on the tab that stays
    // visible. The list is rebuilt only if it is the one shown.
    pendingCount_ = sharedSyncHelper()->getNoOfPendingMessages();
    updateNotifications();
    if (content_ && content_->getTag() == MESSAGES_TAB) loadMessages();
}

void SocialMenu::showMessagesWindow() {
    // Returns at once if the overlay is already open; the load that follows then replaces whatever
    // list was there.
    show();
    loadMessages();
}

void SocialMenu::showFriendsWindow() {
    show();
    loadFriends();
}

bool SocialMenu::onScrollBegan(engine::Touch* touch) {
    if (!isShowing() || busy_ || profile_->getDialogInfo() != DIALOG_NONE) return false;
    // Reset for any touch that passes the checks, also one beside the panel, so a tap on the
    // dimmed area is not mistaken for the drag before it.
    dragging_ = false;
    return touch->getLocation().x <= PANEL_WIDTH * panelScale_;
}

void SocialMenu::onScrollMoved(engine::Touch* touch) {
    if (!content_) return;
    if (!dragging_) {
        const Vec2 travelled = touch->getLocation() - touch->getStartLocation();
        // Until the finger is farther from its start than the threshold the touch can still be a
        // tap. After that it stays a drag, even if the finger returns.
        if (std::hypot(travelled.x, travelled.y) <= DRAG_THRESHOLD) return;
        dragging_ = true;
    }
    // The content sits inside the scaled panel, so the finger's movement is converted to panel
    // units: at scale 0.75176 a move of 15 becomes about 19.95, and the rows keep up with the
    // finger.
    scrollTo(content_->getPositionY() + touch->getDelta().y / panelScale_);
}

// How far the content may move up. Hidden nodes, such as avatar placeholders, do not count. If the
// lowest visible child ends at -300 the result is 20 + 300 = 320; if nothing reaches below zero it
// is 0 and the list cannot move.
float SocialMenu::maxScroll() const {
    float lowest = 0;
    for (engine::Node* child : content_->getChildren()) {
        if (child->isVisible()) lowest = std::min(lowest, child->getBoundingBox().getMinY());
    }
    // Enough to lift the lowest row clear of the bottom edge.
    constexpr float kBottomMargin = 20;
    return lowest < 0 ? kBottomMargin - lowest : 0;
}

// The upper limit is never below zero, as std::clamp requires. content_ must exist.
void SocialMenu::scrollTo(float offset) { content_->setPositionY(std::clamp(offset, 0.0f, maxScroll())); }
