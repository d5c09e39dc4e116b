/*
 * Puts the process-wide engine and game singletons into a known state before a benchmark, and
 * turns measured seconds into reported counters. The folder path is the shared state: prepare
 * replaces it, writable hands out a copy, and one removal routine serves both the next prepare and
 * process exit. reportRatio expects seconds summed over the whole run and divides by the
 * iterations itself.
 */
#include "bench/BenchGame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "catalogue/LevelHelper.h"
#include "engine/media/Audio.h"
#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/recording/RecordingAudio.h"
#include "engine/storage/Settings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "profile/GameHelper.h"

namespace benchgame {

namespace {

std::string folder;

void removeFolder() {
    if (!folder.empty()) std::filesystem::remove_all(folder);
}

}  // namespace

void prepare(int position) {
    removeFolder();
    // The static initialiser runs on the first call only, so the handler is registered once; it
    // reads the path at exit and so removes the last folder made.
    static const bool cleanedAtExit = std::atexit(removeFolder) == 0;
    (void)cleanedAtExit;
    char pattern[] = "/var/tmp/pictoria-bench-XXXXXX";
    folder = std::string(mkdtemp(pattern)) + "/";
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize(800, 1310);
    director->setDesignResolutionSize(640, 1048);
    director->setContentScaleFactor(1.25f);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(PICTORIA_RESOURCES);
    files->setSearchPaths({"w800"});
    files->setWritablePath(folder);
    engine::Settings::getInstance()->reload();
    engine::Audio::setBackend(std::make_unique<engine::RecordingAudio>());
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game.plist");
    delete GameHelper::sharedGame();
    LevelHelper::resetShared();
    LevelHelper::sharedLevelHelper()->setPos(position);
}

std::string writable() { return folder; }

// For example, 60 iterations in one second give 60 / 6000 = 0.01 per second, inverted to 100.
void reportBudget(benchmark::State& state) {
    // iterations / 6000 per second, inverted: 6000 * seconds / iterations = % of 1/60 s.
    state.counters["budget_%"] = benchmark::Counter(static_cast<double>(state.iterations()) / 6000.0,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void reportRatio(benchmark::State& state, double ours, double plain, double unit, const char* unitName) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
    // With unit 1e3, 0.5 s over 100 iterations reports 5 ms.
    state.counters[std::string("ours_") + unitName] = ours * unit / iterations;
    state.counters[std::string("plain_") + unitName] = plain * unit / iterations;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The figure is in kB, so 204800 returns 200; stod skips the leading blanks and stops at
        // the unit.
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

}  // namespace benchgame
