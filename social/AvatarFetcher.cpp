#include "social/AvatarFetcher.h"

#include <cstdint>
#include <optional>

#include "engine/media/Image.h"
#include "engine/media/ImageSize.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/UrlReference.h"
#include "social/AvatarFiles.h"
#include "social/SocialRequest.h"
#include "social/SyncHelper.h"

namespace {

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

void AvatarFetcher::fetch(const std::string& path, const std::string& url) {
    if (_running.count(path) > 0 || _waitingPaths.count(path) > 0) return;
    _waiting.emplace_back(path, url);
    _waitingPaths.insert(path);
    startWaiting();
}

void AvatarFetcher::startWaiting() {
    while (_running.size() < static_cast<size_t>(kMaxInFlight) && !_waiting.empty()) {
        auto [path, url] = std::move(_waiting.front());
        _waiting.pop_front();
        _waitingPaths.erase(path);
        _running.insert(path);
        send(path, url, 0);
    }
}

void AvatarFetcher::send(const std::string& path, const std::string& url, int redirects) {
    engine::HttpRequest request{url, path, [redirects](engine::HttpClient* client, const engine::HttpResponse& response) {
                                    // Through the store, which outlives any one answer.
                                    sharedSyncHelper()->onImageDownloadCompleted(client, response, redirects);
                                }};
    request.maxBodyBytes = kMaxBodyBytes;
    request.totalTimeoutSeconds = kTotalTimeoutSeconds;
    sendSocialRequest(std::move(request));
}

void AvatarFetcher::onAnswer(const engine::HttpResponse& response, int redirects) {
    if (response.succeeded && isRedirect(response.statusCode) && redirects < kMaxRedirects) {
        const auto location = response.location();
        if (auto next = location ? engine::UrlReference::resolve(response.url, *location) : std::nullopt) {
            // The next hop keeps this transfer's place.
            send(response.tag, *next, redirects + 1);
            return;
        }
    }
    const bool saved = response.succeeded && response.statusCode >= 200 && response.statusCode <= 299 && save(response);
    if (_running.erase(response.tag) > 0) startWaiting();
    if (saved && _onSaved) _onSaved();
}

bool AvatarFetcher::save(const engine::HttpResponse& response) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(response.body.data());
    const std::optional<engine::ImageSize> size = engine::ImageSize::read(bytes, response.body.size());
    if (!size || size->width > kMaxSide || size->height > kMaxSide) return false;
    auto image = engine::Image::decode(bytes, response.body.size());
    if (!image) return false;
    AvatarFiles::ensureFolder();
    return image->saveJpeg(response.tag);
}
