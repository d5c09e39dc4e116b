#pragma once

#include <optional>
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

    // Where a redirect points: the value of the first "Location" header line, blanks around
    // it removed. Only a line that starts with the name counts, so "Content-Location:" is not
    // taken for it; the name in any case (HTTP/2 sends it in lower case).
    std::optional<std::string> location() const;
};

}  // namespace engine
