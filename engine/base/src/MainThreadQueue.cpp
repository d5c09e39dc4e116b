/*
 * Passes work between threads through a list guarded by one mutex; callbacks and work run with the
 * mutex released.
 */
#include "engine/base/MainThreadQueue.h"

#include "engine/base/RedrawFlag.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> work) {
    std::function<void()> waker;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _pending.push_back(std::move(work));
        // Copied under the lock but called after it, so a waker that uses this queue does not
        // deadlock.
        waker = _waker;
    }
    if (waker) waker();
}

void MainThreadQueue::setWaker(std::function<void()> waker) {
    std::lock_guard<std::mutex> lock(_mutex);
    _waker = std::move(waker);
}

void MainThreadQueue::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Taking the whole list lets running work post more without changing the batch being
        // iterated.
        batch.swap(_pending);
    }
    if (!batch.empty()) RedrawFlag::mark();
    for (auto& work : batch)
        if (work) work();
}

bool MainThreadQueue::hasPending() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return !_pending.empty();
}

void MainThreadQueue::clear() {
    // Declared before the lock, so the dropped work is destroyed after unlocking.
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(_mutex);
    dropped.swap(_pending);
}

}  // namespace engine
