#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpTransport.h"

namespace engine {

// Sends GET requests in the background and runs each completion on the main thread.
// Several requests may be in flight; completions come in the order transfers end.
class HttpClient {
public:
    // Hands a closure to the main thread (run in a later frame).
    using MainThreadPoster = std::function<void(std::function<void()>)>;

    HttpClient(std::unique_ptr<HttpTransport> transport, MainThreadPoster poster);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Seconds to wait for the connection (default 30) and for data once connected (default
    // 60: a transfer that receives nothing for that long fails). They apply to later sends.
    // The process-wide client over libcurl, posting to the Director's main-thread queue.
    static HttpClient* getInstance();
    // Replaces what getInstance() gives (the headless runner and tests install one over a
    // RecordingHttpTransport); null brings back the libcurl one on the next getInstance().
    // Director::reset() drops queued completions, so a fresh start also resets the client.
    static void setInstance(std::unique_ptr<HttpClient> client);

    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    void setTimeoutForRead(int seconds) { _readTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    int getTimeoutForRead() const { return _readTimeout; }

    void send(HttpRequest request);

    // Requests sent whose completion has not run yet.
    int pendingCount() const { return _pending->load(); }

    HttpTransport& transport() { return *_transport; }

private:
    // Shared with closures still queued for the main thread after the client is gone.
    std::shared_ptr<std::atomic<int>> _pending = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::unique_ptr<HttpTransport> _transport;
    MainThreadPoster _poster;
    int _connectTimeout = 30;
    int _readTimeout = 60;
};

}  // namespace engine
