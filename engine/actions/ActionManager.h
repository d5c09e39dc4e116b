#pragma once

#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node. An action advances only while its target is running; a
// target's actions go away when it is cleaned up or destroyed, so no action ever touches a
// node that is gone. Actions added during an update start with the next one.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on the target now (its start values are read now).
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Whether the next update would step any action (one whose target is running).
    bool hasRunningActions() const;

    void update(float dt);

private:
    struct Entry;
    void removeEntry(size_t index);
    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace engine
