#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace litehtml {
class document;
}

namespace engine {

class PageContainer;
struct HttpResponse;

// A web page in a rectangle of the screen, as a phone's native web view shows it: fetched over
// the HttpClient, laid out by litehtml and drawn over the whole game (the Director draws every
// running web view after the scenes and hands it touches first). A drag scrolls the page; a
// tap follows the link under it. While visible the view swallows the touches that begin on it.
// Its content size is the page's area in units; one CSS pixel is one unit unless the page is
// scaled to fit.
class WebView : public Node {
public:
    using Callback = std::function<void(WebView* sender, const std::string& url)>;
    // Sees every page load of every view (the recording double listens here).
    using LoadObserver = std::function<void(const WebView& view, const std::string& url)>;

    enum class PageState { Empty, Loading, Shown, Failed };

    // A link of the shown page: its words (blanks collapsed), its address made absolute and
    // the part of it on screen in world units (empty when scrolled out of sight).
    struct Link {
        std::string text;
        std::string url;
        Rect rect;
    };

    static WebView* create();

    // Fetches the page and shows it when it arrives, following up to five redirects; a page
    // that cannot be had shows a short notice instead.
    void loadURL(const std::string& url);
    const std::string& getUrl() const { return _url; }
    // Links to URLs of this scheme are not loaded but handed to the JavaScript callback, whole.
    void setJavascriptInterfaceScheme(const std::string& scheme) { _scheme = scheme; }
    const std::string& getJavascriptInterfaceScheme() const { return _scheme; }
    void setOnJSCallback(Callback callback) { _onJavascript = std::move(callback); }
    // A page wider than the view is shrunk to the view's width; default false.
    void setScalesPageToFit(bool fit);
    bool getScalesPageToFit() const { return _scalesPageToFit; }
    // Opaque (the default) fills the view white behind the page; transparent lets what lies
    // under the view show through where the page draws nothing.
    void setBackgroundTransparent(bool transparent) { _transparent = transparent; }
    bool isBackgroundTransparent() const { return _transparent; }

    // Follows a link: a URL of the JavaScript interface scheme goes to the callback, a web
    // address (http, https) is loaded in the view, anything else is dropped.
    void navigate(const std::string& url);
    // What a tap at a world point does: follows the link under it, if any.
    void tapAt(const Vec2& worldPoint);

    PageState getPageState() const { return _state; }
    std::string getPageTitle() const;
    // The page's text as read from top to bottom: a line per block, blanks collapsed.
    std::string getPageText() const;
    std::vector<Link> getLinks() const;

    // How far the page is scrolled, in units from its top; 0 .. getMaxScroll().
    float getScroll() const { return _scroll; }
    void setScroll(float units);
    float getMaxScroll() const;

    // Visible along its whole chain of parents and in the running scene.
    bool isShownOnScreen() const;
    // Draws the view over the game; the Director calls it after the scenes.
    void drawOverGame(Renderer& renderer);
    // Draws nothing in its scene's pass: the view lies over the game instead.
    void visit(Renderer& renderer, const AffineTransform& parentWorld) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void onExit() override;

    static void setLoadObserver(LoadObserver observer);

protected:
    friend class Creator;
    WebView();
    ~WebView() override;
    bool init() override;

private:
    void fetch(const std::string& url, int redirectsLeft);
    void arrived(const HttpResponse& response, int redirectsLeft);
    void show(const std::string& html, const std::string& pageUrl, PageState state);
    void layout();
    // A point of the view's space in page pixels.
    void toPage(const Vec2& local, int& x, int& y) const;

    std::string _url;
    std::string _scheme;
    Callback _onJavascript;
    bool _scalesPageToFit = false;
    bool _transparent = false;
    PageState _state = PageState::Empty;
    uint64_t _loadNumber = 0;  // completions of earlier loads are dropped
    // The document keeps a raw pointer to its container: declared after it, it goes first.
    std::unique_ptr<PageContainer> _container;
    std::shared_ptr<litehtml::document> _document;
    float _zoom = 1;
    float _scroll = 0;
    float _pageHeight = 0;  // units, at the zoom
    std::string _followedLink;  // set by the container during a tap, acted on after it
    Vec2 _touchStart;
    float _scrollAtTouch = 0;
    bool _dragging = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
