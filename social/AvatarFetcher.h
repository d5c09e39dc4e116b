#pragma once

#include <functional>
#include <string>

namespace engine {
struct HttpResponse;
}

// Fetches pictures over HTTP into files of the avatar folder. Redirects (301, 302, 303, 307,
// 308) are followed for at most kMaxRedirects hops, whatever the case of the header's name,
// a relative "Location" read against the address that answered. Only the picture of a 2xx
// answer is saved (as JPEG, without alpha); `onSaved` runs after each save. Anything else is
// dropped silently.
class AvatarFetcher {
public:
    static constexpr int kMaxRedirects = 10;

    explicit AvatarFetcher(std::function<void()> onSaved) : _onSaved(std::move(onSaved)) {}

    // Starts fetching `url` into `path`; returns at once.
    void fetch(const std::string& path, const std::string& url);
    // One answer for the file `response.tag`, after `redirects` hops.
    void onAnswer(const engine::HttpResponse& response, int redirects);

private:
    void fetch(const std::string& path, const std::string& url, int redirects);

    std::function<void()> _onSaved;
};
