// Reading and writing the game's files, each against the plain operation underneath it,
// timed side by side in the same iterations so that the ratio holds on a noisy machine.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <plist/plist.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include <rapidjson/document.h>

#include "bench/BenchGame.h"
#include "catalogue/LevelFile.h"
#include "catalogue/LevelHelper.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "profile/GameHelper.h"

namespace {

using benchgame::Clock;
using benchgame::secondsSince;

// Writes the bytes to a file and fsyncs it: what any durable write must at least pay.
void rawWriteAndSync(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
}

// LevelFile::parse (what the catalogue does with a level file) against RapidJSON's own parse
// of the same bytes into a bare document.
void BM_LevelFileVersusRapidJson(benchmark::State& state) {
    benchgame::prepare();
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename("levels/data6.json");
    std::string text;
    engine::FileUtils::readFile(path, text);
    double ours = 0, plain = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        LevelFile file;
        file.parse(text);
        benchmark::DoNotOptimize(file.entryCount());
        ours += secondsSince(start);

        start = Clock::now();
        rapidjson::Document document;
        document.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(document.IsArray());
        plain += secondsSince(start);
    }
    benchgame::reportRatio(state, ours, plain, 1e6, "us");
}
BENCHMARK(BM_LevelFileVersusRapidJson)->Unit(benchmark::kMicrosecond);

// A settings change and flush, with as many keys as a player's store holds after a while.
void BM_SettingsFlushVersusRawWrite(benchmark::State& state) {
    benchgame::prepare();
    engine::Settings& settings = *engine::Settings::getInstance();
    for (int k = 0; k < 60; ++k) settings.setInt("timer_send_coins_to_" + std::to_string(100000 + k), 28000000 + k);
    settings.flush();
    const std::string path = benchgame::writable() + engine::Settings::kFileName;
    const std::string rawPath = benchgame::writable() + "raw-settings";
    double ours = 0, plain = 0;
    int coins = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        settings.setInt("coins", ++coins);
        settings.flush();
        ours += secondsSince(start);

        state.PauseTiming();
        std::string bytes;
        engine::FileUtils::readFile(path, bytes);
        state.ResumeTiming();
        start = Clock::now();
        rawWriteAndSync(rawPath, bytes);
        plain += secondsSince(start);
    }
    benchgame::reportRatio(state, ours, plain, 1e6, "us");
}
BENCHMARK(BM_SettingsFlushVersusRawWrite)->Unit(benchmark::kMillisecond);

// One atomic write of a property list straight on libplist: its XML of the tree, a temporary
// file written and fsynced, renamed over the file, the folder fsynced.
void atomicLibplistWrite(plist_t root, const std::string& folder, const std::string& path) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        benchmark::DoNotOptimize(::write(fd, xml, length));
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), path.c_str());
    }
    free(xml);
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// What a solve stores (the position, the coin, the free-solve counter and the streak, as the
// puzzle scene commits them, in one transaction) against one atomic libplist write of the same
// settings file, its tree already in memory.
void BM_SolveStorageVersusOneLibplistWrite(benchmark::State& state) {
    benchgame::prepare(10);
    engine::Settings& settings = *engine::Settings::getInstance();
    for (int k = 0; k < 60; ++k) settings.setInt("timer_send_coins_to_" + std::to_string(100000 + k), 28000000 + k);
    settings.flush();
    GameHelper* profile = GameHelper::sharedGame();
    LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
    const std::string folder = benchgame::writable();
    const std::string path = folder + engine::Settings::kFileName;
    const std::string plainPath = folder + "plain-settings.plist";
    double ours = 0, plain = 0;
    int streak = 0;
    for (auto _ : state) {
        // Puzzles that report no achievement, as most do.
        if (catalogue->getPos() >= 1000) {
            state.PauseTiming();
            catalogue->setPos(150);
            state.ResumeTiming();
        }
        Clock::time_point start = Clock::now();
        {
            engine::Settings::Transaction solve;
            catalogue->incrementPos();
            profile->addCoins(1, false);
            profile->incrSolvedPuzzlesCountForFreeSolveHint();
            profile->setSolvedWithoutCount(streak = streak % 4 + 1);
        }
        ours += secondsSince(start);

        state.PauseTiming();
        std::string bytes;
        engine::FileUtils::readFile(path, bytes);
        plist_t root = nullptr;
        plist_from_xml(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
        state.ResumeTiming();
        start = Clock::now();
        atomicLibplistWrite(root, folder, plainPath);
        plain += secondsSince(start);
        state.PauseTiming();
        plist_free(root);
        state.ResumeTiming();
    }
    benchgame::reportRatio(state, ours, plain, 1e6, "us");
}
BENCHMARK(BM_SolveStorageVersusOneLibplistWrite)->Unit(benchmark::kMillisecond);

}  // namespace
