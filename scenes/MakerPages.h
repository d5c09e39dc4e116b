#pragma once

#include <functional>
#include <string>

namespace engine {
class WebView;
}

// The maker's web pages the game shows: the more-apps page (home scene and slide menu) and the
// pages of the data-request site (terms and ad-consent scene). Their addresses, the store
// package id the more-apps page is asked about and the page's JavaScript interface scheme are
// settings, so a build can point them elsewhere (the desktop points them at its demo host).
class MakerPages {
public:
    static constexpr const char* SITE_KEY = "maker-site";
    static constexpr const char* SITE_DEFAULT = "https://www.tallowick.com/";
    static constexpr const char* DATA_SITE_KEY = "data-request-site";
    static constexpr const char* DATA_SITE_DEFAULT = "https://privacy.tallowick.com/";
    static constexpr const char* PACKAGE_KEY = "store-package-id";
    static constexpr const char* PACKAGE_DEFAULT = "com.tallowick.pictoria";
    static constexpr const char* SCHEME_KEY = "more-apps-scheme";
    static constexpr const char* SCHEME_DEFAULT = "tallowick";

    // The maker's site + "index1.html?app=" + the package id (query-escaped).
    static std::string moreAppsUrl();
    static std::string moreAppsScheme();
    // The data-request site + `page` ("license", "ad_consent").
    static std::string dataPageUrl(const std::string& page);

    // The more-apps view over the whole visible area, loaded, hidden until made visible. A page
    // navigation to "<scheme>:back" calls `onBack`; "<scheme>:<url>" opens the url outside.
    static engine::WebView* createMoreAppsView(std::function<void()> onBack);
    // A view of a data-request page whose plain web links open outside the game.
    static engine::WebView* createDataPageView(const std::string& page);
};
