/*
 * Runs the game loop and keeps the stack of scenes, whose top is the one to show. Each animating
 * round of mainLoop advances actions, the frame pump and timers, then carries out a requested
 * scene change and draws. Replacing, pushing or popping a scene normally just alters the stack and
 * sets a pending flag, so a scene that asks for the change is not exited in the middle of its own
 * call. Between frames, secondsUntilNextFrame tells how long the loop may rest and passStillTime
 * lets time pass without a frame.
 */
#include "engine/nodes/Director.h"

#include <algorithm>
#include <limits>

#include "engine/base/AffineTransform.h"
#include "engine/base/src/AutoreleasePool.h"
#include "engine/drawing/Renderer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TransitionScene.h"
#include "engine/pages/WebView.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

namespace {
constexpr Size kDefaultDesignSize(640, 1136);
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes still alive at exit unregister themselves from it.
    static Director* director = new Director;
    return director;
}

Director::Director() : _designSize(kDefaultDesignSize), _frameSize(kDefaultDesignSize) {}

void Director::mainLoop(float dt) {
    // Queued work runs even while the loop is stopped, and ahead of actions and timers, so its
    // changes show in the same frame.
    _mainThreadQueue.runPending();
    if (_animating) {
        _actionManager.update(dt);
        if (_framePump) _framePump(dt);
        _scheduler.update(dt);
        _totalTime += dt;
        ++_totalFrames;
        // After the updates and before the drawing, so a scene requested by an action or timer is
        // entered and drawn in this same frame.
        if (_sceneChangePending) switchScene();
        drawFrame();
    }
    AutoreleasePool::getInstance().clear();
}

double Director::secondsUntilNextFrame() const {
    if (_mainThreadQueue.hasPending()) return 0;
    // Stopped, only queued work runs.
    if (!_animating) return std::numeric_limits<double>::infinity();
    // Without a renderer drawFrame never clears the mark, so it counts just when there is one;
    // otherwise the answer would stay 0 and the loop would never rest.
    if ((_renderer && RedrawFlag::isMarked()) || _sceneChangePending || isTransitionRunning() ||
        _actionManager.hasRunningActions())
        return 0;
    // A pump without a due function is due at once. With the pump due in 0.5 s and a timer in 0.2
    // s, the result is 0.2.
    const double pumpDue = !_framePump ? std::numeric_limits<double>::infinity() : _framePumpDue ? _framePumpDue() : 0;
    return std::min(pumpDue, _scheduler.secondsUntilDue());
}

// Feeds the pump and timers in mainLoop's order, but advances no actions, counts no frame and
// switches no scene. A change requested here stays pending, which brings secondsUntilNextFrame to
// 0.
void Director::passStillTime(double seconds) {
    if (!_animating || seconds <= 0) return;
    if (_framePump) _framePump(static_cast<float>(seconds));
    _scheduler.update(static_cast<float>(seconds));
    _totalTime += seconds;
}

void Director::stopAnimation() { _animating = false; }
void Director::startAnimation() { _animating = true; }

void Director::drawFrame() {
    if (!_renderer || !RedrawFlag::isMarked()) return;
    _renderer->beginFrame();
    for (Node* root : getDrawRoots()) root->visit(*_renderer, AffineTransform::identity());
    drawWebViews(*_renderer);
    _renderer->endFrame();
    ++_drawnFrames;
    // After the drawing: labels make their pictures while they draw, which is no new change.
    RedrawFlag::clear();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (_runningScene || _sceneChangePending) return replaceScene(scene);
    _scenes.emplace_back(scene);
    switchScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (_scenes.empty()) return runWithScene(scene);
    // Replaces the top alone; _runningScene still holds the old scene until the switch. Of two
    // calls in one frame the last wins.
    _scenes.back() = scene;
    _sceneChangePending = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    _scenes.emplace_back(scene);
    _sceneChangePending = true;
}

void Director::popScene() {
    if (_scenes.size() < 2) return;
    _scenes.pop_back();
    _sceneChangePending = true;
}

bool Director::isSceneInStack(const Scene* scene) const {
    for (const auto& stacked : _scenes)
        if (stacked == scene) return true;
    return false;
}

Scene* Director::getRunningScene() const { return _runningScene.get(); }

bool Director::isTransitionRunning() const {
    return dynamic_cast<TransitionScene*>(_runningScene.get()) != nullptr;
}

