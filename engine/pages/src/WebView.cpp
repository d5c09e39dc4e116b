/*
 * Shows a web page inside a node: fetches it, hands its HTML to litehtml, then draws, scrolls and
 * taps the result. A load runs from loadURL through fetch and arrived to show, which builds the
 * document and calls layout. The zoom and page height that layout sets are what scrolling, taps,
 * link rectangles and drawing work from, so it runs again when the view's size or fit setting
 * changes. The document works through the container, so the container has to outlive it. A tap
 * goes into litehtml, and the link it reports back is followed by navigate.
 */
#include "engine/pages/WebView.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/HitTest.h"
#include "engine/network/HttpClient.h"
#include "engine/pages/src/PageContainer.h"
#include "engine/pages/src/PageMarkup.h"
#include "engine/pages/src/PageStylesheet.h"
#include "engine/drawing/src/Quad.h"
#include "engine/drawing/Renderer.h"
#include "engine/events/TapListener.h"
#include "engine/events/Touch.h"
#include "engine/network/UrlReference.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

namespace {

// Five redirects are followed after the first request; a sixth in a row ends at the failure page.
constexpr int kMaxRedirects = 5;
// A touch that moves less than this many units is a tap, not a drag.
constexpr float kTapSlop = 8;

const char* const kFailurePage =
    "<html><body style=\"margin: 24px; color: #555555\">"
    "<p style=\"font-size: 20px; font-weight: bold\">This page could not be loaded.</p>"
    "<p>Check the connection and try again.</p></body></html>";

// One observer serves all web views. It starts empty, so loadURL tests it before calling.
WebView::LoadObserver& observer() {
    static WebView::LoadObserver current;
    return current;
}

// The defaults every page starts from, parsed once.
litehtml::context& pageContext() {
    // The context is never freed, so a document destroyed late in the program's exit can still use
    // it.
    static litehtml::context* context = [] {
        auto* made = new litehtml::context;
        made->load_master_stylesheet(PageStylesheet::text());
        return made;
    }();
    return *context;
}

bool isWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string collapsedBlanks(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A run of blanks is only remembered here and written once another character follows,
            // so blanks at either end vanish: "  a \n b " becomes "a b".
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The text of an element as lines: every block (and line break) starts a new one.
void collectLines(const litehtml::element::ptr& element, std::vector<std::string>& lines) {
    const litehtml::style_display display = element->get_display();
    if (display == litehtml::display_none) return;
    // Tested before the childless case below, which would take a line break for a piece of text.
    if (element->is_break()) {
        lines.emplace_back();
        return;
    }
    if (element->get_children_count() == 0) {
        litehtml::tstring text;
        element->get_text(text);
        // Needs at least one line in `lines`; getPageText starts the vector with one.
        lines.back() += text;
        return;
    }
    const bool block = display != litehtml::display_inline && display != litehtml::display_inline_block &&
                       display != litehtml::display_inline_text;
    if (block) lines.emplace_back();
    for (size_t i = 0; i < element->get_children_count(); ++i)
        collectLines(element->get_child(static_cast<int>(i)), lines);
    // A line is opened after the block as well, so text that follows does not join it: "a", a
    // paragraph "b", then "c" end up on three lines. The empty lines this leaves are dropped by
    // getPageText.
    if (block) lines.emplace_back();
}

Rect intersection(const Rect& a, const Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX()), maxX = std::min(a.getMaxX(), b.getMaxX());
    const float minY = std::max(a.getMinY(), b.getMinY()), maxY = std::min(a.getMaxY(), b.getMaxY());
    // Rectangles that only touch count as apart and give an empty Rect, which getLinks recognises
    // by its zero width.
    if (maxX <= minX || maxY <= minY) return Rect();
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace

WebView* WebView::create() { return Creator::create<WebView>(); }

WebView::WebView() = default;

WebView::~WebView() {
    Director::getInstance()->removeWebView(this);
    // Freed by hand so that the document goes before the container it was created with, whatever
    // the order of the members.
    _document.reset();
}

bool WebView::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));

    TapHandlers handlers;
    handlers.began = [this](Touch* touch, Event*) {
        if (!isShownOnScreen() || !hitTest(this, touch)) return false;
        _touchStart = touch->getLocation();
        // Each move sets the scroll from this starting value and the whole distance moved, rather
        // than adding up steps, so rounding and clamping at the page's ends do not build up.
        _scrollAtTouch = _scroll;
        _dragging = false;
        return true;
    };
    handlers.moved = [this](Touch* touch, Event*) {
        const Vec2 moved = touch->getLocation() - _touchStart;
        // Once past the slop a touch stays a drag, even if the finger comes back to where it
        // started, and will not end as a tap.
        if (!_dragging && std::hypot(moved.x, moved.y) < kTapSlop) return;
        _dragging = true;
        // The page follows the finger: moving it up shows what lies further down.
        setScroll(_scrollAtTouch + moved.y);
    };
    handlers.ended = [this](Touch* touch, Event*) {
        if (!_dragging) tapAt(touch->getLocation());
        _dragging = false;
    };
    handlers.cancelled = [this](Touch*, Event*) { _dragging = false; };
    addTapListeners({this}, handlers);
    return true;
}

