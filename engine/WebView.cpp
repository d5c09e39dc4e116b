/*
 * Stands in for a browser with a panel of labels and one touch listener. Touches on the controls
 * lead to openInBrowser() or goBack(), while page navigations enter through simulateNavigation(),
 * which either hands the URL to the JavaScript callback or passes it on to loadURL(). The load
 * observer is one static shared by every view. Loading a page writes to the title label, so init()
 * must have run first, which create() ensures.
 */
#include "engine/WebView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Touch.h"
#include "engine/UrlOpener.h"

namespace engine {

namespace {
WebView::LoadObserver& observer() {
    static WebView::LoadObserver current;
    return current;
}
const char* const kPanelFont = "fonts/Roboto-Bold.ttf";
}  // namespace

WebView* WebView::create() {
    auto* view = new WebView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool WebView::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _background = LayerColor::create(Color4B(236, 240, 244, 255), 0, 0);
    _title = Label::createWithTTF("", kPanelFont, 22);
    _open = Label::createWithTTF("Open in browser", kPanelFont, 26);
    _back = Label::createWithTTF("Back", kPanelFont, 26);
    addChild(_background, -1);
    for (Label* label : {_title, _open, _back}) {
        label->setColor(Color3B(30, 60, 110));
        addChild(label);
    }
    _title->setColor(Color3B(40, 40, 40));

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return hits(touch->getLocation(), this); };
    // The point where the touch ends picks the control; it may have begun anywhere on the panel.
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        if (hits(touch->getLocation(), _open)) {
            openInBrowser();
        } else if (hits(touch->getLocation(), _back)) {
            goBack();
        }
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void WebView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layoutPanel();
}

void WebView::setBackgroundTransparent(bool transparent) {
    _transparent = transparent;
    if (_background != nullptr) _background->setOpacity(transparent ? 200 : 255);
}

void WebView::layoutPanel() {
    // Resizing before init() has built the children only stores the size.
    if (_background == nullptr) return;
    const Size& size = getContentSize();
    _background->setContentSize(size);
    // Leaves 40 units for margins and stops at 0: a width of 30 gives 0, not -10.
    _title->setMaxLineWidth(std::max(0.0f, size.width - 40));
    _title->setPosition(size.width / 2, size.height * 0.65f);
    _open->setPosition(size.width / 2, size.height * 0.4f);
    _back->setPosition(size.width / 2, size.height * 0.25f);
}

bool WebView::hits(const Vec2& worldPoint, const Node* node) const {
    // Visibility is tested on the view itself, so a hidden view claims no touches, whichever node
    // is asked about.
    if (!isVisible() || node == nullptr) return false;
    const Vec2 local = node->convertToNodeSpace(worldPoint);
    const Size& size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void WebView::loadURL(const std::string& url) {
    _url = url;
    _title->setString(url);
    if (observer()) observer()(*this, url);
}

void WebView::simulateNavigation(const std::string& url) {
    // The colon is part of the match: with scheme "game", "game:back" matches but "gamer:back" is
    // loaded as a page. A matching URL is dropped when no callback is set.
    if (!_scheme.empty() && url.compare(0, _scheme.size() + 1, _scheme + ":") == 0) {
        if (_onJavascript) _onJavascript(this, url);
        return;
    }
    loadURL(url);
}

void WebView::openInBrowser() {
    if (!_url.empty()) UrlOpener::open(_url);
}

void WebView::goBack() {
    if (!_scheme.empty()) {
        // The view stays visible here; hiding it is left to the callback that receives the URL.
        simulateNavigation(_scheme + ":back");
    } else {
        setVisible(false);
    }
}

void WebView::setLoadObserver(LoadObserver newObserver) { observer() = std::move(newObserver); }

}  // namespace engine
