#include "app/GameEntry.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/recording/RecordingAudio.h"
#include "engine/nodes/Scene.h"
#include "engine/drawing/TextureCache.h"
#include "scenes/HomeScene.h"
#include "support/GameTest.h"

namespace {

class GameEntryTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A window without a display, as on a build machine.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(GameEntryTest, TheEntryRunsTheLaunchedGameInAWindowUntilTheGameEnds) {
    engine::Director* director = engine::Director::getInstance();
    int framesRun = 0;
    int sceneTag = -1;
    float frameWidth = 0;
    // Work posted before the entry runs in its first frame: the splash scene is up by then.
    director->getMainThreadQueue()->post([&] {
        ++framesRun;
        if (engine::Scene* running = director->getRunningScene()) sceneTag = running->getTag();
        frameWidth = director->getFrameSize().width;
        director->end();
    });
    GameEmbedding embedding;
    embedding.frameWidth = 480;
    embedding.frameHeight = 640;
    EXPECT_EQ(runGame(embedding), 0);
    EXPECT_EQ(framesRun, 1);
    EXPECT_EQ(sceneTag, 0);
    EXPECT_FLOAT_EQ(frameWidth, 480);
    // The entry leaves nothing running behind it.
    EXPECT_EQ(director->getRunningScene(), nullptr);
}

// The desktop's headless runs: the app's own launch, then only the frames the embedding drives,
// each after its per-frame hook, and the same teardown as a window's.
TEST_F(GameEntryTest, AHeadlessEmbeddingRunsTheLaunchedGameOnlyForTheFramesItDrives) {
    engine::Director* director = engine::Director::getInstance();
    std::vector<std::string> calls;
    GameEmbedding embedding;
    embedding.frameWidth = 720;
    embedding.frameHeight = 1280;
    embedding.window = false;
    embedding.audio = [&calls](std::unique_ptr<engine::AudioBackend> platform) -> std::unique_ptr<engine::AudioBackend> {
        calls.push_back(platform ? "audio from a device" : "audio");
        return std::make_unique<engine::RecordingAudio>();
    };
    embedding.configure = [&] {
        calls.push_back("configure at " + std::to_string(static_cast<int>(director->getFrameSize().width)));
        return true;
    };
    embedding.beforeFrame = [&calls] { calls.push_back("frame"); };
    embedding.drive = [&](const GameEmbedding::Controls& game) {
        const engine::Scene* running = director->getRunningScene();
        calls.push_back(running && running->getTag() == 0 ? "drive the splash" : "drive");
        for (int i = 0; i < 3; ++i) game.step(1.0f / 60);
        return true;
    };
    EXPECT_EQ(runGame(embedding), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"audio", "configure at 720", "drive the splash", "frame", "frame",
                                               "frame"}));
    EXPECT_EQ(director->getRunningScene(), nullptr);
}

// A game that ends while the splash's pictures are still decoding (an activity started again in
// the same process, a desktop test's second run) leaves no load waiting for a completion the
// Director's reset dropped: the next start's splash gets its pictures and hands over.
TEST_F(GameEntryTest, AGameEndedMidLoadLeavesTheNextStartNothingToWaitFor) {
    engine::Director* director = engine::Director::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    GameEmbedding embedding;
    embedding.frameWidth = 720;
    embedding.frameHeight = 1280;
    embedding.window = false;
    embedding.drive = [](const GameEmbedding::Controls&) { return true; };  // not one frame
    ASSERT_EQ(runGame(embedding), 0);
    EXPECT_EQ(textures->pendingCount(), 0);

    bool handedOver = false;
    embedding.drive = [&](const GameEmbedding::Controls& game) {
        // The pictures decode on the cache's worker thread, in real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!handedOver && std::chrono::steady_clock::now() < deadline) {
            game.step(0);
            handedOver = director->getRunningScene()->getTag() != 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };
    ASSERT_EQ(runGame(embedding), 0);
    EXPECT_TRUE(handedOver) << "the splash still waits for its pictures";
}