void WebView::onEnter() {
    Node::onEnter();
    Director::getInstance()->addWebView(this);
}

void WebView::onExit() {
    Director::getInstance()->removeWebView(this);
    Node::onExit();
}

void WebView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layout();
}

void WebView::setScalesPageToFit(bool fit) {
    _scalesPageToFit = fit;
    layout();
}

void WebView::loadURL(const std::string& url) {
    _url = url;
    // The observer runs while the old page is still in place, though `_url` is already the new
    // one.
    if (observer()) observer()(*this, url);
    _document.reset();
    _container.reset();
    _scroll = 0;
    _pageHeight = 0;
    _state = PageState::Loading;
    fetch(url, kMaxRedirects);
}

void WebView::fetch(const std::string& url, int redirectsLeft) {
    // Each request, redirects included, takes a new number, which makes earlier ones stale: if a
    // second load starts before the first answers, the late response finds 1 against 2 and is
    // ignored.
    const uint64_t load = ++_loadNumber;
    std::weak_ptr<bool> alive = _alive;
    HttpClient::getInstance()->send(
        {url, "web-view", [this, alive, load, redirectsLeft](HttpClient*, const HttpResponse& response) {
             // The expiry test has to come first, because `_loadNumber` is read through `this`,
             // which is gone once the view is destroyed.
             if (alive.expired() || load != _loadNumber) return;
             arrived(response, redirectsLeft);
         }});
}

void WebView::arrived(const HttpResponse& response, int redirectsLeft) {
    if (response.succeeded && response.statusCode >= 300 && response.statusCode < 400 && redirectsLeft > 0) {
        // The location may be relative, so it is resolved against the address that answered. A
        // redirect with no usable web address, or with no redirects left, falls through to the
        // failure page, since its status is not in the 200 range.
        const std::optional<std::string> location = response.location();
        if (auto next = location ? UrlReference::resolve(response.url, *location) : std::nullopt; next && isWebAddress(*next))
            return fetch(*next, redirectsLeft - 1);
    }
    if (response.succeeded && response.statusCode >= 200 && response.statusCode < 300) {
        show(response.body, response.url, PageState::Shown);
    } else {
        show(kFailurePage, response.url, PageState::Failed);
    }
}

void WebView::show(const std::string& html, const std::string& pageUrl, PageState state) {
    // The old document goes before its container is replaced below. Until the new one is assigned
    // `_document` is null, so a layout asked for by the container meanwhile returns at once.
    _document.reset();
    _container = std::make_unique<PageContainer>(
        pageUrl, [this](const std::string& url) { _followedLink = url; }, [this] { layout(); });
    _document = litehtml::document::createFromUTF8(PageMarkup::bounded(html).c_str(), _container.get(), &pageContext());
    _state = state;
    _scroll = 0;
    layout();
}

