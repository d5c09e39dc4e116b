/*
 * Builds the side menu once in init and then moves it between two resting positions, x 640 when
 * closed and 290 when open. Taps go through onRowTouchBegan and onTouchSlideMenuItems to
 * chooseRow, which closes the panel and carries out the choice or passes it to the owner's
 * callback. Drags move the panel directly, and onDragEnded decides where it settles. Both paths
 * share _open, which the animated show and hide update with a delay and a drag updates at once.
 * Opening and closing by show and hide also switches the host's ad off and on.
 */
#include "scenes/SlideMenu.h"

#include <algorithm>
#include <cmath>

#include "dialogs/OpenDialog.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/nodes/HitTest.h"
#include "engine/text/Label.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "engine/events/TapListener.h"
#include "engine/drawing/Texture.h"
#include "engine/events/Touch.h"
#include "engine/nodes/TransitionSlideInL.h"
#include "engine/pages/WebView.h"
#include "host/HostCalls.h"
#include "scenes/HomeScene.h"
#include "scenes/MakerPages.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"
#include "screen/Strings.h"

namespace {

constexpr const char* kFont = "fonts/Gotham-Rounded-Bold.ttf";
const engine::Color3B kRowColor(182, 235, 255);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kWhite(255, 255, 255);
// Above the dark layer (151) and the panel on it.
constexpr int kMoreAppsZ = 152;
// The owning scene's dialogs open once the panel has slid away.
constexpr float kAfterHide = 0.2f;

// The eleven possible rows under the header take 660, 770 or 880 units in all, depending on the
// class.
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
    _dragAllowed = dragAllowed;
    _enabled = true;
    // Read once, so a later change of the setting does not add the data row to a menu that already
    // exists.
    _dataSettingsOffered = engine::Settings::getInstance()->getBool("consent_dialog_shown", false);

    const float screenHeight = visible.height;
    const float headerHeight = ScreenState::current().isTallScreen() ? 140 : 100;
    const float rowHeight = rowHeightFor(ScreenState::current().screenClass());

    _menuArea = engine::Layer::create();
    _menuArea->setContentSize(engine::Size(100, headerHeight));
    // Covers x 540 to 640, the top right corner. Its tag 0 is no EventType value, which is how the
    // touch code tells it from a row.
    _menuArea->setPosition(540, screenHeight - headerHeight);
    _menuArea->setTag(0);
    addChild(_menuArea);

    _dark = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 640, screenHeight);
    addChild(_dark, 151);
    _panel = engine::LayerColor::create(engine::Color4B(kRowColor, 255), PANEL_WIDTH, screenHeight);
    _panel->setPosition(CLOSED_X, 0);
    // The panel is a child of the dark layer, so the layer's z order of 151 lifts both above the
    // menu's other children.
    _dark->addChild(_panel);

    _shadow = engine::Sprite::create("tile/menu-shadow-tile.png");
    if (_shadow) {
        engine::Texture::TexParams params;
        params.filter = engine::Texture::Filter::Linear;
        params.wrapS = engine::Texture::Wrap::Repeat;
        params.wrapT = engine::Texture::Wrap::Repeat;
        _shadow->getTexture()->setTexParameters(params);
        const float scale = director->getContentScaleFactor();
        // The rectangle is as tall as the screen, and the repeat wrap tiles the picture over that
        // height. Dividing by the content scale and scaling the node back up cancel out: with a
        // scale of 2 and a height of 960 the rectangle is 127.5 by 480, drawn as 255 by 960.
        _shadow->setTextureRect(engine::Rect(1 / scale, 0, 255 / scale, screenHeight / scale));
        _shadow->setScale(scale);
        _shadow->setAnchorPoint(engine::Vec2(1, 0));
        _shadow->setPosition(0, 0);
        // The shadow reaches 255 units left of the panel, so with the panel parked at 640 it would
        // still cover the screen from 385 on. It must therefore be hidden whenever the menu is
        // closed.
        _shadow->setVisible(false);
        _panel->addChild(_shadow);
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
        if (item.choice == MENU_DATA_SETTINGS && !_dataSettingsOffered) continue;
        // The place follows from the choice's value, not from its index in the list. With a height
        // of 960, a header of 100 and rows of 80, home (2) lies at 780 and store (3) at 700.
        // Leaving out data settings opens no gap because it has the highest value.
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
        // The icon's tag is the row's tag plus one and the label's is the row's own. The home icon
        // thus shares tag 3 with the store row, which does no harm because children are looked up
        // inside their own row.
        icon->setColor(kBlack);
        row->addChild(icon, 0, tag + 1);
    }
    engine::Label* label = engine::Label::createWithTTF(Strings::text(item.textKey), kFont,
                                                        item.fontSize);
    label->setAnchorPoint(engine::Vec2(0, 0.65f));
    label->setPosition(labelAt);
    label->setColor(kBlack);
    row->addChild(label, 0, tag);
    _panel->addChild(row);
    _rows.push_back(row);
}

