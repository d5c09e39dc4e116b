#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/network/HttpResponse.h"

namespace engine {

// Moves the bytes of HTTP requests. `start` returns at once; `done` may be called on any
// thread, exactly once per request.
class HttpTransport {
public:
    struct Transfer {
        std::string url;
        std::string tag;
        int connectTimeoutSeconds = 30;
        int readTimeoutSeconds = 60;
        size_t maxBodyBytes = size_t{64} << 20;
        int totalTimeoutSeconds = 0;  // none
    };
    virtual ~HttpTransport() = default;
    virtual void start(const Transfer& transfer, std::function<void(HttpResponse)> done) = 0;
};

}  // namespace engine