void Director::switchScene() {
    // Cleared before the callbacks below, so a change they request stays pending for the next
    // frame.
    _sceneChangePending = false;
    RedrawFlag::mark();
    RefPtr<Scene> next = _scenes.back();
    RefPtr<Scene> previous = _runningScene;
    // A push and a pop within one frame end here, with the running scene untouched.
    if (next == previous) return;
    bool nextIsTransition = dynamic_cast<TransitionScene*>(next.get()) != nullptr;
    bool previousIsTransition = dynamic_cast<TransitionScene*>(previous.get()) != nullptr;

    _runningScene = next;
    // A transition keeps drawing the outgoing scene and exits it when it ends.
    if (previous && (!nextIsTransition || previousIsTransition)) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        // A covered scene keeps its actions and listeners for when it comes back.
        if (!isSceneInStack(previous.get())) previous->cleanup();
    }
    // The incoming scene of a finished transition is running already.
    if (!next->isRunning()) next->onEnter();
    // From scene A through transition T to B: the step to T does not exit A; the step to B exits
    // T, skips onEnter because B is running already, and makes this call.
    if (!nextIsTransition) next->onEnterTransitionDidFinish();
}

std::vector<Node*> Director::getDrawRoots() const {
    std::vector<Node*> roots;
    if (auto* transition = dynamic_cast<TransitionScene*>(_runningScene.get())) {
        for (Node* scene : transition->getDrawnScenes()) roots.push_back(scene);
    } else if (_runningScene) {
        roots.push_back(_runningScene.get());
    }
    if (_notificationNode) roots.push_back(_notificationNode.get());
    return roots;
}

void Director::setNotificationNode(Node* node) {
    if (_notificationNode == node) return;
    RedrawFlag::mark();
    // Keeps the old node alive through its exit and cleanup once the member has let go of it.
    RefPtr<Node> previous = _notificationNode;
    _notificationNode = node;
    if (previous && previous->isRunning()) {
        previous->onExit();
        previous->cleanup();
    }
    // The node is a draw root of its own, outside the scenes, so its enter and exit calls are made
    // here.
    if (node && !node->isRunning()) {
        node->onEnter();
        node->onEnterTransitionDidFinish();
    }
}

void Director::addWebView(WebView* view) {
    if (view && std::find(_webViews.begin(), _webViews.end(), view) == _webViews.end()) _webViews.push_back(view);
    RedrawFlag::mark();
}

void Director::drawWebViews(Renderer& renderer) const {
    for (WebView* view : _webViews) view->drawOverGame(renderer);
}

void Director::removeWebView(WebView* view) {
    _webViews.erase(std::remove(_webViews.begin(), _webViews.end(), view), _webViews.end());
    RedrawFlag::mark();
}

void Director::setDesignResolutionSize(float width, float height) { _designSize = Size(width, height); }

void Director::dispatchTouch(Touch::Phase phase, int touchId, const Vec2& location) {
    // Nothing is drawn and nothing moves then: a touch would act on a screen the player does not
    // see, and leave what it starts (a dialog closing) standing half done until the loop runs.
    if (!_animating) return;
    RedrawFlag::mark();
    _eventDispatcher.dispatchTouch(phase, touchId, location);
}

void Director::dispatchKey(EventKeyboard::KeyCode key, bool pressed) {
    RedrawFlag::mark();
    _eventDispatcher.dispatchKey(key, pressed);
}

void Director::reset() {
    _sceneChangePending = false;
    if (_runningScene) {
        RefPtr<Scene> running = _runningScene;
        // Detached first, so callbacks during the exit find no running scene.
        _runningScene = RefPtr<Scene>();
        if (running->isRunning()) running->onExit();
        running->cleanup();
    }
    // Scenes pushed below the running one are not running; dropping them is enough.
    _scenes.clear();
    setNotificationNode(nullptr);
    _mainThreadQueue.clear();
    AutoreleasePool::getInstance().clear();
    _actionManager.removeAllActions();
    _scheduler.unscheduleAll();
    _framePump = nullptr;
    _framePumpDue = nullptr;
    _eventDispatcher.removeAllEventListeners();
    _eventDispatcher.setInputBlocked(false);
    _designSize = kDefaultDesignSize;
    _frameSize = kDefaultDesignSize;
    _contentScale = 1;
    _animating = true;
    _animationInterval = 1.0 / 60;
    _endRequested = false;
    _totalTime = 0;
    _totalFrames = 0;
    _drawnFrames = 0;
    RedrawFlag::mark();
}

}  // namespace engine
