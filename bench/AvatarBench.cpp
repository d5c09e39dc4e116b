// Friends' pictures: what the friends tab asks for and what its frames cost when they arrive,
// and what hostile picture servers can make a download of every friend's picture cost.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "bench/BenchGame.h"
#include "desktop/EmbeddedJvm.h"
#include "desktop/HostAutomation.h"
#include "engine/media/Image.h"
#include "engine/network/HttpClient.h"
#include "engine/network/src/CurlHttpTransport.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/recording/RecordingHttpTransport.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "profile/GameEvents.h"
#include "social/AvatarFiles.h"
#include "social/SyncHelper.h"
#include "socialmenu/SocialMenu.h"
#include "tests/media/LoopbackHttpServer.h"

namespace {

using benchgame::Clock;
using benchgame::secondsSince;

// A friend's picture as the graph serves it: a 100 × 100 JPEG.
std::string pictureBytes() {
    engine::Image image(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 2), p[1] = static_cast<uint8_t>(y * 2), p[2] = 90, p[3] = 255;
        }
    const std::string path = benchgame::writable() + "picture.jpg";
    image.saveJpeg(path);
    std::string bytes;
    engine::FileUtils::readFile(path, bytes);
    return bytes;
}

void useClient(std::unique_ptr<engine::HttpTransport> transport) {
    engine::HttpClient::setInstance(std::make_unique<engine::HttpClient>(std::move(transport), [](std::function<void()> work) {
        engine::Director::getInstance()->getMainThreadQueue()->post(std::move(work));
    }));
}

// 500 friends with scores, the overlay opened on the friends tab, the pictures answered at
// once: how many the tab asks for before any scroll, and the longest frame from the first
// arrival until all are shown (update and the tab's decoding and masking; wall time, the
// pauses between frames left out).
void BM_FriendsTabAvatarsArrive(benchmark::State& state) {
    static const bool host = [] {
        std::string error;
        EmbeddedJvm::Options options;
        options.classPath = {EmbeddedJvm::hostJar()};
        return EmbeddedJvm::start(options, &error);
    }();
    if (!host) return state.SkipWithError("the Java host did not start");
    constexpr int kFriends = 500;
    double requests = 0, worstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        benchgame::prepare();
        HostAutomation::answer("isFBConnected", "true");
        engine::Settings::getInstance()->setString("fbId", "me");
        engine::Settings::getInstance()->setString(SyncHelper::GRAPH_ENDPOINT_KEY, "http://graph.bench");
        delete sharedSyncHelper();
        std::vector<Score> scores{Score{"me", "Me", 1}};
        for (int i = 0; i < kFriends; ++i) scores.push_back(Score{std::to_string(1000 + i), "Friend " + std::to_string(i), i});
        sharedSyncHelper()->scores().replace(std::move(scores));
        auto transport = std::make_unique<engine::RecordingHttpTransport>();
        engine::RecordingHttpTransport* recording = transport.get();
        const std::string picture = pictureBytes();
        for (int i = 0; i < kFriends; ++i)
            recording->respond("http://graph.bench/" + std::to_string(1000 + i) + "/picture?width=100&height=100", 200, picture);
        useClient(std::move(transport));
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        layer->addChild(SocialMenu::createSocialMenu(), 1);
        engine::Director* director = engine::Director::getInstance();
        director->runWithScene(scene);
        director->mainLoop(1.0f / 60);
        state.ResumeTiming();

        GameEvents::post(GameEvents::SHOW_FRIENDS_WINDOW);
        double worst = 0;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        for (int frame = 0; frame < 3 || ((engine::HttpClient::getInstance()->pendingCount() > 0 ||
                                           director->getMainThreadQueue()->hasPending()) &&
                                          Clock::now() < deadline);
             ++frame) {
            // The frames from the one the first answer reaches on; the tab was built before.
            const bool asked = !recording->requests().empty();
            const auto start = Clock::now();
            director->mainLoop(1.0f / 60);
            if (asked) worst = std::max(worst, secondsSince(start));
            // The pictures are saved on a thread of their own, in the disk's time.
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            state.ResumeTiming();
        }
        state.PauseTiming();
        requests = static_cast<double>(recording->requests().size());
        worstMs = std::max(worstMs, worst * 1e3);
        director->reset();
        engine::HttpClient::setInstance(nullptr);
        state.ResumeTiming();
    }
    state.counters["requests"] = requests;
    state.counters["worst_frame_ms"] = worstMs;
}
BENCHMARK(BM_FriendsTabAvatarsArrive)->Iterations(5)->Unit(benchmark::kMillisecond);

