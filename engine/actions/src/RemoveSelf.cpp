/*
 * Removes the target from its parent when executed, passing on the cleanup flag chosen at
 * creation.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/nodes/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf(cleanup);
    action->autorelease();
    return action;
}

RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }

void RemoveSelf::execute() { _target->removeFromParent(_cleanup); }

}  // namespace engine
