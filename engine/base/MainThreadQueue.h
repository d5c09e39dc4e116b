#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work that other threads hand to the main thread. Any thread may post; the Director runs
// what was posted at the start of the next frame, in posting order.
class MainThreadQueue {
public:
    void post(std::function<void()> work);
    // Runs everything posted before this call; work posted meanwhile waits for the next one.
    void runPending();
    bool hasPending() const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace engine
