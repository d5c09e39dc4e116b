// Reading and writing the game's files, each against the plain operation underneath it,
// timed side by side in the same iterations so that the ratio holds on a noisy machine.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <rapidjson/document.h>

#include "bench/BenchGame.h"
#include "catalogue/LevelFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"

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

}  // namespace
