/*
 * Sends requests through a transport and brings each completion back through the poster, which for
 * the default client is the Director's main-thread queue. A posted task can outlive the client, so
 * it shares ownership of the pending count and the alive flag.
 */
#include "engine/network/HttpClient.h"

#include <utility>

#include "engine/network/src/CurlHttpTransport.h"
#include "engine/nodes/Director.h"

namespace engine {

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport, MainThreadPoster poster)
    : _transport(std::move(transport)), _poster(std::move(poster)) {}

namespace {
std::unique_ptr<HttpClient>& instance() {
    static std::unique_ptr<HttpClient> client;
    return client;
}
}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!instance()) {
        instance() = std::make_unique<HttpClient>(std::make_unique<CurlHttpTransport>(), [](std::function<void()> task) {
            Director::getInstance()->getMainThreadQueue()->post(std::move(task));
        });
    }
    return instance().get();
}

void HttpClient::setInstance(std::unique_ptr<HttpClient> client) { instance() = std::move(client); }

// The flag falls first, so that tasks run from now on skip their callback.
HttpClient::~HttpClient() {
    *_alive = false;
    // The transport's destructor ends its worker; completions it still posts are dropped.
    _transport.reset();
}

void HttpClient::send(HttpRequest request) {
    HttpTransport::Transfer transfer{request.url,        request.tag, _connectTimeout, _readTimeout,
                                     request.maxBodyBytes, request.totalTimeoutSeconds};
    // Counted before the start, as the completion may come before start() returns.
    _pending->fetch_add(1);
    auto shared = std::make_shared<HttpRequest>(std::move(request));
    _transport->start(transfer, [this, shared, poster = _poster, pending = _pending, alive = _alive](HttpResponse response) {
        poster([this, shared, pending, alive, response = std::move(response)] {
            // Lowered before the callback, which therefore no longer sees its own request as
            // pending.
            pending->fetch_sub(1);
            if (*alive && shared->onComplete) shared->onComplete(this, response);
        });
    });
}

}  // namespace engine