void WebView::layout() {
    if (!_document) return;
    const Size& size = getContentSize();
    // At least one pixel, so a view that has no size yet still gives litehtml a usable width.
    const int width = std::max(1, static_cast<int>(size.width));
    _container->setViewport(width, std::max(1, static_cast<int>(size.height)));
    _document->render(width);
    // The page is only ever shrunk: one that comes out 800 wide in a view of 400 gets a zoom of
    // 0.5, and its 2000 pixels of height become 1000 units. A narrower page stays at 1.
    _zoom = _scalesPageToFit && _document->width() > width ? static_cast<float>(width) / _document->width() : 1;
    _pageHeight = static_cast<float>(_document->height()) * _zoom;
    // Clamps the old position again, as the new layout may have made the page shorter.
    setScroll(_scroll);
}

// Zero for a page shorter than the view, which also keeps the bounds given to std::clamp in order.
float WebView::getMaxScroll() const { return std::max(0.0f, _pageHeight - getContentSize().height); }

void WebView::setScroll(float units) {
    _scroll = std::clamp(units, 0.0f, getMaxScroll());
    RedrawFlag::mark();
}

void WebView::toPage(const Vec2& local, int& x, int& y) const {
    // Rounds down rather than toward zero, so a point just left of the page does not land in
    // column 0.
    x = static_cast<int>(std::floor(local.x / _zoom));
    // Node y grows upward and page y downward. In a view 300 high scrolled by 100 at zoom 0.5, a
    // local y of 250 gives (300 - 250 + 100) / 0.5 = 300.
    y = static_cast<int>(std::floor((getContentSize().height - local.y + _scroll) / _zoom));
}

void WebView::tapAt(const Vec2& worldPoint) {
    if (!_document) return;
    const Vec2 local = convertToNodeSpace(worldPoint);
    // A touch that began inside may end just outside the view without becoming a drag; it is
    // dropped here.
    if (!Rect(Vec2(), getContentSize()).containsPoint(local)) return;
    int x = 0, y = 0;
    toPage(local, x, y);
    // The same point measured from the top of the view instead of the page.
    const int clientY = y - static_cast<int>(_scroll / _zoom);
    litehtml::position::vector redraw;
    _followedLink.clear();
    // Plays the tap as a whole mouse click; leaving at the end keeps hover styles from staying on
    // the element. The redraw boxes go unused.
    _document->on_mouse_over(x, y, x, clientY, redraw);
    _document->on_lbutton_down(x, y, x, clientY, redraw);
    _document->on_lbutton_up(x, y, x, clientY, redraw);
    _document->on_mouse_leave(redraw);
    // Followed only now: loading another page replaces the document litehtml was working in.
    if (!_followedLink.empty()) navigate(std::exchange(_followedLink, std::string()));
}

void WebView::navigate(const std::string& url) {
    // The colon is compared too, so a scheme "app" matches "app:x" but not "apple:x". A matching
    // link stops here even when no callback is set.
    if (!_scheme.empty() && url.compare(0, _scheme.size() + 1, _scheme + ":") == 0) {
        RefPtr<WebView> keep(this);  // the callback may drop the view
        if (_onJavascript) _onJavascript(this, url);
        return;
    }
    // Links with any other scheme do nothing.
    if (isWebAddress(url)) loadURL(url);
}

std::string WebView::getPageTitle() const { return _container ? _container->title() : ""; }

std::string WebView::getPageText() const {
    if (!_document || !_document->root()) return "";
    litehtml::element::ptr body = _document->root()->select_one("body");
    std::vector<std::string> lines(1);
    collectLines(body ? body : _document->root(), lines);
    std::string text;
    for (const std::string& line : lines) {
        const std::string collapsed = collapsedBlanks(line);
        if (collapsed.empty()) continue;
        if (!text.empty()) text += '\n';
        text += collapsed;
    }
    return text;
}

