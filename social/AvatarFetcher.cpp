#include "social/AvatarFetcher.h"

#include <strings.h>

#include <optional>

#include "engine/HttpResponse.h"
#include "engine/Image.h"
#include "engine/UrlReference.h"
#include "social/AvatarFiles.h"
#include "social/SocialRequest.h"
#include "social/SyncHelper.h"

namespace {

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The value of the first "Location" header line, blanks around it removed. Only a line that
// starts with the name counts, so "Content-Location:" is not taken for it; HTTP/2 sends
// names in lower case.
std::optional<std::string> locationHeader(const std::string& headers) {
    static const std::string name = "location:";
    for (size_t start = 0; start < headers.size();) {
        size_t end = headers.find('\n', start);
        if (end == std::string::npos) end = headers.size();
        if (end - start >= name.size() && strncasecmp(headers.c_str() + start, name.c_str(), name.size()) == 0) {
            const std::string value = headers.substr(start + name.size(), end - start - name.size());
            const char* blanks = " \t\r";
            const size_t first = value.find_first_not_of(blanks);
            if (first == std::string::npos) return std::nullopt;
            return value.substr(first, value.find_last_not_of(blanks) - first + 1);
        }
        start = end + 1;
    }
    return std::nullopt;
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
        auto location = locationHeader(response.headers);
        if (!location) return;
        auto next = engine::UrlReference::resolve(response.url, *location);
        if (next) fetch(response.tag, *next, redirects + 1);
        return;
    }
    if (response.statusCode < 200 || response.statusCode > 299) return;
    auto image = engine::Image::decode(reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size());
    if (!image) return;
    AvatarFiles::ensureFolder();
    if (image->saveJpeg(response.tag) && onSaved_) onSaved_();
}
