#pragma once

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
};

}  // namespace engine