std::vector<WebView::Link> WebView::getLinks() const {
    std::vector<Link> links;
    if (!_document || !_document->root()) return links;
    const AffineTransform world = getNodeToWorldTransform();
    const Rect screen = world.apply(Rect(Vec2(), getContentSize()));
    // Has no renderer: this canvas serves only to convert page boxes into view rectangles.
    const PageCanvas canvas{nullptr, world, _zoom, _scroll, getContentSize().height, 255};
    for (const litehtml::element::ptr& anchor : _document->root()->select_all("a[href]")) {
        Link link;
        litehtml::tstring text;
        anchor->get_text(text);
        link.text = collapsedBlanks(text);
        link.url = _container->resolve(anchor->get_attr("href", ""));
        // Inline boxes lie in the space of the element's own position; placement is absolute.
        const litehtml::position placement = anchor->get_placement();
        const litehtml::position& own = anchor->get_position();
        litehtml::position::vector boxes;
        anchor->get_inline_boxes(boxes);
        for (litehtml::position& box : boxes) {
            box.x += placement.x - own.x;
            box.y += placement.y - own.y;
        }
        // A link around a picture alone has no line boxes of its own: its children show it.
        for (size_t i = 0; i < anchor->get_children_count(); ++i)
            boxes.push_back(anchor->get_child(static_cast<int>(i))->get_placement());
        for (const litehtml::position& box : boxes) {
            if (box.width <= 0 || box.height <= 0) continue;
            const Rect onScreen = intersection(world.apply(canvas.toView(box)), screen);
            if (onScreen.size.width > 0) {
                // A link broken over two lines gets one rectangle around both parts. One scrolled
                // wholly out of view is still listed, with an empty rectangle.
                link.rect = link.rect.size.width > 0 ? link.rect.unionWithRect(onScreen) : onScreen;
            }
        }
        links.push_back(std::move(link));
    }
    return links;
}

bool WebView::isShownOnScreen() const {
    if (!isRunning()) return false;
    // A hidden ancestor hides the view too, so the whole chain of parents is checked.
    for (const Node* node = this; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Left empty because drawOverGame paints the page; drawing here as well would paint it twice.
void WebView::visit(Renderer&, const AffineTransform&) {}

void WebView::drawOverGame(Renderer& renderer) {
    if (isShownOnScreen()) draw(renderer, getNodeToWorldTransform());
}

void WebView::draw(Renderer& renderer, const AffineTransform& world) {
    const Size& size = getContentSize();
    const Rect area(Vec2(), size);
    const uint8_t opacity = getDisplayedOpacity();
    // Has to be matched by the popClip at the end, so a return added in between would leave the
    // clip in force.
    renderer.pushClip(world.apply(area));
    if (!_transparent) {
        Vertex corners[4];
        Quad::build(corners, world, area, Quad::TexCoords{}, Color4B(255, 255, 255, opacity));
        renderer.drawQuad(nullptr, corners, BlendFunc::alphaNonPremultiplied());
    }
    if (_document) {
        const PageCanvas canvas{&renderer, world, _zoom, _scroll, size.height, opacity};
        // The visible part in page pixels. The extra pixel makes up for the rounded-down top:
        // scrolled by 100 at zoom 0.75, a view 300 high needs 133.3 to 533.3 and gets 133 to 534.
        const litehtml::position visible(0, static_cast<int>(_scroll / _zoom),
                                         static_cast<int>(std::ceil(size.width / _zoom)) + 1,
                                         static_cast<int>(std::ceil(size.height / _zoom)) + 1);
        _container->draw(*_document, canvas, visible);
    }
    renderer.popClip();
}

void WebView::setLoadObserver(LoadObserver newObserver) { observer() = std::move(newObserver); }

}  // namespace engine
