#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {

class Label;
class LayerColor;

// A web page in a rectangle of the screen. There is no browser engine on the desktop: the view
// draws a panel naming the page, with an "Open in browser" control (hands the page to the
// UrlOpener) and a "Back" control (the page's own way out: a navigation to
// "<scheme>:back" when a JavaScript interface scheme is set, else it hides the view). While
// visible it swallows the touches that begin on it. Tests drive pages with simulateNavigation.
class WebView : public Node {
public:
    using Callback = std::function<void(WebView* sender, const std::string& url)>;
    // Sees every page load of every view (the recording double listens here).
    using LoadObserver = std::function<void(const WebView& view, const std::string& url)>;

    static WebView* create();

    void loadURL(const std::string& url);
    const std::string& getUrl() const { return _url; }
    // URLs of this scheme are not loaded but handed to the JavaScript callback, whole.
    void setJavascriptInterfaceScheme(const std::string& scheme) { _scheme = scheme; }
    const std::string& getJavascriptInterfaceScheme() const { return _scheme; }
    void setOnJSCallback(Callback callback) { _onJavascript = std::move(callback); }
    void setScalesPageToFit(bool fit) { _scalesPageToFit = fit; }
    bool getScalesPageToFit() const { return _scalesPageToFit; }
    void setBackgroundTransparent(bool transparent);
    bool isBackgroundTransparent() const { return _transparent; }

    // As if the page navigated to the URL (a link tapped, a script ran).
    void simulateNavigation(const std::string& url);
    // The panel's two controls.
    void openInBrowser();
    void goBack();

    void setContentSize(const Size& size) override;

    static void setLoadObserver(LoadObserver observer);

protected:
    WebView() = default;
    bool init() override;

private:
    void layoutPanel();
    bool hits(const Vec2& worldPoint, const Node* node) const;

    std::string _url;
    std::string _scheme;
    Callback _onJavascript;
    bool _scalesPageToFit = false;
    bool _transparent = false;
    LayerColor* _background = nullptr;  // children of the view
    Label* _title = nullptr;
    Label* _open = nullptr;
    Label* _back = nullptr;
};

}  // namespace engine
