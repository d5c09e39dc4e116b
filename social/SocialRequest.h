#pragma once

#include <functional>
#include <string>

#include "engine/network/HttpRequest.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

// A GET request of the social layer on the shared HTTP client, with the layer's time-outs
// (300 s to connect, 600 s to read) set again before it is sent; `tag` travels with it.
void sendSocialRequest(const std::string& url, const std::string& tag,
                       std::function<void(engine::HttpClient*, const engine::HttpResponse&)> done);
// The same for a request whose bounds are set.
void sendSocialRequest(engine::HttpRequest request);
