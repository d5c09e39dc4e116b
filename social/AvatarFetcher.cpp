#include "social/AvatarFetcher.h"

#include <optional>

#include "engine/network/HttpResponse.h"
#include "engine/media/Image.h"
#include "engine/network/UrlReference.h"
#include "social/AvatarFiles.h"
#include "social/SocialRequest.h"
#include "social/SyncHelper.h"

namespace {

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

void AvatarFetcher::fetch(const std::string& path, const std::string& url) { fetch(path, url, 0); }

void AvatarFetcher::fetch(const std::string& path, const std::string& url, int redirects) {
    // Through the store, which outlives any one answer.
    sendSocialRequest(url, path, [redirects](engine::HttpClient* client, const engine::HttpResponse& response) {
        sharedSyncHelper()->onImageDownloadCompleted(client, response, redirects);
    });
}

void AvatarFetcher::onAnswer(const engine::HttpResponse& response, int redirects) {
    if (!response.succeeded) return;
    if (isRedirect(response.statusCode)) {
        if (redirects >= kMaxRedirects) return;
        auto location = response.location();
        if (!location) return;
        auto next = engine::UrlReference::resolve(response.url, *location);
        if (next) fetch(response.tag, *next, redirects + 1);
        return;
    }
    if (response.statusCode < 200 || response.statusCode > 299) return;
    auto image = engine::Image::decode(reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size());
    if (!image) return;
    AvatarFiles::ensureFolder();
    if (image->saveJpeg(response.tag) && _onSaved) _onSaved();
}
