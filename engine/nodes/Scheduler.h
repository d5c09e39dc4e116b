#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Timers on virtual time. A timer belongs to a node (it runs only while the node is running
// and is dropped with it) or to nobody (target null: it always runs). Timers added during an
// update start counting with the next one. Main thread only.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int REPEAT_FOREVER = ~0u;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // repeat + 1 calls (or forever): the first `delay` seconds from now (`interval` when delay
    // is 0), then every `interval`; each call gets the seconds since the previous one.
    // The same (target, key) replaces an earlier timer.
    void schedule(Callback callback, Node* target, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key, Node* target);
    bool isScheduled(const std::string& key, Node* target) const;
    void unscheduleAllForTarget(Node* target);
    // Calls target->update(dt) every frame while the target runs.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    void unscheduleAll();
    // Runs `action` once, `delay` seconds from now, on a timer of nobody: it happens whatever
    // node or scene has gone by then.
    void runOnceAfter(float delay, std::function<void()> action);
    // Seconds until a timer or a per-frame update has work: 0 while a running target has a
    // per-frame update or timer, infinity when nothing is scheduled.
    double secondsUntilDue() const;

    // Advances every timer by dt seconds: first the per-frame updates, then the timers, each
    // in the order they were scheduled.
    void update(float dt);

private:
    struct Timer;
    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<Node*> _updateTargets;
    bool _updating = false;
    uint64_t _updateSerial = 0;  // counts updates; timers scheduled during one skip it
    uint64_t _onceSerial = 0;    // keys the runOnceAfter timers apart
};

}  // namespace engine
