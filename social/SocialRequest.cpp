/*
 * Both forms end in one send: the first wraps its arguments in an HttpRequest and hands it to the
 * second, so the time-outs are applied in one place.
 */
#include "social/SocialRequest.h"

#include "engine/network/HttpClient.h"

namespace {

const int kConnectTimeoutSeconds = 300;
const int kReadTimeoutSeconds = 600;

}  // namespace

void sendSocialRequest(const std::string& url, const std::string& tag,
                       std::function<void(engine::HttpClient*, const engine::HttpResponse&)> done) {
    sendSocialRequest(engine::HttpRequest{url, tag, std::move(done)});
}

void sendSocialRequest(engine::HttpRequest request) {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    // These limits are set on the client, not on the request, so they must precede the send.
    client->setTimeoutForConnect(kConnectTimeoutSeconds);
    client->setTimeoutForRead(kReadTimeoutSeconds);
    client->send(std::move(request));
}
