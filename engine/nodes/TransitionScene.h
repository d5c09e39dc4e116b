#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Scene.h"

namespace engine {

// A scene that animates the change from the running scene to an incoming one. Pass it to
// Director::replaceScene (or pushScene). While it runs both scenes are drawn and input is ignored; the
// incoming scene enters when the transition starts; when the time is up the incoming scene
// becomes the running scene and only then does the outgoing scene exit.
class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    float getDuration() const { return _duration; }
    // The two scenes in draw order.
    std::vector<Node*> getDrawnScenes() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    // The outgoing scene is the one running when this is created.
    bool initWithDuration(float duration, Scene* scene);
    // Places the scenes for progress 0..1 (exactly 1 at the end).
    virtual void place(float progress) = 0;

private:
    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    float _duration = 0;
    double _elapsed = 0;
    bool _finished = false;
};

}  // namespace engine
