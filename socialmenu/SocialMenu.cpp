/*
 * Builds and runs a panel that slides in from the left over a dimmed scene, with two tabs and a
 * count badge moving along with its right edge. A tab touch or a social event has one of the two
 * lists fill a fresh content layer through startContent; the touch handlers then scroll that layer
 * or turn a tap into an action. Whether the panel is open is held in ScreenState's _overlay
 * pointer, so show, hide, the touch filters and the Back key all consult the same record. The
 * game-event and scroll listeners last from onEnter to onExit, which also closes the panel.
 */
#include "socialmenu/SocialMenu.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "dialogs/DailyRewards.h"
#include "dialogs/FBLogin.h"
#include "dialogs/OpenDialog.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/text/Label.h"
#include "engine/nodes/ScaleToFit.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/events/TapListener.h"
#include "engine/events/Touch.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"
#include "profile/GameHelper.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"
#include "socialmenu/SocialMenuNodes.h"
#include "social/SyncHelper.h"


using engine::Vec2;

namespace {

// The stored wish to open on the messages is honoured only in a scene with this tag, and hide
// brings no ad back there.
constexpr int kHomeSceneTag = 1;
constexpr float kSlideSeconds = 0.2f;
constexpr float kDimFadeSeconds = 0.25f;
// Just past the 0.2 s slide, so the rewards dialog comes after the panel has left; the dimming, at
// 0.25 s, is then still fading out.
constexpr float kDailyCoinsDelay = 0.21f;
// Room kept between a count and each round end of the badge, a share of its height.
constexpr float kBadgeEndRoom = 0.2f;
// The widest the badge grows, in disc widths; a longer count shrinks to fit.
constexpr float kBadgeMaxWidth = 2.5f;
// One key for the end of both slides, so closeAtOnce can cancel whichever is pending with a single
// unschedule.
const char* const kSlideEndTimer = "social-slide-end";
const char* const kStartWithMessagesKey = "start-with-messages-window";

// Scale of the panel and of the tab layer alike. On a panel of the minimum height, 1134, it gives
// about 852, 958 and 1046 units for the three listed classes; other classes keep full size.
float panelScaleFor(SCREENTYPE type) {
    switch (type) {
        case SCREEN_854: return 0.75176f;
        case SCREEN_960: return 0.84507f;
        case SCREEN_1048: return 0.92253f;
        default: return 1.0f;
    }
}

// Opens a dialog over the scene that carries the overlay, above it (local z-order 2), under
// the dialog's own tag.
template <class Dialog>
void openOver(engine::Node* scene) {
    // The callers pass getParent(), which is null while the overlay is in no scene; nothing opens
    // then.
    if (!scene) return;
    Dialog* dialog = Dialog::createDialog();
    if (!dialog) return;
    scene->addChild(dialog, 2, Dialog::TAG);
    dialog->show();
}

// Climbs to the topmost ancestor. The result is null when `node` is null or when that root is not
// a Scene, so callers must check it.
engine::Scene* sceneOf(engine::Node* node) {
    while (node && node->getParent()) node = node->getParent();
    return dynamic_cast<engine::Scene*>(node);
}

}  // namespace

SocialMenu* SocialMenu::createSocialMenu() {
    return engine::create<SocialMenu>();
}

// Without this, ScreenState would go on pointing at a destroyed overlay.
SocialMenu::~SocialMenu() { forgetOpenPanel(); }

