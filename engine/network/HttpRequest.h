#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/network/HttpResponse.h"

namespace engine {

class HttpClient;

// A GET request. The tag travels with it to the response; the completion runs on the main
// thread once the transfer ends, successful or not.
struct HttpRequest {
    std::string url;
    std::string tag;
    std::function<void(HttpClient*, const HttpResponse&)> onComplete;
    // A body larger than this fails the transfer: at once when its Content-Length says so,
    // else as soon as that much has arrived.
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
    // The whole transfer fails after this long, however steadily bytes trickle in (0: no
    // bound but the client's time-outs).
    int totalTimeoutSeconds = 0;

    static constexpr size_t kDefaultMaxBodyBytes = size_t{64} << 20;
};

}  // namespace engine
