#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/network/HttpTransport.h"

namespace engine {

// HTTP over libcurl on one worker thread that runs every transfer at once (curl multi).
// Only http and https; redirects are not followed; a body is capped at the transfer's bound.
class CurlHttpTransport : public HttpTransport {
public:
    struct Job;  // one transfer in flight

    CurlHttpTransport();
    ~CurlHttpTransport() override;  // aborts transfers still running; their `done` is not called

    void start(const Transfer& transfer, std::function<void(HttpResponse)> done) override;

private:
    void run();

    std::mutex _mutex;
    std::deque<std::unique_ptr<Job>> _incoming;
    bool _stopping = false;
    void* _multi = nullptr;
    std::thread _worker;
};

}  // namespace engine