bool SocialMenu::init() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), visible.width, visible.height)) return false;
    // The sheets normally come with the splash; a scene built without it still gets its frames.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"social.plist", "game.plist"}) {
        if (!frames->isSpriteFramesWithFileLoaded(sheet)) frames->addSpriteFramesWithFile(sheet);
    }

    _profile = GameHelper::sharedGame();
    _panelScale = panelScaleFor(ScreenState::current().screenClass());
    // Follows the screen only between the two bounds: a visible height of 1000 gives 1134, 1200
    // stays 1200, 1700 gives 1500. The rows and tabs below are placed down from this value.
    _panelHeight = std::clamp(visible.height, 1134.0f, 1500.0f);
    const float W = PANEL_WIDTH;
    const float H = _panelHeight;
    const float N = topOffset();

    _dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    _dim->setName("dim");
    addChild(_dim);

    _panel = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), W, H);
    _panel->setAnchorPoint(Vec2(0, 0));
    // The anchor is the lower left corner and the drawn width is W times the scale, so this puts
    // the right edge at x = 0, just off the screen.
    _panel->setPosition(-W * _panelScale, 0);
    _panel->setScale(_panelScale);
    _panel->setVisible(false);
    _dim->addChild(_panel);

    _back = socialui::frameSprite("back.png");
    _back->setName("back");
    _back->setColor(engine::Color3B::black());
    _back->setPosition(50, H - 56 - N);
    // Above the content, which scrolls under it.
    _panel->addChild(_back, 1);

    _tabLayer = engine::Layer::create();
    _tabLayer->setContentSize(engine::Size(W, H));
    _tabLayer->setAnchorPoint(Vec2(0, 0));
    _tabLayer->setPosition(0, 0);
    // The same scale as the panel, though the layer is its sibling, so that H-based heights line
    // up in both.
    _tabLayer->setScale(_panelScale);
    addChild(_tabLayer);

    auto addTab = [this](const char* frame, float x, float y) {
        engine::Sprite* tab = socialui::frameSprite(frame);
        tab->setAnchorPoint(Vec2(0, 0.5f));
        tab->setPosition(x, y);
        _tabLayer->addChild(tab);
        return tab;
    };
    _messagesTab = addTab("tab1.png", -2, H - 275);
    _messagesTab->setName("messagesTab");
    _messagesShade = addTab("tab-shadow.png", 0, H - 275);
    _messagesShade->setVisible(false);
    _friendsTab = addTab("tab2.png", -2, H - 370);
    _friendsTab->setName("friendsTab");
    _friendsShade = addTab("tab-shadow.png", 0, H - 370);
    _friendsShade->setVisible(false);

    // A nine-slice of the disc that only stretches across its middle: a long count widens it
    // into a pill.
    if (auto* pill = engine::Scale9Sprite::createWithSpriteFrameName("badge.png", engine::Rect())) {
        // For a disc 50 units across, the cap rectangle starts at 24.5 and is 1 wide: the two
        // halves keep their shape and only the middle unit stretches.
        const engine::Size disc = pill->getOriginalSize();
        pill->setCapInsets(engine::Rect(disc.width / 2 - 0.5f, disc.height / 2 - 0.5f, 1, 1));
        _badge = pill;
    } else {
        _badge = engine::Node::create();  // a sheet without the frame: an empty badge
        _badge->setAnchorPoint(Vec2(0.5f, 0.5f));
    }
    _badge->setColor(engine::Color3B(230, 30, 30));
    _badge->setCascadeColorEnabled(false);  // the count stays white
    // Has to be read before updateNotifications first resizes the badge, since it is the lower
    // bound and the unit for later widths.
    _badgeDiscWidth = _badge->getContentSize().width;
    _badge->setScale(1.04f);
    _badge->setPosition(60, H - 239);
    _tabLayer->addChild(_badge);
    _badgeLabel = socialui::label("", 21, engine::Color3B::white(), Vec2(0.5f, 0.65f));
    _badgeLabel->setPosition(_badge->getContentSize().width / 2, _badge->getContentSize().height / 2);
    _badge->addChild(_badgeLabel);

    addEventsToBtn(_dim);
    addEventsToBtn(_back);
    addEventsToTabs();
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    // Starting value only; from here on MESSAGES_UPDATED replaces the count and lowerBadge takes
    // one off. The badge nodes must exist by now.
    _pendingCount = sharedSyncHelper()->getNoOfPendingMessages();
    updateNotifications();
    return true;
}

