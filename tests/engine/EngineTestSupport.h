#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/drawing/Renderer.h"
#include "engine/nodes/Scene.h"

namespace enginetest {

constexpr float kFrame = 1.0f / 60;

// Every test starts from a fresh Director and leaves none of its nodes behind.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { engine::Director::getInstance()->reset(); }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    engine::Director& director() { return *engine::Director::getInstance(); }
    // Runs a fresh scene and returns it.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        return scene;
    }
    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) director().mainLoop(dt);
    }
    void tap(float x, float y, int id = 1) {
        director().dispatchTouch(engine::Touch::Phase::Began, id, {x, y});
        director().dispatchTouch(engine::Touch::Phase::Ended, id, {x, y});
    }
};

// Remembers each flat-coloured quad drawn: its colour and world bounds.
class RecordingRenderer : public engine::Renderer {
public:
    struct Draw {
        engine::Color4B color;
        engine::Rect bounds;
    };
    std::vector<Draw> draws;
    int frames = 0;

    void beginFrame() override { draws.clear(); }
    void endFrame() override { ++frames; }
    void drawTriangles(const engine::Texture*, const engine::Vertex* vertices, size_t count, const uint16_t*, size_t,
                       engine::BlendFunc) override {
        engine::Rect bounds(vertices[0].position, engine::Size());
        for (size_t i = 1; i < count; ++i)
            bounds = bounds.unionWithRect(engine::Rect(vertices[i].position, engine::Size()));
        draws.push_back({vertices[0].color, bounds});
    }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
};

// A folder under the system's temp folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return _path; }  // ends in "/"
    std::vector<std::string> list() const;               // file names, sorted

private:
    std::string _path;
};

}  // namespace enginetest
