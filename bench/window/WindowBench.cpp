// The game as a player feels it, in a real window: how soon the first picture shows, and what
// a still screen costs while it stays up. Each figure is the game's against a minimal SDL
// program (plain_sdl_window) doing the least the same screen needs, started the same way in
// the same run, so both pay the same display server, core and disk. Needs a display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SpawnedProgram.h"

namespace {

constexpr const char* kFrame = "720x1280";
constexpr double kStartTimeout = 20;
// A still screen is measured once the start-up's work is over (the splash hands over within a
// second, the overlay slides in within half of one).
constexpr double kSettleSeconds = 4;
// Ten seconds: the kernel counts CPU time in hundredths of a second, 0.1 % of this.
constexpr double kMeasureSeconds = 10;

bool hasDisplay(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') return true;
    state.SkipWithError("needs a display: run under xvfb-run");
    return false;
}

std::string anchorPicture() { return std::string(PICTORIA_RESOURCES) + "/w800/splash.png"; }

// The game in a window on a fresh writable folder, with its default host (the demo one in the
// embedded JVM), logging its frames.
struct Game {
    explicit Game(const std::vector<std::string>& extraArguments = {}) {
        std::vector<std::string> argv = {PICTORIA_GAME, "--frame", kFrame, "--data", data.path()};
        argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
        program = std::make_unique<SpawnedProgram>(argv, std::vector<std::string>{"PICTORIA_FRAME_LOG=" + log()});
    }
    std::string log() const { return data.path() + "/frames.log"; }
    // The end of the first frame the game drew.
    double firstFrameEnd() const { return waitForFirstLine(log(), 1, kStartTimeout); }

    ScratchFolder data;
    std::unique_ptr<SpawnedProgram> program;
};

struct Anchor {
    Anchor() {
        const std::string size = kFrame;
        const size_t x = size.find('x');
        program = std::make_unique<SpawnedProgram>(std::vector<std::string>{
            PLAIN_SDL_WINDOW, anchorPicture(), size.substr(0, x), size.substr(x + 1), timeFile()});
    }
    std::string timeFile() const { return folder.path() + "/presented"; }
    double firstFrameEnd() const { return waitForFirstLine(timeFile(), 0, kStartTimeout); }

    ScratchFolder folder;
    std::unique_ptr<SpawnedProgram> program;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds from just before the program is started to the end of its first present.
template <typename Program>
double startToFirstFrame(benchmark::State& state) {
    const double start = monotonicSeconds();
    Program run;
    const double end = run.firstFrameEnd();
    if (end < 0) state.SkipWithError("a program drew no frame");
    return end - start;
}

// Start to first frame; the two programs take turns going first. The medians of the runs.
void BM_StartToFirstFrameVersusPlainSdlWindow(benchmark::State& state) {
    if (!hasDisplay(state)) return;
    std::vector<double> ours;
    std::vector<double> plain;
    for (auto _ : state) {
        if (ours.size() % 2 == 0) {
            ours.push_back(startToFirstFrame<Game>(state));
            plain.push_back(startToFirstFrame<Anchor>(state));
        } else {
            plain.push_back(startToFirstFrame<Anchor>(state));
            ours.push_back(startToFirstFrame<Game>(state));
        }
        state.SetIterationTime(ours.back());
    }
    state.counters["ours_ms"] = median(ours) * 1000;
    state.counters["plain_ms"] = median(plain) * 1000;
    state.counters["ratio"] = median(ours) / median(plain);
}
BENCHMARK(BM_StartToFirstFrameVersusPlainSdlWindow)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// Frames the game drew from `since` on, by its log.
int drawnFramesSince(const std::string& log, double since) {
    std::ifstream file(log);
    std::string line;
    int drawn = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        double start = 0, end = 0, cpu = 0;
        int wasDrawn = 0;
        if (fields >> start >> end >> cpu >> wasDrawn && start >= since) drawn += wasDrawn;
    }
    return drawn;
}

// Percent of one core a program spends over the measured stretch, after it has settled.
double cpuPercent(const SpawnedProgram& program, double& measuredFrom) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    measuredFrom = monotonicSeconds();
    const double before = program.cpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
    const double after = program.cpuSeconds();
    const double elapsed = monotonicSeconds() - measuredFrom;
    return before < 0 || after < 0 ? -1 : (after - before) / elapsed * 100;
}

// A still screen: the home screen (the splash handed over), the puzzle, the social overlay
// open over the home screen. The anchor shows its picture and waits for events.
void BM_StillScreenCpuVersusWaitingSdlWindow(benchmark::State& state) {
    if (!hasDisplay(state)) return;
    ScratchFolder scripts;
    const std::string overlay = scripts.path() + "/overlay.txt";
    std::ofstream(overlay) << "wait 1\nnative handleShowMessagesWindow\nwait 1\n";
    const std::vector<std::vector<std::string>> screens = {{}, {"--scene", "puzzle"}, {"--script", overlay}};
    const std::vector<std::string>& screen = screens.at(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        double from = 0;
        Game game(screen);
        const double ours = cpuPercent(*game.program, from);
        const int drawn = drawnFramesSince(game.log(), from);
        game.program->stop();
        Anchor anchor;
        const double plain = cpuPercent(*anchor.program, from);
        if (ours < 0 || plain < 0) state.SkipWithError("a program ended early");
        state.counters["ours_pct"] = ours;
        state.counters["plain_pct"] = plain;
        state.counters["drawn_frames"] = drawn;
    }
}
BENCHMARK(BM_StillScreenCpuVersusWaitingSdlWindow)
    ->ArgName("home_puzzle_overlay")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