void SocialMenu::onEnter() {
    engine::LayerColor::onEnter();
    auto listen = [this](GameEvents::GameEvent<void> event, void (SocialMenu::*handler)()) {
        // Keeps a reference to each listener, which onExit needs to remove it; otherwise a second
        // onEnter would make each event run its handler twice.
        _eventListeners.emplace_back(GameEvents::listen(event, [this, handler] { (this->*handler)(); }));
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
    // Registered without a node, so onExit has to remove it by hand. The priority also makes
    // onScrollBegan reset _dragging before a button looks at it.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(scroll, -1);
    _scrollListener = scroll;

    // A wish to see the messages that the host made while the splash ran.
    engine::Scene* scene = sceneOf(this);
    engine::Settings* settings = engine::Settings::getInstance();
    if (scene && scene->getTag() == kHomeSceneTag && settings->getBool(kStartWithMessagesKey)) {
        // Cleared and written out before the panel opens, so the wish is used up once. In a scene
        // with another tag it stays stored for the home scene.
        settings->setBool(kStartWithMessagesKey, false);
        settings->flush();
        showMessagesWindow();
    }
}

void SocialMenu::onExit() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (auto& listener : _eventListeners) dispatcher->removeEventListener(listener.get());
    _eventListeners.clear();
    if (_scrollListener) dispatcher->removeEventListener(_scrollListener.get());
    _scrollListener = nullptr;
    closeAtOnce();
    engine::LayerColor::onExit();
}

// The panel goes with its scene (replaced or covered): the scene after it starts with no
// panel open, and this one, should it come back, with its panel closed.
void SocialMenu::closeAtOnce() {
    // Undoes each part of a slide by hand. Cancelling the timer also skips the rest of hide's
    // work, its PCShowAd call included, so the flag and the visibility are reset here.
    forgetOpenPanel();
    unschedule(kSlideEndTimer);
    _sliding = false;
    for (engine::Node* node : std::initializer_list<engine::Node*>{_panel, _tabLayer, _dim}) node->stopAllActions();
    _panel->setPosition(-PANEL_WIDTH * _panelScale, 0);
    _panel->setVisible(false);
    _tabLayer->setPosition(0, 0);
    _dim->setOpacity(0);
}

// The tab boxes are in the tab layer's unscaled space, hence the multiplication. The layer's own
// position is left out on purpose of the result: it is the closed place even while the panel is
// open.
engine::Rect SocialMenu::getClosedTabsBox() const {
    const engine::Rect tabs = _messagesTab->getBoundingBox().unionWithRect(_friendsTab->getBoundingBox());
    return engine::Rect(tabs.origin * _panelScale, engine::Size(tabs.size.width * _panelScale, tabs.size.height * _panelScale));
}

float SocialMenu::topOffset() const { return ScreenState::current().isTallScreen() ? 40.0f : 0.0f; }

bool SocialMenu::isShowing() const { return ScreenState::current().isOverlayShowing(this); }

void SocialMenu::forgetOpenPanel() {
    ScreenState& screen = ScreenState::current();
    // Clears the record only when it names this overlay; another scene's overlay may be the open
    // one when this one exits or is destroyed.
    if (screen.isOverlayShowing(this)) screen._overlay = nullptr;
}

void SocialMenu::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    // While closing, isShowing() is already false, so _sliding matters here for the opening slide:
    // Back cannot interrupt it.
    if (!isShowing() || ScreenState::current().openDialog() != DIALOG_NONE || _sliding) return;
    // Content goes first, so the panel slides out blank and no row can be tapped or refreshed on
    // the way.
    clearLayer();
    hide(AfterHide::NOTHING);
}

// Only slides the panel in; the caller loads a list before or after. It may be called while the
// panel is still closing, since hide clears the record at once, and the slide then starts from
// where the panel stands.
void SocialMenu::show() {
    // Already open (or opening): nothing to slide, and the flag stays as the running slide has it.
    if (isShowing()) return;
    _sliding = true;
    ScreenState::current()._overlay = this;
    _panel->setVisible(true);
    slidePanel(true);
    scheduleOnce([this](float) { _sliding = false; }, kSlideSeconds, kSlideEndTimer);
    PCHideAd();
}

// The panel counts as closed from the first moment, so its buttons and scrolling stop reacting
// during the slide. Only the visibility, the ad and _sliding wait for the slide's end.
void SocialMenu::hide(AfterHide next) {
    if (!isShowing()) return;
    _sliding = true;
    ScreenState::current()._overlay = nullptr;
    slidePanel(false);
    scheduleOnce(
        [this](float) {
            // Looked up when the slide ends, not when it starts, because the running scene can
            // change in between.
            engine::Scene* running = engine::Director::getInstance()->getRunningScene();
            if (!running || running->getTag() != kHomeSceneTag) PCShowAd();
            _sliding = false;
            _panel->setVisible(false);
        },
        kSlideSeconds, kSlideEndTimer);
    if (next == AfterHide::OPEN_DAILY_REWARDS) {
        // A hand-over: dropped when the player opened a dialog meanwhile or the scene left.
        OpenDialog::deliverLater(this, kDailyCoinsDelay, [this] { showDailyCoinsDialog(); });
    }
}

