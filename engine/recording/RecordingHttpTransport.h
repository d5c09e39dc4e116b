#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/network/HttpTransport.h"
#include "engine/recording/RecordingLog.h"

namespace engine {

// An HTTP transport without a network: records every request and answers from a table of
// canned responses by URL; a URL without one fails as an unreachable host would, and a body
// past the transfer's bound fails as it does over the network.
class RecordingHttpTransport : public HttpTransport {
public:
    explicit RecordingHttpTransport(RecordingLog* log = nullptr) : _log(log) {}

    // The response given for `url` from now on (its url and tag are filled in per request).
    void respond(const std::string& url, HttpResponse response);
    // Convenience: a response with this status, headers and body.
    void respond(const std::string& url, long status, const std::string& body, const std::string& headers = "");

    void start(const Transfer& transfer, std::function<void(HttpResponse)> done) override;

    std::vector<Transfer> requests() const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, HttpResponse> _canned;
    std::vector<Transfer> _requests;
    RecordingLog* _log;
};

}  // namespace engine
