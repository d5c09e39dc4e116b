/*
 * Moves the incoming scene from one visible width right of its place to 0 as progress goes from 0
 * to 1; with a width of 800, halfway is x = 400.
 */
#include "engine/nodes/TransitionSlideInR.h"

#include "engine/nodes/Director.h"

namespace engine {

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene) {
    auto* transition = new TransitionSlideInR;
    if (!transition->initWithDuration(duration, scene)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

void TransitionSlideInR::place(float progress) {
    float width = Director::getInstance()->getVisibleSize().width;
    getInScene()->setPosition(progress >= 1 ? 0 : width * (1 - progress), 0);
}

}  // namespace engine
