#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/recording/RecordingHttpTransport.h"

namespace testsupport {

// While it lives, the game's HTTP requests are answered from a table instead of the network,
// their completions running in the Director's next frame.
class CannedHttp {
public:
    CannedHttp() {
        auto transport = std::make_unique<engine::RecordingHttpTransport>();
        _transport = transport.get();
        engine::HttpClient::setInstance(std::make_unique<engine::HttpClient>(
            std::move(transport), [](std::function<void()> work) {
                engine::Director::getInstance()->getMainThreadQueue()->post(std::move(work));
            }));
    }
    ~CannedHttp() { engine::HttpClient::setInstance(nullptr); }
    CannedHttp(const CannedHttp&) = delete;
    CannedHttp& operator=(const CannedHttp&) = delete;

    // A page (or any body) answered with status 200.
    void serve(const std::string& url, const std::string& body) { _transport->respond(url, 200, body); }
    engine::RecordingHttpTransport& transport() { return *_transport; }

private:
    engine::RecordingHttpTransport* _transport;
};

}  // namespace testsupport