// Null is a normal result, for instance for data settings when that row was not offered.
engine::LayerColor* SlideMenu::row(EventType choice) const {
    for (engine::LayerColor* row : _rows)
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
    _open = false;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);

    engine::addTapListeners({_panel},
                            {[this](engine::Touch* touch, engine::Event* event) { return onDragBegan(touch, event); },
                             [this](engine::Touch* touch, engine::Event* event) { onDragEnded(touch, event); },
                             [this](engine::Touch* touch, engine::Event* event) { onDragMoved(touch, event); }});

    // The menu area shares the rows' handlers, so opening the menu and choosing a row follow the
    // same path and are told apart by tag.
    std::vector<engine::Node*> rowNodes{_menuArea};
    rowNodes.insert(rowNodes.end(), _rows.begin(), _rows.end());
    engine::addTapListeners(
        rowNodes, {[this](engine::Touch* touch, engine::Event* event) { return onRowTouchBegan(touch, event); },
                   [this](engine::Touch* touch, engine::Event* event) { onTouchSlideMenuItems(touch, event); }});
}

void SlideMenu::onExit() { engine::LayerColor::onExit(); }

// Returning false refuses the touch, so nothing is highlighted and no choice can follow from it.
bool SlideMenu::onRowTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!_enabled || ScreenState::current().isOverlayShowing()) return false;
    engine::Node* target = event->getCurrentTarget();
    if (!engine::hitTest(target, touch->getLocation())) return false;
    // While the panel slides (a choice sends it away) its rows take no tap, so a quick second
    // tap cannot make a second choice, such as a dialog under the more-apps page.
    if (target->getTag() != 0 && _panel->getNumberOfRunningActions() > 0) return false;
    _highlightedTag = target->getTag();
    if (_highlightedTag != 0) setRowHighlighted(_highlightedTag, true);
    return true;
}

void SlideMenu::onTouchSlideMenuItems(engine::Touch* touch, engine::Event* event) {
    // The highlight is removed before the hit test, so a finger that slides off the row leaves it
    // in its normal colours and chooses nothing.
    if (_highlightedTag != 0) setRowHighlighted(_highlightedTag, false);
    _highlightedTag = 0;
    engine::Node* target = event->getCurrentTarget();
    if (engine::hitTest(target, touch->getLocation())) chooseRow(target->getTag());
}

// Choices fall into three groups. The header only closes the panel; home and the owner's dialogs
// wait until it has slid away; the rest run at once, after the switch.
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
            later("go_home", [] {
                Sounds::play("Kivo_ButtonClick");
                PCShowFullscreenAd();
                // If no home scene can be made, the current scene simply stays.
                if (engine::Scene* home = HomeScene::createScene())
                    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(0.35f, home));
            });
            return;
        case MENU_STORE:
        case MENU_DAILY_REWARDS:
        case MENU_SETTINGS:
        case MENU_DATA_SETTINGS:
            Sounds::play("Kivo_ButtonClick");
            hideSlideMenu(false);
            // The callback is looked up when the timer fires, so the one registered at that moment
            // is used; without one the choice does nothing.
            later("callback", [this, choice] {
                if (_callback) _callback(choice);
            });
            return;
        default:
            break;
    }
    Sounds::play("Kivo_ButtonClick");
    // Hiding must come before the choice is carried out: it brings the ad back, and showMoreApps
    // then hides the ad again for its page. In the reverse order the ad would return while the
    // page is showing.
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

// Stopping the running actions first lets a new slide start from wherever the panel is, without an
// older one pulling against it. The panel's action also serves as the sign by which
// onRowTouchBegan refuses rows during a slide.
void SlideMenu::slidePanel(float x, int opacity, float seconds) {
    _panel->stopAllActions();
    _dark->stopAllActions();
    _panel->runAction(engine::MoveTo::create(seconds, engine::Vec2(x, 0)));
    _dark->runAction(engine::FadeTo::create(seconds, static_cast<uint8_t>(opacity)));
}

// _open keeps its old value for 0.2 s, and cancelling the pending timer means that the last
// request wins. Until the value flips, showSlideMenu and hideSlideMenu still judge by the old
// state.
void SlideMenu::setOpenLater(bool open) {
    unschedule("open_state");
    scheduleOnce([this, open](float) { _open = open; }, 0.2f, "open_state");
}

void SlideMenu::showSlideMenu() {
    if (_open) return;
    PCHideAd();
    Sounds::play("Kivo_Window_Appear");
    slidePanel(OPEN_X, DARK_OPACITY, 0.25f);
    if (_shadow) _shadow->setVisible(true);
    setOpenLater(true);
}

void SlideMenu::hideSlideMenu(bool withSound) {
    // Returning early also leaves the ad alone, so hiding a closed menu does not call for it.
    if (!_open) return;
    PCShowAd();
    if (withSound) Sounds::play("Kivo_Window_Disappear");
    slidePanel(CLOSED_X, 0, 0.2f);
    if (_shadow) _shadow->setVisible(false);
    setOpenLater(false);
}

