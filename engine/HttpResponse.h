#pragma once

#include <string>

namespace engine {

// The outcome of one HTTP transfer. `succeeded` means a response arrived at all, whatever its
// status; redirects are reported as they are (status 302 and the raw headers), never followed.
struct HttpResponse {
    std::string url;
    std::string tag;        // the request's tag, unchanged
    bool succeeded = false;
    long statusCode = 0;    // 0 when no response arrived
    std::string headers;    // raw header text as received, lines ending in CR LF
    std::string body;       // raw bytes
    std::string error;      // why it failed, for logs and tests
};

}  // namespace engine
