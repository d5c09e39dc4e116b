// A bot that plays puzzles on the puzzle scene through real taps, on virtual time: puzzles per
// second, how long its frames take (the continue tap that builds the next puzzle timed inside
// its frame), and what 200 more puzzles add to the resident memory.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/PuzzleBench.h"
#include "catalogue/LevelHelper.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/drawing/TextureCache.h"
#include "engine/events/Touch.h"
#include "engine/backend/sdl/SoftwareScreen.h"
#include "puzzle/Emoji.h"
#include "puzzle/GameScene.h"
#include "screen/ScreenState.h"

namespace {

using benchgame::Clock;
using benchgame::secondsSince;

void tapAt(const engine::Node* node) {
    engine::Size size = node->getContentSize();
    engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::Director* director = engine::Director::getInstance();
    director->dispatchTouch(engine::Touch::Phase::Began, 1, at);
    director->dispatchTouch(engine::Touch::Phase::Ended, 1, at);
}

// The first node of that name under `root` that is on screen (it and every parent visible).
engine::Node* shownNamed(engine::Node* root, const std::string& name) {
    if (root == nullptr || !root->isVisible()) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = shownNamed(child, name)) return found;
    return nullptr;
}

GameScene* runningPuzzle() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<GameScene*>(running->getChildByName("parent")) : nullptr;
}

// Seconds each frame took, and those of the frames whose continue tap built the next puzzle
// (also in CPU time of the main thread: what is left is waiting, for the disk mostly); and the
// dialogs the bot closed on the way (the rate prompt after the 14th puzzle).
struct FrameTimes {
    std::vector<double> all, continueTaps, continueTapsCpu;
    int dialogsClosed = 0;
};

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Plays up to `count` puzzles from the running puzzle scene, closing a dialog that opens as a
// player would (its close control); calls `afterContinue` after each continue tap's frame.
// Returns how many it solved.
int playPuzzles(int count, FrameTimes& times, const std::function<void()>& afterContinue = nullptr) {
    engine::Director* director = engine::Director::getInstance();
    LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
    auto frame = [&](const std::function<void()>& input) {
        const Clock::time_point start = Clock::now();
        if (input) input();
        director->mainLoop(puzzlebench::kFrame);
        const double took = secondsSince(start);
        times.all.push_back(took);
        return took;
    };
    int solved = 0;
    // A generous bound on frames, so a stuck bot ends instead of spinning.
    for (long frames = 0; solved < count && frames < 5000L * count; ++frames) {
        GameScene* scene = runningPuzzle();
        if (scene == nullptr || scene->isCompletedShown()) break;
        if (ScreenState::current().openDialog() != DIALOG_NONE) {
            engine::Node* close = shownNamed(director->getRunningScene(), "close");
            if (close == nullptr) break;
            ++times.dialogsClosed;
            frame([close] { tapAt(close); });
            for (int k = 0; k < 30; ++k) frame(nullptr);  // it slides away
            continue;
        }
        if (scene->isAwaitingContinue()) {
            engine::Node* next = scene->getChildByName("continue");
            if (next == nullptr) break;
            ++solved;
            for (int k = 0; k < 90; ++k) frame(nullptr);  // the correct sequence plays out
            // It lasts 1.5 s on a phone: background decoding has had that long by the tap.
            while (engine::TextureCache::getInstance()->pendingCount() > 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                director->mainLoop(0);
            }
            const double cpu = threadCpuSeconds();
            times.continueTaps.push_back(frame([next] { tapAt(next); }));
            times.continueTapsCpu.push_back(threadCpuSeconds() - cpu);
            if (afterContinue) afterContinue();
            continue;
        }
        const int pos = catalogue->getPos();
        const auto& tiles = scene->board().getKeypadTiles();
        const int placed = static_cast<int>(
            std::count_if(tiles.begin(), tiles.end(), [](const auto& tile) { return tile->getPlaced(); }));
        if (placed < catalogue->getNoOfEmojis(pos)) {
            const std::string wanted = catalogue->getEmoji(pos, placed);
            for (const auto& tile : tiles) {
                if (!tile->getPlaced() && tile->getId().find(wanted) != std::string::npos) {
                    Emoji* chosen = tile.get();
                    frame([chosen] { tapAt(chosen); });
                    break;
                }
            }
            for (int k = 0; k < 30; ++k) frame(nullptr);  // the tile's flight
        }
        frame(nullptr);
    }
    return solved;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
    return values[at];
}

void reportFrames(benchmark::State& state, const std::string& prefix, const std::vector<double>& seconds) {
    state.counters[prefix + "p50_ms"] = percentile(seconds, 0.5) * 1e3;
    state.counters[prefix + "p99_ms"] = percentile(seconds, 0.99) * 1e3;
    state.counters[prefix + "worst_ms"] = seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()) * 1e3;
}

// Every puzzle of the catalogue from the first.
void BM_BotPlaysEveryPuzzle(benchmark::State& state) {
    for (auto _ : state) {
        benchgame::prepare(0);
        engine::Director* director = engine::Director::getInstance();
        director->runWithScene(GameScene::createScene());
        const int total = LevelHelper::sharedLevelHelper()->getTotalQuestions();
        FrameTimes times;
        const Clock::time_point start = Clock::now();
        const int solved = playPuzzles(total, times);
        const double seconds = secondsSince(start);
        state.counters["puzzles"] = solved;
        state.counters["dialogs_closed"] = times.dialogsClosed;
        // Where the catalogue ended up: every puzzle solved moves it to the end.
        state.counters["final_pos"] = LevelHelper::sharedLevelHelper()->getPos();
        state.counters["puzzles_per_s"] = seconds > 0 ? solved / seconds : 0;
        reportFrames(state, "frame_", times.all);
        reportFrames(state, "continue_", times.continueTaps);
        reportFrames(state, "continue_cpu_", times.continueTapsCpu);
        // A frame is 1/60 s: the continue tap's share of it.
        state.counters["continue_p99_budget_%"] = percentile(times.continueTaps, 0.99) * 60 * 100;
        director->reset();
    }
}
BENCHMARK(BM_BotPlaysEveryPuzzle)->Iterations(1)->Unit(benchmark::kSecond);

// Resident memory after the first puzzle is drawn, and what 200 more add, each drawn once at
// 800 × 1310 so its pictures reach the renderer too.
void BM_ResidentMemoryAfter200MorePuzzles(benchmark::State& state) {
    for (auto _ : state) {
        benchgame::prepare(0);
        engine::Director* director = engine::Director::getInstance();
        director->runWithScene(GameScene::createScene());
        director->mainLoop(puzzlebench::kFrame);
        const engine::Size design = director->getVisibleSize();
        engine::SoftwareScreen screen(800, static_cast<int>(design.height * 800 / design.width), design);
        screen.drawFrame(director->getDrawRoots());
        FrameTimes times;
        playPuzzles(1, times, [&] { screen.drawFrame(director->getDrawRoots()); });
        const double before = benchgame::residentMegabytes();
        const int solved = playPuzzles(200, times, [&] { screen.drawFrame(director->getDrawRoots()); });
        const double after = benchgame::residentMegabytes();
        state.counters["puzzles"] = solved;
        state.counters["dialogs_closed"] = times.dialogsClosed;
        state.counters["resident_MB"] = before;
        state.counters["growth_MB"] = after - before;
        director->reset();
    }
}
BENCHMARK(BM_ResidentMemoryAfter200MorePuzzles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
