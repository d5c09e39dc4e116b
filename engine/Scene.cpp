/*
 * Sizes the scene to the director's visible size once, when init() runs.
 */
#include "engine/Scene.h"

#include "engine/Create.h"
#include "engine/Director.h"

namespace engine {

Scene* Scene::create() { return Creator::create<Scene>(); }

bool Scene::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
