/*
 * Builds page addresses from settings and wraps them in web views that start loading at once.
 * Addresses are read anew on every call, with the header's defaults as fallbacks, so a changed
 * setting affects the next view but not one already made. Both factories register a scheme and a
 * callback, through which matching page navigations leave the view. Neither adds its view to a
 * parent; that is left to the caller, as is the null they return when no view can be created.
 */
#include "scenes/MakerPages.h"

#include <cctype>
#include <cstdio>

#include "engine/nodes/Director.h"
#include "engine/storage/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/pages/WebView.h"

namespace {

std::string setting(const char* key, const char* fallback) {
    return engine::Settings::getInstance()->getString(key, fallback);
}

// RFC 3986 unreserved characters stay, everything else is %XX: a package id from a setting
// cannot add query keys of its own.
std::string queryEscaped(const std::string& text) {
    std::string out;
    // The unsigned type matters: isalnum needs a non-negative value, and a negative char would
    // print as more than two hex digits. For example "a&b" becomes "a%26b".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string withSlash(std::string base) {
    // The empty check comes first because back() on an empty string is undefined.
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

}  // namespace

std::string MakerPages::moreAppsUrl() {
    return withSlash(setting(SITE_KEY, SITE_DEFAULT)) + "index1.html?app=" +
           queryEscaped(setting(PACKAGE_KEY, PACKAGE_DEFAULT));
}

std::string MakerPages::moreAppsScheme() { return setting(SCHEME_KEY, SCHEME_DEFAULT); }

std::string MakerPages::dataPageUrl(const std::string& page) {
    return withSlash(setting(DATA_SITE_KEY, DATA_SITE_DEFAULT)) + page;
}

engine::WebView* MakerPages::createMoreAppsView(std::function<void()> onBack) {
    engine::WebView* view = engine::WebView::create();
    if (!view) return nullptr;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    view->setContentSize(visible);
    view->setPosition(visible.width / 2, visible.height / 2);
    const std::string scheme = moreAppsScheme();
    view->setJavascriptInterfaceScheme(scheme);
    view->loadURL(moreAppsUrl());
    view->setScalesPageToFit(true);
    view->setOnJSCallback([scheme, onBack = std::move(onBack)](engine::WebView*, const std::string& url) {
        // Drops the scheme and the colon after it: for "tallowick:back" that is 9 + 1 characters,
        // leaving "back".
        const std::string text = url.substr(scheme.size() + 1);
        if (text == "back") {
            if (onBack) onBack();
        } else {
            engine::UrlOpener::open(text);
        }
    });
    view->setVisible(false);
    return view;
}

engine::WebView* MakerPages::createDataPageView(const std::string& page) {
    engine::WebView* view = engine::WebView::create();
    if (!view) return nullptr;
    view->loadURL(dataPageUrl(page));
    view->setScalesPageToFit(true);
    // Plain web links go to the browser instead of replacing the page inside the view.
    view->setJavascriptInterfaceScheme("http");
    view->setOnJSCallback([](engine::WebView*, const std::string& url) { engine::UrlOpener::open(url); });
    return view;
}
