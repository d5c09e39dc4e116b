/*
 * Keeps a list of actions with their targets and steps those whose target is running. addAction()
 * starts an action at once, update() steps it and takes it out when it is done, and all removals
 * go through removeEntry(), which marks the entry dead before stopping the action. That mark lets
 * update() walk a copy of the list while callbacks add and remove entries.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Shared by the list and the snapshot in update(), so the alive flag can still be read after a
// removal in the same frame. The target is a plain pointer and does not keep the node alive.
struct ActionManager::Entry {
    RefPtr<Action> action;
    Node* target;
    bool alive = true;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    auto entry = std::make_shared<Entry>();
    entry->action = action;
    entry->target = target;
    // Listed before it starts, so code run by the start can already find or remove it.
    _entries.push_back(entry);
    action->startWithTarget(target);
}

void ActionManager::removeEntry(size_t index) {
    // This copy keeps the entry, and with it the action, alive through stop() after the erase.
    std::shared_ptr<Entry> entry = _entries[index];
    entry->alive = false;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    entry->action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i]->action == action) return removeEntry(i);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i]->target == target && _entries[i]->action->getTag() == tag) return removeEntry(i);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    // Goes backwards so an erase does not shift entries still to be visited. The index is checked
    // again in case stop() removes further entries.
    for (size_t i = _entries.size(); i-- > 0;)
        if (i < _entries.size() && _entries[i]->target == target) removeEntry(i);
}

void ActionManager::removeAllActions() {
    while (!_entries.empty()) removeEntry(_entries.size() - 1);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& entry : _entries)
        if (entry->target == target && entry->action->getTag() == tag) return entry->action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e->target == target; }));
}

bool ActionManager::hasRunningActions() const {
    // Actions on nodes that are not running do not count, which matches what update() skips.
    return std::any_of(_entries.begin(), _entries.end(), [](const auto& e) { return e->target->isRunning(); });
}

void ActionManager::update(float dt) {
    // Entries added by the steps below are not in the snapshot: they start next frame.
    std::vector<std::shared_ptr<Entry>> snapshot = _entries;
    for (auto& entry : snapshot) {
        // Must come before the target is read: an entry removed by an earlier step may point to a
        // node that no longer exists.
        if (!entry->alive) continue;
        Node* target = entry->target;
        if (!target->isRunning()) continue;
        // Held for the step: a callback inside it may remove and release the node.
        RefPtr<Node> holdTarget(target);
        RefPtr<Action> holdAction = entry->action;
        holdAction->step(dt);
        if (entry->alive && holdAction->isDone()) {
            // Looked up again because the step may have changed the list and moved the entry.
            auto it = std::find(_entries.begin(), _entries.end(), entry);
            if (it != _entries.end()) removeEntry(static_cast<size_t>(it - _entries.begin()));
        }
    }
}

}  // namespace engine
