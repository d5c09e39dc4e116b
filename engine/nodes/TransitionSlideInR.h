#pragma once

#include "engine/nodes/TransitionScene.h"

namespace engine {

// The incoming scene slides in from the right edge over the running one, at constant speed.
class TransitionSlideInR : public TransitionScene {
public:
    static TransitionSlideInR* create(float duration, Scene* scene);

protected:
    void place(float progress) override;
};

}  // namespace engine
