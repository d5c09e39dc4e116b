#include "engine/nodes/TransitionScene.h"

#include "engine/actions/ActionTiming.h"
#include "engine/nodes/Director.h"

namespace engine {

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene || !Scene::init()) return false;
    _duration = duration < 0 ? 0 : duration;
    _inScene = scene;
    Scene* running = Director::getInstance()->getRunningScene();
    // A transition replacing a transition takes over the scene that one was bringing in.
    if (auto* transition = dynamic_cast<TransitionScene*>(running)) running = transition->getInScene();
    if (running != scene) _outScene = running;
    return true;
}

std::vector<Node*> TransitionScene::getDrawnScenes() const {
    std::vector<Node*> scenes;
    if (_outScene) scenes.push_back(_outScene.get());
    scenes.push_back(_inScene.get());
    return scenes;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setInputBlocked(true);
    if (_outScene) _outScene->onExitTransitionDidStart();
    place(0);
    if (!_inScene->isRunning()) _inScene->onEnter();
    _elapsed = 0;
    _finished = false;
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (_finished) return;
    _elapsed += dt;
    if (!ActionTiming::reached(_elapsed, _duration)) {
        place(static_cast<float>(_elapsed / _duration));
        return;
    }
    place(1);
    _finished = true;
    unscheduleUpdate();
    Director::getInstance()->replaceScene(_inScene.get());
}

void TransitionScene::onExit() {
    unscheduleUpdate();
    if (_outScene && _outScene->isRunning()) {
        _outScene->onExit();
        // Pushed with a transition, the covered scene stays for a later pop.
        if (!Director::getInstance()->isSceneInStack(_outScene.get())) _outScene->cleanup();
    }
    // Cut short by another scene change: the incoming scene never arrived, unless the next
    // transition took it over as its outgoing scene.
    Scene* running = Director::getInstance()->getRunningScene();
    auto* next = dynamic_cast<TransitionScene*>(running);
    bool inSceneKept = running == _inScene.get() || (next && next->getOutScene() == _inScene.get());
    if (!_finished && _inScene->isRunning() && !inSceneKept) {
        _inScene->onExit();
        if (!Director::getInstance()->isSceneInStack(_inScene.get())) _inScene->cleanup();
    }
    Director::getInstance()->getEventDispatcher()->setInputBlocked(false);
    Scene::onExit();
}

}  // namespace engine
