// A bot that plays every puzzle of the catalogue on the puzzle scene through real taps, on
// virtual time: puzzles per CPU second and the slowest frame it saw.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <string>

#include "bench/BenchGame.h"
#include "catalogue/LevelHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "puzzle/Emoji.h"
#include "puzzle/GameScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void tapAt(const engine::Node* node) {
    engine::Size size = node->getContentSize();
    engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::Director* director = engine::Director::getInstance();
    director->dispatchTouch(engine::Touch::Phase::Began, 1, at);
    director->dispatchTouch(engine::Touch::Phase::Ended, 1, at);
}

GameScene* runningPuzzle() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<GameScene*>(running->getChildByName("parent")) : nullptr;
}

void BM_BotPlaysEveryPuzzle(benchmark::State& state) {
    for (auto _ : state) {
        benchgame::prepare();
        engine::Director* director = engine::Director::getInstance();
        director->runWithScene(GameScene::createScene());
        LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
        const int total = catalogue->getTotalQuestions();
        double worstFrame = 0;
        int solved = 0;
        const double start = cpuSeconds();
        auto frame = [&] {
            const double before = cpuSeconds();
            director->mainLoop(kFrame);
            worstFrame = std::max(worstFrame, cpuSeconds() - before);
        };
        // A generous bound on frames, so a stuck bot ends instead of spinning.
        for (long frames = 0; solved < total && frames < 5000L * total; ++frames) {
            GameScene* scene = runningPuzzle();
            if (scene == nullptr || scene->isCompletedShown()) break;
            if (scene->isAwaitingContinue()) {
                if (engine::Node* next = scene->getChildByName("continue")) {
                    ++solved;
                    for (int k = 0; k < 90; ++k) frame();  // the correct sequence plays out
                    tapAt(next);
                }
            } else {
                const int pos = catalogue->getPos();
                const int placed = static_cast<int>(std::count_if(scene->getKeypadTiles().begin(), scene->getKeypadTiles().end(),
                                                                  [](const auto& tile) { return tile->getPlaced(); }));
                if (placed < catalogue->getNoOfEmojis(pos)) {
                    const std::string wanted = catalogue->getEmoji(pos, placed);
                    for (const auto& tile : scene->getKeypadTiles()) {
                        if (!tile->getPlaced() && tile->getId().find(wanted) != std::string::npos) {
                            tapAt(tile.get());
                            break;
                        }
                    }
                    for (int k = 0; k < 30; ++k) frame();  // the tile's flight
                }
            }
            frame();
        }
        const double cpu = cpuSeconds() - start;
        state.counters["puzzles"] = solved;
        // Where the catalogue ended up: 1300 solved puzzles move it to the end.
        state.counters["final_pos"] = catalogue->getPos();
        state.counters["puzzles_per_cpu_s"] = cpu > 0 ? solved / cpu : 0;
        state.counters["worst_frame_ms"] = worstFrame * 1e3;
        director->reset();
    }
}
BENCHMARK(BM_BotPlaysEveryPuzzle)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
