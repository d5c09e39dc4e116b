/*
 * Calls a stored function when executed; an empty one is skipped, and clone() hands the function
 * to a new action.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

CallFunc* CallFunc::clone() const { return create(_function); }

void CallFunc::execute() {
    if (_function) _function();
}

}  // namespace engine
