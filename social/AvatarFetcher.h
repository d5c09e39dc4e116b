#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "social/AvatarFiles.h"

namespace engine {
struct HttpResponse;
}

// Fetches pictures over HTTP into files of the avatar folder. Redirects (301, 302, 303, 307,
// 308) are followed for at most kMaxRedirects hops, whatever the case of the header's name,
// a relative "Location" read against the address that answered. Only the picture of a 2xx
// answer is saved (as JPEG, without alpha); `onSaved` runs after each save. Anything else is
// dropped silently.
//
// What a friends list of any length can cost is bounded: at most kMaxInFlight transfers run
// at once (the rest wait their turn, each path once), a body may hold no more than the largest
// picture kept (kMaxSide pixels a side) could need, refused by its Content-Length before it
// arrives and by its header's dimensions before it is decoded, and a transfer ends after
// kTotalTimeoutSeconds however slowly its bytes trickle in. A picture that arrived is decoded
// and saved off the main thread, one at a time (each save waits for the disk, which a frame
// must not), and keeps its transfer's place until then. So at most kMaxInFlight ×
// kMaxBodyBytes of pictures are ever in memory.
class AvatarFetcher {
public:
    static constexpr int kMaxRedirects = 10;
    static constexpr int kMaxInFlight = 4;
    static constexpr int kMaxSide = AvatarFiles::kMaxSide;
    static constexpr size_t kMaxBodyBytes = AvatarFiles::kMaxBodyBytes;
    static constexpr int kTotalTimeoutSeconds = 30;

    explicit AvatarFetcher(std::function<void()> onSaved) : _onSaved(std::move(onSaved)) {}

    // Fetches `url` into `path` once a transfer is free; returns at once. A path already
    // waiting or on its way is not asked for twice.
    void fetch(const std::string& path, const std::string& url);
    // One answer for the file `response.tag`, after `redirects` hops.
    void onAnswer(const engine::HttpResponse& response, int redirects);

private:
    void send(const std::string& path, const std::string& url, int redirects);
    // Starts saving the first picture that arrived, on a thread of its own.
    void saveNext();
    // Once the save is done, frees its transfer's place and starts the next.
    void awaitSave();
    // The picture `body`, saved at `path`; false when it is none or too large. Any thread.
    static bool save(const std::string& path, const std::string& body);
    void finish(const std::string& path);
    void startWaiting();

    std::function<void()> _onSaved;
    std::set<std::string> _running;  // paths
    std::deque<std::pair<std::string, std::string>> _waiting;  // path, url
    std::set<std::string> _waitingPaths;
    std::deque<std::pair<std::string, std::string>> _arrived;  // path, body
    std::future<bool> _saving;
    std::string _savingPath;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // for the frames and answers asked for
};
