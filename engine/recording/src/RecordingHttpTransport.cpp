/*
 * Answers each request on the calling thread, before start() returns, from the map that respond()
 * fills. One mutex guards that map and the list of requests seen.
 */
#include "engine/recording/RecordingHttpTransport.h"

#include <utility>

namespace engine {

void RecordingHttpTransport::respond(const std::string& url, HttpResponse response) {
    std::lock_guard<std::mutex> lock(_mutex);
    _canned[url] = std::move(response);
}

void RecordingHttpTransport::respond(const std::string& url, long status, const std::string& body,
                                     const std::string& headers) {
    HttpResponse response;
    response.succeeded = true;
    response.statusCode = status;
    response.body = body;
    // With no headers given, a bare status line and a blank line stand in for them.
    response.headers = headers.empty() ? "HTTP/1.1 " + std::to_string(status) + "\r\n\r\n" : headers;
    // The mutex is left to the other overload: it is not recursive, so locking it here too would
    // deadlock.
    respond(url, std::move(response));
}

void RecordingHttpTransport::start(const Transfer& transfer, std::function<void(HttpResponse)> done) {
    HttpResponse response;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _requests.push_back(transfer);
        if (_log != nullptr) _log->add({"http", {{"url", transfer.url}, {"tag", transfer.tag}}});
        if (auto found = _canned.find(transfer.url); found != _canned.end()) {
            response = found->second;
        } else {
            response.error = "no canned response";
        }
    }
    // A body of exactly maxBodyBytes still passes. A longer one loses its status and headers as
    // well.
    if (response.body.size() > transfer.maxBodyBytes) {
        response = HttpResponse();
        response.error = "response body too large";
    }
    response.url = transfer.url;
    response.tag = transfer.tag;
    // Runs with the mutex released, so the callback may call start() or respond() again.
    done(std::move(response));
}

std::vector<HttpTransport::Transfer> RecordingHttpTransport::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

}  // namespace engine
