/*
 * Runs per-frame node updates and keyed timers on virtual time, which moves on only through
 * update(). Each pass serves the update targets first and the timers after them, and the callbacks
 * may change both lists meanwhile: targets are nulled in place and swept at the end, timers are
 * walked in a snapshot and skipped once they are not alive. Target and key together identify a
 * timer, so scheduling the same pair again replaces it.
 */
#include "engine/nodes/Scheduler.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/nodes/Node.h"

namespace engine {

namespace {
// Virtual time is summed from float frame times; this keeps a 0.45 s timer on the 27th frame
// at 60 Hz instead of the 28th.
constexpr double kEpsilon = 1e-5;
}  // namespace

struct Scheduler::Timer {
    Callback callback;
    Node* target;
    std::string key;
    double interval;
    // Counted, like elapsed and lastFire, on the timer's own clock, which starts at 0 and stands
    // still while its target is not running.
    double nextFire;
    double elapsed = 0;
    double lastFire = 0;
    unsigned int remaining;  // calls left after the next one, or REPEAT_FOREVER
    bool alive = true;
    // The pass in which the timer was made, or 0 outside one. Its first pass is the next one, so
    // it is not charged for a frame that began before it.
    uint64_t scheduledInUpdate;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, Node* target, float interval, unsigned int repeat,
                         float delay, const std::string& key) {
    unschedule(key, target);
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    // Without a delay the first call comes after one full interval; an interval of 0 makes it due
    // at once.
    timer->nextFire = delay > 0 ? delay : timer->interval;
    timer->remaining = repeat;
    timer->scheduledInUpdate = _updating ? _updateSerial : 0;
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    for (auto it = _timers.begin(); it != _timers.end(); ++it) {
        if ((*it)->target == target && (*it)->key == key) {
            // Destroyed after the erase: the callback may own nodes whose destructors
            // unschedule timers of their own.
            std::shared_ptr<Timer> removed = *it;
            removed->alive = false;
            _timers.erase(it);
            return;
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, Node* target) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](const auto& t) { return t->target == target && t->key == key; });
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    // Holds the dropped timers until the return, so callbacks are destroyed, and may unschedule
    // more, only when _timers is already in its final state.
    std::vector<std::shared_ptr<Timer>> removed;
    std::vector<std::shared_ptr<Timer>> kept;
    for (auto& timer : _timers) {
        if (timer->target == target) {
            timer->alive = false;
            removed.push_back(timer);
        } else {
            kept.push_back(timer);
        }
    }
    _timers.swap(kept);
    unscheduleUpdate(target);
}

void Scheduler::scheduleUpdate(Node* target) {
    if (std::find(_updateTargets.begin(), _updateTargets.end(), target) == _updateTargets.end())
        _updateTargets.push_back(target);
}

void Scheduler::unscheduleUpdate(Node* target) {
    std::replace(_updateTargets.begin(), _updateTargets.end(), target, static_cast<Node*>(nullptr));
    // During an update the nulls stay, and update() sweeps them when its outermost call ends.
    if (!_updating) _updateTargets.erase(std::remove(_updateTargets.begin(), _updateTargets.end(), nullptr),
                                         _updateTargets.end());
}

void Scheduler::unscheduleAll() {
    std::vector<std::shared_ptr<Timer>> removed;
    removed.swap(_timers);
    for (auto& timer : removed) timer->alive = false;
    std::fill(_updateTargets.begin(), _updateTargets.end(), nullptr);
    if (!_updating) _updateTargets.clear();
}

// Gives 0 when a running node wants every frame and infinity when nothing is waiting. A timer due
// at 0.45 with 0.2 elapsed gives 0.25.
double Scheduler::secondsUntilDue() const {
    for (const Node* target : _updateTargets)
        if (target && target->isRunning()) return 0;
    double due = std::numeric_limits<double>::infinity();
    for (const auto& timer : _timers) {
        if (!timer->alive || (timer->target && !timer->target->isRunning())) continue;
        due = std::min(due, std::max(0.0, timer->nextFire - timer->elapsed));
        if (due <= 0) return 0;
    }
    return due;
}

void Scheduler::update(float dt) {
    // An update called from a callback leaves the sweep and the flag to the outer one, whose loop
    // still relies on both.
    bool outer = !_updating;
    _updating = true;
    if (outer) ++_updateSerial;

    // Targets unscheduled during this loop are nulled in place, so the index stays valid.
    size_t updateCount = _updateTargets.size();
    // The count was taken beforehand, so targets added by these calls wait for the next pass.
    for (size_t i = 0; i < updateCount && i < _updateTargets.size(); ++i) {
        Node* target = _updateTargets[i];
        if (!target || !target->isRunning()) continue;
        // Held over the call, since update() may drop the last other reference to the node.
        target->retain();
        target->update(dt);
        target->release();
    }

    std::vector<std::shared_ptr<Timer>> snapshot = _timers;
    for (auto& timer : snapshot) {
        if (!timer->alive) continue;
        if (timer->scheduledInUpdate == _updateSerial) continue;
        if (timer->target && !timer->target->isRunning()) continue;
        timer->elapsed += dt;
        // A long frame catches up: with an interval of 0.1 and a dt of 0.35 this fires for 0.1,
        // 0.2 and 0.3 and leaves 0.4 as the next. The alive test stops it when the callback
        // unschedules its own timer.
        while (timer->alive && timer->elapsed + kEpsilon >= timer->nextFire) {
            // Periodic timers count from the planned moment, so lateness does not add up;
            // per-frame ones report the time really passed.
            double firedAt = timer->interval > 0 ? timer->nextFire : timer->elapsed;
            float sinceLast = static_cast<float>(firedAt - timer->lastFire);
            timer->lastFire = firedAt;
            timer->nextFire += timer->interval;
            bool last = timer->remaining == 0;
            if (!last && timer->remaining != REPEAT_FOREVER) --timer->remaining;
            if (last) {
                // Gone before the call, so the callback may schedule the same key again.
                timer->alive = false;
                // The search always finds it, as whatever takes a timer out of _timers also clears
                // alive.
                _timers.erase(std::find(_timers.begin(), _timers.end(), timer));  // the snapshot keeps it
            }
            Node* target = timer->target;
            Callback callback = last ? std::move(timer->callback) : timer->callback;
            if (target) target->retain();
            callback(sinceLast);
            if (target) target->release();
            // A per-frame timer fires at most once a frame.
            if (timer->interval <= 0) break;
        }
    }

    if (outer) {
        _updating = false;
        _updateTargets.erase(std::remove(_updateTargets.begin(), _updateTargets.end(), nullptr),
                             _updateTargets.end());
    }
}

void Scheduler::runOnceAfter(float delay, std::function<void()> action) {
    // The serial number keeps keys apart; with a shared null target, equal keys would replace one
    // another. A repeat of 0 makes the first call the last.
    schedule([action = std::move(action)](float) { action(); }, nullptr, 0, 0, delay,
             "run-once-" + std::to_string(++_onceSerial));
}

}  // namespace engine