// A player sees the splash at once: the window opens and the splash is drawn while the
// services start on a thread of their own; the launch waits for them and finds the splash up.
TEST_F(GameEntryTest, TheWindowsFirstFrameIsTheSplashDrawnWhileTheServicesStart) {
    engine::Director* director = engine::Director::getInstance();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id servicesThread = mainThread;
    uint64_t drawnAtLaunch = 0;
    int sceneAtLaunch = -1;
    GameEmbedding embedding;
    embedding.frameWidth = 480;
    embedding.frameHeight = 640;
    embedding.startServices = [&] {
        servicesThread = std::this_thread::get_id();
        return true;
    };
    embedding.launch = [&](const GameEmbedding::Step&) {
        drawnAtLaunch = director->getDrawnFrames();
        if (const engine::Scene* running = director->getRunningScene()) sceneAtLaunch = running->getTag();
        director->end();
        return true;
    };
    EXPECT_EQ(runGame(embedding), 0);
    EXPECT_NE(servicesThread, mainThread);
    EXPECT_EQ(drawnAtLaunch, 1u);
    EXPECT_EQ(sceneAtLaunch, 0);
}

// The window's Escape is the phone's Back key: on the title screen, with nothing open, it ends
// the game as Back does there.
TEST_F(GameEntryTest, EscapeInTheWindowIsBackAndEndsTheGameOnTheTitleScreen) {
    engine::Director* director = engine::Director::getInstance();
    GameEmbedding embedding;
    embedding.frameWidth = 480;
    embedding.frameHeight = 640;
    // In place of the splash the window shows first.
    embedding.launch = [director](const GameEmbedding::Step&) {
        director->replaceScene(HomeScene::createScene());
        return true;
    };
    bool ended = false;
    int sceneTag = -1;
    embedding.drive = [&](const GameEmbedding::Controls& game) {
        for (int frame = 0; frame < 5; ++frame) game.step(1.0f / 60);
        sceneTag = director->getRunningScene()->getTag();
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event key{};
            key.type = type;
            key.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&key);
        }
        for (int frame = 0; frame < 5 && !director->isEndRequested(); ++frame) game.step(1.0f / 60);
        ended = director->isEndRequested();
        director->end();  // the window's loop must not run on when the key did nothing
        return true;
    };
    EXPECT_EQ(runGame(embedding), 0);
    EXPECT_EQ(sceneTag, HomeScene::kSceneTag);
    EXPECT_TRUE(ended);
}

TEST_F(GameEntryTest, TheFirstFailingHookEndsTheEntryWithItsStatus) {
    struct Case {
        bool configured, started, launched, driven;
        int status;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, true, true, true, 2, {"configure"}},
        {true, false, true, true, 2, {"configure", "services"}},
        {true, true, false, true, 2, {"configure", "services", "launch", "frame"}},
        {true, true, true, false, 1, {"configure", "services", "launch", "frame", "drive"}},
        {true, true, true, true, 0, {"configure", "services", "launch", "frame", "drive"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        GameEmbedding embedding;
        embedding.frameWidth = 480;
        embedding.frameHeight = 640;
        embedding.window = false;
        embedding.configure = [&] {
            calls.push_back("configure");
            return c.configured;
        };
        embedding.startServices = [&] {
            calls.push_back("services");
            return c.started;
        };
        // The launch can run frames of its own before the game is handed over.
        embedding.launch = [&](const GameEmbedding::Step& step) {
            calls.push_back("launch");
            step(0);
            return c.launched;
        };
        embedding.beforeFrame = [&calls] { calls.push_back("frame"); };
        embedding.drive = [&](const GameEmbedding::Controls&) {
            calls.push_back("drive");
            return c.driven;
        };
        EXPECT_EQ(runGame(embedding), c.status) << "case " << (&c - cases);
        EXPECT_EQ(calls, c.calls);
    }
}

}  // namespace