// With a shift of 400, opening takes the panel from -400 to 0 and the tab layer from 0 to 400.
// Running moves are stopped first, or two of them would pull the same node to different places.
void SocialMenu::slidePanel(bool open) {
    // The tabs move with the panel, so that they always stick out of its right edge.
    const float shift = PANEL_WIDTH * _panelScale;
    for (engine::Node* node : std::initializer_list<engine::Node*>{_panel, _tabLayer, _dim}) node->stopAllActions();
    _panel->runAction(engine::MoveTo::create(kSlideSeconds, Vec2(open ? 0 : -shift, 0)));
    _tabLayer->runAction(engine::MoveTo::create(kSlideSeconds, Vec2(open ? shift : 0, 0)));
    _dim->runAction(engine::FadeTo::create(kDimFadeSeconds, open ? DIM_OPACITY : 0));
}

void SocialMenu::showDailyCoinsDialog() { openOver<DailyRewards>(getParent()); }

void SocialMenu::openSocialLogin() { openOver<FBLogin>(getParent()); }

// Empties the panel without closing it. The lists and _connectButton hold references of their own
// to nodes in the content, so they are cleared together with the layer.
void SocialMenu::clearLayer() {
    if (_content) {
        _panel->removeChild(_content);
        _content = nullptr;
    }
    _connectButton = nullptr;
    _friendsList.clear();
    _messagesList.clear();
    _messagesShade->setVisible(false);
    _friendsShade->setVisible(false);
}

// Begins a tab's content from nothing. The tag records which tab is shown, and reloadShownList and
// onMessagesUpdatd go by it; the shade falls on the tab that is not shown.
engine::Layer* SocialMenu::startContent(int tab) {
    clearLayer();
    _content = engine::Layer::create();
    _content->setContentSize(_panel->getContentSize());
    _content->setTag(tab);
    _panel->addChild(_content);
    (tab == MESSAGES_TAB ? _friendsShade : _messagesShade)->setVisible(true);
    return _content;
}

// Needs a content layer, so startContent comes first. The title shares the back button's height
// and thereby its tall-screen offset.
engine::Label* SocialMenu::addTitle(const std::string& text, float fontSize) {
    engine::Label* title = socialui::label(text, fontSize, engine::Color3B::black(), Vec2(0.5f, 0.5f));
    title->setPosition(0.6f * PANEL_WIDTH, _back->getPositionY());
    _content->addChild(title);
    return title;
}

void SocialMenu::updateNotifications() {
    if (_pendingCount < 1) {
        _badgeLabel->setString("");
        _badge->setVisible(false);
    } else {
        _badgeLabel->setString(std::to_string(_pendingCount));
        // Drops the shrinking left from an earlier, longer count before the new one is fitted.
        _badgeLabel->setScale(1);
        const float height = _badge->getContentSize().height;
        const float endRoom = kBadgeEndRoom * height;
        // With a disc 50 by 50 the end room is 10: a count 12 wide keeps the disc at 50, one 60
        // wide gives 80, and one 200 wide stops at 125 and is shrunk to the 105 between the ends.
        const float width = std::clamp(_badgeLabel->getContentSize().width + 2 * endRoom, _badgeDiscWidth,
                                       kBadgeMaxWidth * _badgeDiscWidth);
        _badge->setContentSize(engine::Size(width, height));
        _badgeLabel->setPosition(width / 2, height / 2);
        engine::scaleToFit(_badgeLabel, engine::Size(width - 2 * endRoom, 0));
        _badge->setVisible(true);
    }
}

// Lowers the shown count at once, never below zero, without asking the sync helper; the next
// MESSAGES_UPDATED sets it from there again.
void SocialMenu::lowerBadge() {
    _pendingCount = std::max(0, _pendingCount - 1);
    updateNotifications();
}

