#include "bench/BenchGame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "catalogue/LevelHelper.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RecordingAudio.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "profile/GameHelper.h"

namespace benchgame {

namespace {
std::string folder;
}

void prepare() {
    if (folder.empty()) {
        char pattern[] = "/var/tmp/pictoria-bench-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        std::atexit([] { std::filesystem::remove_all(folder); });
    }
    engine::Director* director = engine::Director::getInstance();
    director->reset();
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
    GameHelper::sharedGame()->setScreenType(SCREEN_1048);
    LevelHelper::resetShared();
}

std::string writable() { return folder; }

void reportBudget(benchmark::State& state) {
    // iterations / 6000 per second, inverted: 6000 * seconds / iterations = % of 1/60 s.
    state.counters["budget_%"] = benchmark::Counter(static_cast<double>(state.iterations()) / 6000.0,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace benchgame
