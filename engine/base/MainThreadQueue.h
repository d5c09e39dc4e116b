#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work that other threads hand to the main thread. Any thread may post; the Director runs
// what was posted at the start of the next frame, in posting order. What arrives this way (a
// picture, a page, a reply) counts as a change to the screen.
class MainThreadQueue {
public:
    void post(std::function<void()> work);
    // Called on the posting thread after each post, so a frame loop asleep while its scene is
    // still wakes up for the work; null for none.
    void setWaker(std::function<void()> waker);
    // Runs everything posted before this call; work posted meanwhile waits for the next one.
    void runPending();
    bool hasPending() const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::function<void()> _waker;
};

}  // namespace engine