bool SlideMenu::onDragBegan(engine::Touch* touch, engine::Event*) {
    // Measured from the panel's left edge, so x is negative on the dark area. A closed menu
    // accepts touches beyond -14, which is screen x 626 and up. An open one accepts those beyond
    // -290, the whole dark area, so that a tap there can close it.
    const float x = _panel->convertToNodeSpace(touch->getLocation()).x;
    const bool accepted = (engine::hitTest(_panel, touch->getLocation()) && _enabled) || (!_open && x > -EDGE_STRIP) ||
                          (_open && x > -OPEN_X);
    if (accepted) _dragDistance = 0;
    return accepted;
}

void SlideMenu::onDragMoved(engine::Touch* touch, engine::Event*) {
    if (!_dragAllowed || !_enabled || ScreenState::current().isOverlayShowing()) return;
    // Adds up the finger's movement since the touch began; rightward is positive. The clamps below
    // keep the panel between 290 and 640 and stop an open menu from being dragged further left.
    _dragDistance += touch->getDelta().x;
    const float reach = PANEL_WIDTH;
    float opacity;
    if (_open) {
        _dragDistance = std::clamp(_dragDistance, 0.0f, reach);
        _panel->setPositionX(OPEN_X + _dragDistance);
        opacity = DARK_OPACITY - DARK_OPACITY * _dragDistance / reach;
    } else {
        _dragDistance = std::clamp(_dragDistance, -reach, 0.0f);
        _panel->setPositionX(CLOSED_X + _dragDistance);
        // The distance is negative here, so dividing by the negative reach gives a positive
        // opacity: -175 yields 80, half of the full 160.
        opacity = DARK_OPACITY * _dragDistance / -reach;
    }
    const int shown = static_cast<int>(opacity);
    _dark->setOpacity(static_cast<uint8_t>(shown));
    if (_shadow) _shadow->setVisible(shown > 0);
}

void SlideMenu::onDragEnded(engine::Touch* touch, engine::Event*) {
    const float x = _panel->convertToNodeSpace(touch->getLocation()).x;
    // Copied and reset before the early return below, so no distance is carried over.
    const float d = _dragDistance;
    _dragDistance = 0;
    const float reach = PANEL_WIDTH;
    bool nowOpen;
    float seconds;
    if (_open) {
        // A release left of the panel after less than 4 units of movement counts as a tap on the
        // dark area and closes the menu with its sound.
        if (x < 0 && d > -TAP_SLOP && d < TAP_SLOP) {
            hideSlideMenu(true);
            return;
        }
        nowOpen = d <= SNAP_DISTANCE;
        seconds = nowOpen ? (SNAP_DISTANCE - d) / SNAP_DISTANCE * 0.25f : (reach - d) / SNAP_DISTANCE * 0.175f;
    } else {
        nowOpen = d <= -SNAP_DISTANCE;
        // The time shrinks with the way left to go. Released at -280 the panel has 70 of 350 units
        // to travel and opens in 0.05 s; released at -70 it slides back over the same distance in
        // the same time.
        seconds = nowOpen ? (d / reach + 1) * 0.25f : d / -reach * 0.25f;
    }
    // A drag that opens or closes takes effect at once, unlike the animated show and hide.
    unschedule("open_state");
    // A change still pending from setOpenLater has just been cancelled; otherwise it could
    // overwrite this value up to 0.2 s later.
    _open = nowOpen;
    if (_shadow) _shadow->setVisible(nowOpen);
    slidePanel(nowOpen ? OPEN_X : CLOSED_X, nowOpen ? DARK_OPACITY : 0, seconds);
}

void SlideMenu::showMoreApps() {
    // The view is created on first use and kept for later visits. If creation fails the pointer
    // stays null, the ad is left as it is, and the next choice tries again.
    if (!_moreAppsView) {
        _moreAppsView = MakerPages::createMoreAppsView([this] {
            hideSlideMenu(false);
            _moreAppsView->setVisible(false);
            // By the time the page reports back the menu is normally closed already, so
            // hideSlideMenu returns early and the ad has to be requested here.
            PCShowAd();
        });
        if (!_moreAppsView) return;
        addChild(_moreAppsView, kMoreAppsZ);
    }
    PCHideAd();
    _moreAppsView->setVisible(true);
    OpenDialog::pageShown();
}

int64_t SlideMenu::nowMs() {
    // Game time in seconds, rounded to whole milliseconds: 12.3456 becomes 12346.
    return static_cast<int64_t>(std::llround(engine::Director::getInstance()->getTotalTime() * 1000));
}

// After hiding at 10000 ms this holds up to 10249 and ends at 10250. The starting value of half
// the smallest integer keeps the subtraction from overflowing while the view has never been
// hidden.
bool SlideMenu::isOpenOrJustHidden() const { return _open || nowMs() - _viewHidingTime < VIEW_HIDING_WINDOW_MS; }

void SlideMenu::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back || !_enabled) return;
    if (_open) {
        // _open stays true for another 0.2 s, so an owning scene that asks isOpenOrJustHidden
        // during this same key press still gets true.
        hideSlideMenu(true);
    } else if (_moreAppsView && _moreAppsView->isVisible()) {
        _moreAppsView->setVisible(false);
        // Without this time stamp the check would already see a closed menu, since hiding the page
        // leaves no other trace in it.
        _viewHidingTime = nowMs();
    }
}
