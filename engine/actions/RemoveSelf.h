#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent, by default with cleanup.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override;

protected:
    void execute() override;

private:
    explicit RemoveSelf(bool cleanup) : _cleanup(cleanup) {}

    bool _cleanup;
};

}  // namespace engine
