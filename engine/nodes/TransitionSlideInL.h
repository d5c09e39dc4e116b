#pragma once

#include "engine/nodes/TransitionScene.h"

namespace engine {

// The incoming scene slides in from the left edge over the running one, at constant speed.
class TransitionSlideInL : public TransitionScene {
public:
    static TransitionSlideInL* create(float duration, Scene* scene);

protected:
    void place(float progress) override;
};

}  // namespace engine
