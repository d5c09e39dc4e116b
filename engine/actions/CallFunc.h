/*
 * Wraps a function as a zero-duration action: ActionInstant decides when it is due, and execute()
 * is the hook it offers for the work.
 */
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function once, when reached.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;

protected:
    void execute() override;

private:
    explicit CallFunc(std::function<void()> function) : _function(std::move(function)) {}

    std::function<void()> _function;
};

}  // namespace engine
