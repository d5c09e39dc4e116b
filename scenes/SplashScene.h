#pragma once

#include "engine/base/Create.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/LayerColor.h"

namespace engine {
class Event;
class Scene;
class Texture;
}  // namespace engine

// The first scene of a launch: the maker's logo over a brain with turning gears while the
// large sprite sheets load in the background. Once the fourth load is in, it registers the
// sheets, opens the level catalogue, brings the inbox up to date and, one frame later, hands
// over for good: to the terms scene while the host's consent request is unanswered, else to
// the home scene. The Back key quits.
class SplashScene : public engine::LayerColor {
public:
    static constexpr int kSceneTag = 0;
    // Background loads after which the start-up work runs.
    static constexpr int kBackgroundLoads = 4;

    // A scene tagged 0 holding one splash layer; null when it cannot be built.
    static engine::Scene* createScene();
    static SplashScene* create();

    bool init() override;
    // One finished background load (the texture itself is kept by the texture cache).
    void textureLoadedCallBack(engine::Texture* texture);
    // Decides and runs the next scene.
    void sheduleCallback(float unused);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    friend class engine::Creator;
    SplashScene() = default;

private:
    // Finished background loads of this splash; the splash runs once per process.
    int m_TextureLoaded = 0;
};
