/*
 * Makes a scene as large as the Director's visible size when it is created.
 */
#include "engine/nodes/Scene.h"

#include "engine/base/Create.h"
#include "engine/nodes/Director.h"

namespace engine {

Scene* Scene::create() { return Creator::create<Scene>(); }

bool Scene::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