// While _busy is set, tabs, buttons and scrolling refuse touches, and the dimmed layer takes them
// without acting.
void SocialMenu::holdTouchesFor(float seconds) {
    _busy = true;
    scheduleOnce([this](float) { _busy = false; }, seconds, "social-claim-busy");
}

// Fills the current content layer, so startContent must have run. The button gets no onTap: its
// CONNECT tag leads the tap to onButtonTapped.
void SocialMenu::showFBConnectButtonWithMessage(const std::string& text) {
    const float W = PANEL_WIDTH;
    const float H = _panelHeight;
    const float N = topOffset();
    engine::Label* message = socialui::label(text, 22, engine::Color3B::black(), Vec2(0.5f, 0.5f), 0.745f * W,
                                             engine::TextAlignment::Center);
    message->setPosition(0.5f * W, H - 230 - N);
    _content->addChild(message);

    engine::Sprite* connect = socialui::frameSprite("fbconnect.png");
    connect->setPosition(0.5f * W, H - 350 - N);
    connect->setTag(tagOf(CONNECT));
    const engine::Size size = connect->getContentSize();
    engine::Label* caption = socialui::label("Login with Facebook", 17, engine::Color3B::white(), Vec2(0.5f, 0.65f));
    caption->setPosition(0.6f * size.width, 0.5f * size.height);
    connect->addChild(caption);
    _content->addChild(connect);
    _connectButton = connect;
    addEventsToBtn(connect);
}

// Unlike the buttons, the tabs do not ask for an open panel, because they are what opens it.
void SocialMenu::addEventsToTabs() {
    engine::addNodeTapListeners({_messagesTab, _friendsTab},
                                {[this](engine::Touch*, engine::Event*) { return !_busy; },
                                 [this](engine::Touch* touch, engine::Event* event) { onTabTouchEnded(touch, event); }});
}

// The list is loaded before show(), so the panel slides in already filled. On an open panel the
// same touch just switches or rebuilds the list. The refresh is asked for after the list is drawn
// from the records at hand.
void SocialMenu::onTabTouchEnded(engine::Touch*, engine::Event* event) {
    engine::Node* tab = event->getCurrentTarget();
    const bool messages = tab == _messagesTab;
    if (messages) {
        loadMessages();
    } else {
        loadFriends();
    }
    if (!isShowing()) show();
    PCTrackEvent(messages ? "Social Menu - Messages viewed" : "Social Menu - Friends Viewed");
    PCRefreshMessagesAndFriends();
    Sounds::play("Kivo_TabSwitch");
}

void SocialMenu::addEventsToBtn(engine::Node* node, std::function<void()> onTap) {
    // While a claim runs, the dimmed screen takes the touches that no button takes, and they
    // do nothing: the scene below must not hear them.
    auto heldByClaim = std::make_shared<bool>(false);
    engine::TapHandlers handlers;
    handlers.began = [this, heldByClaim](engine::Touch*, engine::Event* event) {
        // Returning false leaves the touch to whatever lies below, so a closed overlay does not
        // block the scene.
        if (ScreenState::current().openDialog() != DIALOG_NONE || !isShowing()) return false;
        *heldByClaim = _busy;
        // A button refuses the touch during a claim and the dimmed layer accepts it. The state is
        // kept from the touch's start, so a claim that ends before the finger lifts does not turn
        // it into a tap.
        return !_busy || event->getCurrentTarget() == _dim;
    };
    handlers.ended = [this, heldByClaim, onTap = std::move(onTap)](engine::Touch* touch, engine::Event* event) {
        engine::Node* target = event->getCurrentTarget();
        if (*heldByClaim || _dragging) return;
        if (onTap) {
            onTap();
            return;
        }
        if (target == _dim) {
            // The panel has no listener of its own, so a tap on its blank area arrives here too.
            // Only one to the right of the panel closes it; the dimmed layer is unscaled, hence
            // the scaled width.
            if (_dim->convertToNodeSpace(touch->getLocation()).x > PANEL_WIDTH * _panelScale) {
                clearLayer();
                hide(AfterHide::NOTHING);
            }
            return;
        }
        onButtonTapped(target);
    };
    engine::addNodeTapListeners({node}, handlers);
}

