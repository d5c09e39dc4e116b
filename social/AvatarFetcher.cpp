/*
 * Runs a small download pipeline for avatar pictures. fetch() queues a path, startWaiting() moves
 * it into _running and sends it, onAnswer() follows redirects or collects the body in _arrived,
 * and saveNext() hands one body at a time to a worker thread. awaitSave() polls that worker from
 * the main thread, and finish() frees the place so that the next waiting path can start. The
 * bookkeeping stays on the main thread; the worker gets only its own path and body.
 */
#include "social/AvatarFetcher.h"

#include <chrono>
#include <cstdint>
#include <utility>
#include <optional>

#include "engine/media/Image.h"
#include "engine/media/ImageSize.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/UrlReference.h"
#include "engine/nodes/Director.h"
#include "social/AvatarFiles.h"
#include "social/SocialRequest.h"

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
        // The path changes sets before it is sent, because onAnswer() ignores a tag that is not in
        // _running.
        _waitingPaths.erase(path);
        _running.insert(path);
        send(path, url, 0);
    }
}

void AvatarFetcher::send(const std::string& path, const std::string& url, int redirects) {
    // An answer that comes after this fetcher is gone (the store started afresh) has no one to
    // save it for.
    auto answered = [this, alive = std::weak_ptr<bool>(_alive), redirects](engine::HttpClient*,
                                                                            const engine::HttpResponse& response) {
        if (!alive.expired()) onAnswer(response, redirects);
    };
    // The path travels as the request's tag, which is how an answer finds its transfer again.
    engine::HttpRequest request{url, path, std::move(answered)};
    request.maxBodyBytes = kMaxBodyBytes;
    request.totalTimeoutSeconds = kTotalTimeoutSeconds;
    sendSocialRequest(std::move(request));
}

void AvatarFetcher::onAnswer(const engine::HttpResponse& response, int redirects) {
    // Only answers to the transfers it runs take a place in what waits to be saved.
    if (_running.count(response.tag) == 0) return;
    // Hops 0 to 9 may each lead to another request; a redirect answering hop 10 falls through and
    // is dropped by the status check below, as is one without a usable location.
    if (response.succeeded && isRedirect(response.statusCode) && redirects < kMaxRedirects) {
        const auto location = response.location();
        if (auto next = location ? engine::UrlReference::resolve(response.url, *location) : std::nullopt) {
            // The next hop keeps this transfer's place.
            send(response.tag, *next, redirects + 1);
            return;
        }
    }
    if (!response.succeeded || response.statusCode < 200 || response.statusCode > 299) return finish(response.tag);
    _arrived.emplace_back(response.tag, response.body);
    // _saving is valid from the start of a save until its result is taken, so it doubles as the
    // busy flag. While it is set, the body waits for awaitSave() to reach it.
    if (!_saving.valid()) saveNext();
}

void AvatarFetcher::saveNext() {
    if (_arrived.empty()) return;
    AvatarFiles::ensureFolder();
    auto [path, body] = std::move(_arrived.front());
    _arrived.pop_front();
    _savingPath = path;
    // save() is static and the lambda owns its strings, so the worker touches no member. The
    // future must be kept: one from std::async blocks in its destructor until the work is done.
    _saving = std::async(std::launch::async, [path = std::move(path), body = std::move(body)] { return save(path, body); });
    awaitSave();
}

void AvatarFetcher::awaitSave() {
    // Looked at once a frame, so the frame loop and the runner's settle see work pending.
    engine::Director::getInstance()->getMainThreadQueue()->post([this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired()) return;
        // A zero wait only asks for the state; an unfinished save posts this check again instead
        // of blocking the frame.
        if (_saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return awaitSave();
        // get() also makes _saving invalid, which has to happen before saveNext() assigns the next
        // one.
        const bool saved = _saving.get();
        finish(std::exchange(_savingPath, std::string()));
        saveNext();
        if (saved && _onSaved) _onSaved();
    });
}

void AvatarFetcher::finish(const std::string& path) {
    // Only a path that really held a place frees one, so a repeated call starts nothing.
    if (_running.erase(path) > 0) startWaiting();
}

bool AvatarFetcher::save(const std::string& path, const std::string& body) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    // The dimensions are read from the header first, so a picture 513 pixels wide is refused
    // without being decoded.
    const std::optional<engine::ImageSize> size = engine::ImageSize::read(bytes, body.size());
    if (!size || size->width > kMaxSide || size->height > kMaxSide) return false;
    auto image = engine::Image::decode(bytes, body.size());
    return image && image->saveJpeg(path);
}
