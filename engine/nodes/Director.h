#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Scheduler.h"
#include "engine/base/Size.h"
#include "engine/events/Touch.h"
#include "engine/base/Vec2.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

class Node;
class Renderer;
class Scene;
class TransitionScene;
class WebView;

// Runs the frame loop on virtual time and owns the scene stack, the scheduler, the action
// manager, the event dispatcher and the main-thread queue. Main thread only (except the queue).
class Director {
public:
    static Director* getInstance();

    // One frame of dt seconds of virtual time: run the main-thread queue; then, unless the loop
    // is stopped, advance actions and timers, switch to a scene asked for meanwhile, and draw
    // the scene and the notification node (when a renderer is attached and anything on the
    // screen changed since the last drawn frame, see RedrawFlag); last, drain the autorelease
    // pool.
    void mainLoop(float dt);
    // Work from outside the engine that each running frame takes in after its actions and
    // before its timers (the host's queued callbacks); cleared by reset(). `secondsUntilDue`
    // (may be null: due every frame) says how long the pump has nothing to run, infinity when
    // nothing waits, so a still screen can sleep that long. What the pump runs marks its own
    // changes to the screen.
    void setFramePump(std::function<void(float dt)> pump, std::function<double()> secondsUntilDue = nullptr) {
        _framePump = std::move(pump);
        _framePumpDue = std::move(secondsUntilDue);
    }
    // How long the frame loop may sleep before the next frame has anything to do: 0 while
    // something moves or waits to be shown (an action, a transition, queued work, a change
    // not drawn yet, a per-frame update), else the time to the next timer; infinity when only
    // an event or queued work can change anything. The loop wakes early for either.
    double secondsUntilNextFrame() const;
    // Lets seconds the loop slept on a still screen pass for the frame pump and the timers alone
    // (no action runs and no queued work: what woke the loop starts in the next frame, not that
    // far in the past).
    // Nothing while the loop is stopped.
    void passStillTime(double seconds);
    // Draws the scene and the notification node now, as a frame ends, when anything changed:
    // the first picture, drawn while the launch's work goes on.
    void drawFrame();
    // Frames drawn (and presented) since the start or the last reset.
    uint64_t getDrawnFrames() const { return _drawnFrames; }
    // A stopped loop (the application in the background) runs only the queue and the pool;
    // time does not pass for nodes. Started by default.
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() const { return _animating; }
    // The frame time the platform should feed mainLoop, in seconds; default 1/60.
    void setAnimationInterval(double seconds) { _animationInterval = seconds > 0 ? seconds : 1.0 / 60; }
    double getAnimationInterval() const { return _animationInterval; }
    // The game asks to quit (the Back key on the title screen); the platform checks this after
    // each frame and shuts down. reset() clears it.
    void end() { _endRequested = true; }
    bool isEndRequested() const { return _endRequested; }
    // Virtual seconds and frames that have passed while the loop was running.
    double getTotalTime() const { return _totalTime; }
    uint64_t getTotalFrames() const { return _totalFrames; }

    // Scenes. runWithScene starts the first scene at once; the others take effect during
    // the next frame (after its updates), so a scene never vanishes under its own callback.
    void runWithScene(Scene* scene);
    // Replaces the running scene (dropping it for good); a TransitionScene animates the change.
    void replaceScene(Scene* scene);
    // Covers the running scene with another; the covered one pauses and keeps its state.
    void pushScene(Scene* scene);
    // Drops the running scene and resumes the one below; nothing happens with one scene left.
    void popScene();
    Scene* getRunningScene() const;
    size_t getSceneStackSize() const { return _scenes.size(); }
    // Whether a scene is on the stack (running, covered, or about to run).
    bool isSceneInStack(const Scene* scene) const;
    // True while a scene transition runs; touches and keys are ignored meanwhile.
    bool isTransitionRunning() const;
    // True from a replace, push or pop until the frame that carries it out.
    bool isSceneChangePending() const { return _sceneChangePending; }
    // The trees drawn each frame, bottom first: the running scene (or a transition's two
    // scenes) and then the notification node. Touches go to them in reverse.
    std::vector<Node*> getDrawRoots() const;

    // A node drawn above every scene and kept across scene changes (toasts, badges).
    // The Director retains it and keeps it running.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return _notificationNode.get(); }

    // Web views lie over the game as a phone's native views lie over its drawing surface:
    // each one in the running scene is drawn after the scenes and the notification node, and
    // hears touches before them. A web view adds itself on entering and removes itself on
    // leaving; the list is in the order they entered.
    void addWebView(WebView* view);
    void removeWebView(WebView* view);
    const std::vector<WebView*>& getWebViews() const { return _webViews; }
    // Draws the web views over what the draw roots drew; whatever draws a frame calls it last.
    void drawWebViews(Renderer& renderer) const;

    // Design area in units (640 x H, set by the application frame); the visible area equals it.
    void setDesignResolutionSize(float width, float height);
    Size getVisibleSize() const { return _designSize; }
    Size getWinSize() const { return _designSize; }
    Vec2 getVisibleOrigin() const { return Vec2(0, 0); }
    // The window or screen in pixels; the design area is stretched onto it (exact fit).
    void setFrameSize(float width, float height) { _frameSize = Size(width, height); }
    Size getFrameSize() const { return _frameSize; }
    // Pixels of a picture per design unit: a texture of P pixels is P / C units. Default 1.
    void setContentScaleFactor(float scale) { _contentScale = scale > 0 ? scale : 1; }
    float getContentScaleFactor() const { return _contentScale; }

    // The drawing surface; null (the default) draws nothing. Not owned.
    void setRenderer(Renderer* renderer) {
        _renderer = renderer;
        RedrawFlag::mark();
    }
    Renderer* getRenderer() const { return _renderer; }

    Scheduler* getScheduler() { return &_scheduler; }
    ActionManager* getActionManager() { return &_actionManager; }
    EventDispatcher* getEventDispatcher() { return &_eventDispatcher; }
    MainThreadQueue* getMainThreadQueue() { return &_mainThreadQueue; }

    // Touch and key input from the platform, in design units; ignored during transitions. A
    // touch is ignored too while the loop is stopped (the application in the background).
    void dispatchTouch(Touch::Phase phase, int touchId, const Vec2& location);
    void dispatchKey(EventKeyboard::KeyCode key, bool pressed);

    // Back to the state of a fresh process: every scene exited and dropped, every timer,
    // action, listener and queued work gone, the loop started, sizes at their defaults.
    // Tests call it between cases; the runner at shutdown.
    void reset();

private:
    Director();
    void switchScene();

    std::vector<RefPtr<Scene>> _scenes;  // the stack; back() is or becomes the running scene
    RefPtr<Scene> _runningScene;
    bool _sceneChangePending = false;
    RefPtr<Node> _notificationNode;
    std::vector<WebView*> _webViews;  // not retained: each removes itself when it leaves
    Renderer* _renderer = nullptr;
    Scheduler _scheduler;
    ActionManager _actionManager;
    EventDispatcher _eventDispatcher;
    MainThreadQueue _mainThreadQueue;
    Size _designSize;
    Size _frameSize;
    float _contentScale = 1;
    bool _animating = true;
    std::function<void(float dt)> _framePump;
    std::function<double()> _framePumpDue;
    double _animationInterval = 1.0 / 60;
    bool _endRequested = false;
    double _totalTime = 0;
    uint64_t _totalFrames = 0;
    uint64_t _drawnFrames = 0;
};

}  // namespace engine
