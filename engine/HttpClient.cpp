/*
 * Hands requests to a transport and sends each response through the poster, which runs the job
 * that calls the request's onComplete.
 */
#include "engine/HttpClient.h"

#include <utility>

namespace engine {

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport, MainThreadPoster poster)
    : _transport(std::move(transport)), _poster(std::move(poster)) {}

HttpClient::~HttpClient() {
    *_alive = false;
    // The transport's destructor ends its worker; completions it still posts are dropped.
    _transport.reset();
}

void HttpClient::send(HttpRequest request) {
    HttpTransport::Transfer transfer{request.url, request.tag, _connectTimeout, _readTimeout};
    _pending->fetch_add(1);
    auto shared = std::make_shared<HttpRequest>(std::move(request));
    _transport->start(transfer, [this, shared, poster = _poster, pending = _pending, alive = _alive](HttpResponse response) {
        poster([this, shared, pending, alive, response = std::move(response)] {
            // The counter and the alive flag are captured separately from the client, so this job
            // can still use them after the client is destroyed; onComplete is then skipped.
            pending->fetch_sub(1);
            if (*alive && shared->onComplete) shared->onComplete(this, response);
        });
    });
}

}  // namespace engine