// Reached only by nodes registered without an onTap. The back button is told by its pointer, the
// others by tag, and a tag with no case does nothing.
void SocialMenu::onButtonTapped(engine::Node* node) {
    if (node == _back) {
        clearLayer();
        hide(AfterHide::NOTHING);
        Sounds::play("Kivo_ButtonClick");
        return;
    }
    switch (node->getTag()) {
        case tagOf(CONNECT):
            // A player already connected gets a sync of friends instead of the log-in dialog.
            if (PCIsFBConnected()) {
                PCStartSYNCFriends();
            } else {
                openSocialLogin();
            }
            Sounds::play("Kivo_ButtonClick");
            break;
        default:
            break;
    }
}

// Fills placeholders in place instead of reloading, so the rows and the scroll position stay as
// they are. Both lists may be asked, as a cleared one has no avatars left.
void SocialMenu::onNewImageDownloaded() {
    _friendsList.showArrivedPictures();
    _messagesList.showArrivedPictures();
}

// After clearLayer there is no content, so an event that arrives with the panel closed builds
// nothing.
void SocialMenu::reloadShownList() {
    if (!_content) return;
    if (_content->getTag() == FRIENDS_TAB) {
        loadFriends();
    } else {
        loadMessages();
    }
}

void SocialMenu::onScoredDownloaded() { reloadShownList(); }

// The badge follows the count even while the panel is closed; the rows are rebuilt only if the
// messages tab is the one shown.
void SocialMenu::onMessagesUpdatd() {
    _pendingCount = sharedSyncHelper()->getNoOfPendingMessages();
    updateNotifications();
    if (_content && _content->getTag() == MESSAGES_TAB) loadMessages();
}

// On an open panel show() does nothing, and the call just switches to the messages.
void SocialMenu::showMessagesWindow() {
    show();
    loadMessages();
}

void SocialMenu::showFriendsWindow() {
    show();
    loadFriends();
}

bool SocialMenu::onScrollBegan(engine::Touch* touch) {
    if (!isShowing() || _busy || ScreenState::current().openDialog() != DIALOG_NONE) return false;
    // Reset even when the touch lies outside the panel and is refused below; otherwise the drag
    // before it would swallow a tap on the dimmed area.
    _dragging = false;
    return touch->getLocation().x <= PANEL_WIDTH * _panelScale;
}

void SocialMenu::onScrollMoved(engine::Touch* touch) {
    if (!_content) return;
    if (!_dragging) {
        const Vec2 travelled = touch->getLocation() - touch->getStartLocation();
        // Measured from where the touch began, in any direction: (5, 9) is about 10.3 and still a
        // tap, (8, 10) about 12.8 and a drag. Once dragging, coming back to the start does not
        // make it a tap again.
        if (std::hypot(travelled.x, travelled.y) <= DRAG_THRESHOLD) return;
        _dragging = true;
    }
    // The content sits inside the scaled panel, so the finger's step is divided by the scale: at
    // 0.75176, a step of 10 moves the layer 13.3 of its own units, which is 10 on the screen.
    scrollTo(_content->getPositionY() + touch->getDelta().y / _panelScale);
}

// How far the content may rise; needs a content layer. A lowest row reaching down to -300 gives
// 320, while a list that ends at 0 or above gives 0 and does not scroll. Child boxes are in the
// layer's own space, so the current scroll does not change the result.
float SocialMenu::maxScroll() const {
    float lowest = 0;
    for (engine::Node* child : _content->getChildren()) {
        if (child->isVisible()) lowest = std::min(lowest, child->getBoundingBox().getMinY());
    }
    // Enough to lift the lowest row clear of the bottom edge.
    constexpr float kBottomMargin = 20;
    return lowest < 0 ? kBottomMargin - lowest : 0;
}

// Offset 0 is the top of the list. maxScroll() is never negative, which keeps the clamp's bounds
// in order.
void SocialMenu::scrollTo(float offset) { _content->setPositionY(std::clamp(offset, 0.0f, maxScroll())); }

void SocialMenu::loadFriends() { _friendsList.load(); }

void SocialMenu::loadMessages() { _messagesList.load(); }
