// Reading and writing the game's files, each against the plain operation underneath it,
// timed side by side in the same iterations so that the ratio holds on a noisy machine.
#include <benchmark/benchmark.h>

#include <plist/plist.h>

#include <chrono>
#include <string>

#include <rapidjson/document.h>

#include "bench/BenchGame.h"
#include "bench/CrashSafeWrite.h"
#include "catalogue/LevelFile.h"
#include "catalogue/LevelHelper.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "profile/GameHelper.h"

namespace {

using benchgame::Clock;
using benchgame::secondsSince;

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

// A settings change and flush, with as many keys as a player's store holds after a while,
// against one raw write and fsync of the same bytes, and against a crash-safe libplist write of
// the same tree (what a flush has to be). Each is timed alone, in a run of its own with the
// disk settled before it, so none pays the journal of another's writes.
void BM_SettingsFlushVersusRawWrite(benchmark::State& state) {
    benchgame::prepare();
    engine::Settings& settings = *engine::Settings::getInstance();
    for (int k = 0; k < 60; ++k) settings.setInt("timer_send_coins_to_" + std::to_string(100000 + k), 28000000 + k);
    settings.flush();
    const std::string path = benchgame::writable() + engine::Settings::kFileName;
    const std::string rawPath = benchgame::writable() + "raw-settings";
    double ours = 0, plain = 0, crashSafe = 0;
    int coins = 0;
    std::string bytes;
    const std::string crashSafePath = benchgame::writable() + "crash-safe-settings.plist";
    for (auto _ : state) {
        for (int k = 0; k < crashsafe::kRunLength; ++k) {
            Clock::time_point start = Clock::now();
            settings.setInt("coins", ++coins);
            settings.flush();
            ours += secondsSince(start);
        }
        state.PauseTiming();
        engine::FileUtils::readFile(path, bytes);
        crashsafe::settle(benchgame::writable());
        state.ResumeTiming();
        for (int k = 0; k < crashsafe::kRunLength; ++k) {
            Clock::time_point start = Clock::now();
            crashsafe::writeAndSync(rawPath, bytes);
            plain += secondsSince(start);
        }
        state.PauseTiming();
        crashsafe::settle(benchgame::writable());
        plist_t root = nullptr;
        plist_from_xml(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
        state.ResumeTiming();
        for (int k = 0; k < crashsafe::kRunLength; ++k) {
            Clock::time_point start = Clock::now();
            crashsafe::writeLibplist(root, benchgame::writable(), crashSafePath);
            crashSafe += secondsSince(start);
        }
        state.PauseTiming();
        plist_free(root);
        crashsafe::settle(benchgame::writable());
        state.ResumeTiming();
    }
    benchgame::reportRatio(state, ours / crashsafe::kRunLength, plain / crashsafe::kRunLength, 1e6, "us");
    state.counters["crash_safe_us"] = crashSafe * 1e6 / crashsafe::kRunLength / static_cast<double>(state.iterations());
    state.counters["ratio_crash_safe"] = crashSafe > 0 ? ours / crashSafe : 0;
}
BENCHMARK(BM_SettingsFlushVersusRawWrite)->Unit(benchmark::kMillisecond);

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
        crashsafe::writeLibplist(root, folder, plainPath);
        plain += secondsSince(start);
        state.PauseTiming();
        plist_free(root);
        state.ResumeTiming();
    }
    benchgame::reportRatio(state, ours, plain, 1e6, "us");
}
BENCHMARK(BM_SolveStorageVersusOneLibplistWrite)->Unit(benchmark::kMillisecond);

}  // namespace
