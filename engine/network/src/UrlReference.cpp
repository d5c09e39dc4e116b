#include "engine/network/UrlReference.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

}  // namespace

std::optional<std::string> UrlReference::resolve(const std::string& base, const std::string& reference) {
    std::unique_ptr<CURLU, UrlFree> url(curl_url());
    if (!url) return std::nullopt;
    // Setting a relative reference on a handle that holds a URL resolves it against that one;
    // an absolute reference needs no base, so a base that cannot be read only fails the rest.
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0);
    if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK) return std::nullopt;
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    std::string resolved(text);
    curl_free(text);
    return resolved;
}

}  // namespace engine
