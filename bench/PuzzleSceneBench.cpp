// The puzzle scene: a frame with tiles flying, headless and drawn, and building the scene.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/AffineTransform.h"
#include "engine/CpuRenderer.h"
#include "engine/backend/sdl/SoftwareScreen.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "puzzle/Emoji.h"
#include "puzzle/GameScene.h"
#include "puzzle/SavedGameState.h"

namespace {

constexpr float kFrame = 1.0f / 60;

GameScene* openPuzzle() {
    benchgame::prepare();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(GameScene::createScene());
    director->mainLoop(kFrame);
    return dynamic_cast<GameScene*>(director->getRunningScene()->getChildByName("parent"));
}

// Taps the next keypad tile every few frames, so a tile is always on its way to a slot or
// back, the way a player fills and empties the row.
void tapNextTile(GameScene* scene, int frame) {
    if (frame % 6 != 0) return;
    const auto& tiles = scene->getKeypadTiles();
    if (tiles.empty()) return;
    Emoji* tile = tiles[static_cast<size_t>(frame / 6) % tiles.size()].get();
    engine::Size size = tile->getContentSize();
    engine::Vec2 at = tile->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::Director* director = engine::Director::getInstance();
    director->dispatchTouch(engine::Touch::Phase::Began, 1, at);
    director->dispatchTouch(engine::Touch::Phase::Ended, 1, at);
}

void BM_PuzzleFrameHeadless(benchmark::State& state) {
    GameScene* scene = openPuzzle();
    engine::Director* director = engine::Director::getInstance();
    int frame = 0;
    int64_t placements = 0;
    for (auto _ : state) {
        tapNextTile(scene, frame++);
        director->mainLoop(kFrame);
        for (const auto& tile : scene->getKeypadTiles()) placements += tile->getPlaced();
    }
    benchgame::reportBudget(state);
    // Tile-frames spent in a slot: shows the taps really move tiles.
    state.counters["placed_share"] = static_cast<double>(placements) / static_cast<double>(state.iterations());
    director->reset();
}
BENCHMARK(BM_PuzzleFrameHeadless);

// A drawn frame at the "w800" art's own size, 800 pixels across: arg 0 on the SDL software
// renderer the headless screenshots use, arg 1 on the CPU compositor of render targets.
void BM_PuzzleFrameDrawn(benchmark::State& state) {
    GameScene* scene = openPuzzle();
    engine::Director* director = engine::Director::getInstance();
    const engine::Size design = director->getVisibleSize();
    const int width = 800;
    const int height = static_cast<int>(design.height * width / design.width);
    engine::SoftwareScreen screen(width, height, design);
    engine::Image picture(width, height);
    engine::CpuRenderer compositor(picture, engine::AffineTransform(width / design.width, 0, 0,
                                                                    -height / design.height, 0, height));
    const bool onScreen = state.range(0) == 0;
    int frame = 0;
    for (auto _ : state) {
        tapNextTile(scene, frame++);
        director->mainLoop(kFrame);
        if (onScreen) {
            screen.drawFrame(director->getDrawRoots());
        } else {
            for (engine::Node* root : director->getDrawRoots())
                root->visit(compositor, engine::AffineTransform::identity());
        }
    }
    benchgame::reportBudget(state);
    director->reset();
}
BENCHMARK(BM_PuzzleFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// createScene runs populateQuestion: the phrase, the slots and a fresh keypad, or the board
// restored from "savedgamestate.plist" (arg 1).
void BM_BuildPuzzleScene(benchmark::State& state) {
    const bool restored = state.range(0) == 1;
    GameScene* scene = openPuzzle();
    const std::string saved = benchgame::writable() + SavedGameState::kFileName;
    if (restored) {
        tapNextTile(scene, 0);
        engine::Director::getInstance()->mainLoop(0.5f);
        scene->saveGameState(scene->getCurrentPos());
    } else {
        std::remove(saved.c_str());
    }
    for (auto _ : state) {
        engine::Scene* built = GameScene::createScene();
        benchmark::DoNotOptimize(built);
        state.PauseTiming();
        engine::Director::getInstance()->replaceScene(built);
        engine::Director::getInstance()->mainLoop(kFrame);
        // The scene that left saved its board; a fresh keypad needs none.
        if (!restored) std::remove(saved.c_str());
        state.ResumeTiming();
    }
    state.SetLabel(restored ? "restored board" : "fresh keypad");
    benchgame::reportBudget(state);
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_BuildPuzzleScene)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