// Serves on 127.0.0.1: "/small/N" a picture, "/big/N" 200 MB (with a Content-Length for odd
// N, without for even N), sent as fast as the client takes it.
class PictureServer {
public:
    explicit PictureServer(std::string picture) : _picture(std::move(picture)) {
        _listener = LoopbackHttpServer::listenOnLoopback(64, _port);
        std::thread([this] {
            while (true) {
                const int client = ::accept(_listener, nullptr, nullptr);
                if (client >= 0) std::thread([this, client] { serve(client); }).detach();
            }
        }).detach();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    void serve(int client) {
        std::string request;
        char buffer[2048];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<size_t>(got));
        }
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        if (path.rfind("/small/", 0) == 0) {
            send(client, "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(_picture.size()) + "\r\n\r\n" + _picture);
        } else {
            constexpr size_t kBody = size_t{200} << 20;
            const bool sized = (std::atoi(path.c_str() + path.rfind('/') + 1) & 1) != 0;
            if (send(client, std::string("HTTP/1.0 200 OK\r\n") +
                                 (sized ? "Content-Length: " + std::to_string(kBody) + "\r\n" : "") + "\r\n")) {
                const std::string chunk(64 << 10, '\xAB');
                for (size_t sent = 0; sent < kBody && send(client, chunk); sent += chunk.size()) {
                }
            }
        }
        ::close(client);
    }
    static bool send(int client, const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    std::string _picture;
    int _listener = -1;
    int _port = 0;
};

struct DownloadRun {
    double worstFrameMs = 0;
    double seconds = 0;
    int saved = 0;
};

// In a process of its own (so that its peak memory is its own): every friend's picture
// fetched through the store over libcurl from the server above, frames running meanwhile.
DownloadRun downloadAll(int friends, const char* kind) {
    benchgame::prepare();
    delete sharedSyncHelper();
    PictureServer server(pictureBytes());
    useClient(std::make_unique<engine::CurlHttpTransport>());
    SyncHelper& store = *sharedSyncHelper();
    AvatarFiles::ensureFolder();
    const auto start = Clock::now();
    for (int i = 0; i < friends; ++i)
        store.downloadAndSaveImage(AvatarFiles::pathFor(std::to_string(i)), server.url(std::string("/") + kind + "/" + std::to_string(i)));
    engine::Director* director = engine::Director::getInstance();
    DownloadRun run;
    while ((engine::HttpClient::getInstance()->pendingCount() > 0 || director->getMainThreadQueue()->hasPending()) &&
           secondsSince(start) < 300) {
        const auto frame = Clock::now();
        director->mainLoop(1.0f / 60);
        run.worstFrameMs = std::max(run.worstFrameMs, secondsSince(frame) * 1e3);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run.seconds = secondsSince(start);
    for (int i = 0; i < friends; ++i) run.saved += AvatarFiles::exists(std::to_string(i)) ? 1 : 0;
    return run;
}

// Peak resident memory and the longest frame of downloadAll: /0 30 friends with small
// pictures (the baseline), /1 30 friends whose pictures are 200 MB bodies, /2 20 000 friends.
void BM_AvatarDownloadsPeakMemory(benchmark::State& state) {
    const int friends = state.range(0) == 2 ? 20000 : 30;
    const char* kind = state.range(0) == 1 ? "big" : "small";
    DownloadRun run;
    long peakKb = 0;
    for (auto _ : state) {
        int results[2];
        if (::pipe(results) != 0) return state.SkipWithError("no pipe");
        const pid_t child = ::fork();
        if (child == 0) {
            const DownloadRun done = downloadAll(friends, kind);
            (void)!::write(results[1], &done, sizeof done);
            ::_exit(0);
        }
        ::close(results[1]);
        if (::read(results[0], &run, sizeof run) != static_cast<ssize_t>(sizeof run)) state.SkipWithError("the run failed");
        ::close(results[0]);
        int status = 0;
        struct rusage usage {};
        ::wait4(child, &status, 0, &usage);
        peakKb = usage.ru_maxrss;
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024;
    state.counters["worst_frame_ms"] = run.worstFrameMs;
    state.counters["seconds"] = run.seconds;
    state.counters["saved"] = run.saved;
}
BENCHMARK(BM_AvatarDownloadsPeakMemory)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
