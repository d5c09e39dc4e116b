#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/recording/RecordingSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/base/Vec2.h"
#include "support/GameTest.h"

namespace engine {
class Label;
class Node;
class Scene;
}  // namespace engine

// A game started as on a phone, on the virtual clock, with the recording host and recording
// system services (message boxes, opened URLs, web loads). Input goes through the Director as
// the platform's would: taps, drags and the Back key in design units.
class SceneTest : public testsupport::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The application's launch on a frame of that many pixels: the splash scene runs.
    void launch(float width = 800, float height = 1280);
    // Runs frames without passing time until no background texture load is pending.
    void finishLoads();
    // launch() and finishLoads(), then the splash's hand-over frame.
    void launchPastSplash(float width = 800, float height = 1280);

    // As if the process ended and the game started again (singletons and engine afresh, the
    // writable folder kept), on a frame of this size, up to the scene after the splash.
    void restartGame(float width = 800, float height = 1280);

    // Whole 1/60 s frames of virtual time.
    void advance(float seconds);
    void frame() { advance(1.0f / 60); }
    void tap(const engine::Vec2& world);
    // Press, `steps` moves spread evenly, release.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 10);
    void press(const engine::Vec2& world);
    void release(const engine::Vec2& world);
    void back();

    engine::Scene* running() const;
    int sceneTag() const;
    // The first node of that name in the running scene (depth first), or null.
    engine::Node* find(const std::string& name) const;
    template <typename T>
    T* find(const std::string& name) const {
        return dynamic_cast<T*>(find(name));
    }
    // The first visible label with exactly that text in the running scene, or null.
    engine::Label* label(const std::string& text) const;
    static engine::Vec2 centreOf(const engine::Node* node);

    // Host calls of one method since the last reset, as argument lists.
    std::vector<std::vector<std::string>> calls(const std::string& method) const;
    // Sound names played ("Kivo_ButtonClick"), and forgetting them.
    std::vector<std::string> sounds() const;
    void clearSounds();
    // The recorded system services of one kind ("messageBox", "openUrl", "webLoad"), their
    // field of that name.
    std::vector<std::string> system(const std::string& kind, const std::string& field) const;

    bool endRequested() const;

    AppDelegate app;
    std::unique_ptr<engine::RecordingSystem> recording;
    size_t soundsSeen = 0;
};
