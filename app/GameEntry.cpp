#include "app/GameEntry.h"

#include <sys/resource.h>

#include <future>
#include <memory>
#include <string>
#include <utility>

#include "app/AppDelegate.h"
#include "app/FrameLog.h"
#include "app/GameLoop.h"
#include "engine/media/Audio.h"
#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/drawing/TextureCache.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace {

using Step = GameEmbedding::Step;

// The nice value of the services' thread beside the window (Linux sets it per thread).
constexpr int kServicesNice = 10;

// The lambda resolves a sound's path only when it is called, so search paths set later by the
// launch still count.
std::unique_ptr<engine::AudioBackend> platformAudio(bool window) {
    if (!window) return nullptr;
    return std::make_unique<engine::SdlAudio>(
        [](const std::string& file) { return engine::FileUtils::getInstance()->fullPathForFilename(file); });
}

bool configure(const GameEmbedding& embedding) { return !embedding.configure || embedding.configure(); }

bool startServices(const GameEmbedding& embedding) { return !embedding.startServices || embedding.startServices(); }

bool launch(const GameEmbedding& embedding, AppDelegate& app, const Step& step) {
    if (embedding.launch) return embedding.launch(step);
    return app.applicationDidFinishLaunching();
}

using Controls = GameEmbedding::Controls;

// The application's own going to the background and coming back, for the window and for a
// front end that drives frames itself.
Controls controls(AppDelegate& app, Step step) {
    return {std::move(step), [&app] { app.applicationDidEnterBackground(); },
            [&app] { app.applicationWillEnterForeground(); }};
}

// A missing drive hook counts as success, so a windowed game goes straight on to its loop.
int drive(const GameEmbedding& embedding, const Controls& game) {
    return !embedding.drive || embedding.drive(game) ? 0 : 1;
}

int runHeadless(const GameEmbedding& embedding, AppDelegate& app, const Step& step) {
    if (!configure(embedding) || !startServices(embedding) || !launch(embedding, app, step)) return 2;
    return drive(embedding, controls(app, step));
}

// The window opens, and its first picture is drawn, while the services start: a player sees
// the splash before the launch's slow work, not after it.
int runWindow(const GameEmbedding& embedding, AppDelegate& app, const Step& step, int frameWidth, int frameHeight,
              FrameLog& log) {
    std::future<bool> services = std::async(std::launch::async, [&embedding] {
        // What starts here (the Java VM and the threads it makes) yields the core to the frames:
        // on a busy or single core the window and the splash come first.
        setpriority(PRIO_PROCESS, 0, kServicesNice);
        return startServices(embedding);
    });
    const bool configured = configure(embedding);
    const bool sized = embedding.windowWidth > 0 && embedding.windowHeight > 0;
    engine::Director* director = engine::Director::getInstance();
    engine::SdlWindow window("Pictoria", sized ? embedding.windowWidth : frameWidth,
                             sized ? embedding.windowHeight : frameHeight, director->getVisibleSize());
    if (!window.isOpen()) {
        services.wait();
        if (embedding.noWindow) embedding.noWindow(window.error());
        return 2;
    }
    window.presentMessageBoxes();
    director->setRenderer(&window.renderer());
    if (configured && embedding.splashFirst) {
        AppDelegate::showSplash();
        log.frameStarts();
        director->drawFrame();
        log.frameEnds(true);
    }
    const bool started = services.get();
    int status = 2;
    if (configured && started && launch(embedding, app, step)) {
        bool quit = false;
        Controls game = controls(app, nullptr);
        const engine::SdlWindow::Handlers handlers = GameLoop::handlers(game.background, game.foreground, quit);
        game.step = [&](float dt) {
            window.pollEvents(handlers);
            step(dt);
        };
        status = drive(embedding, game);
        if (status == 0) GameLoop::run(window, handlers, embedding.beforeFrame, quit, log);
    }
    director->setRenderer(nullptr);
    return status;
}

}  // namespace

int runGame(const GameEmbedding& embedding) {
    FrameLog log = FrameLog::fromEnvironment();
    int frameWidth = embedding.frameWidth;
    int frameHeight = embedding.frameHeight;
    if (frameWidth <= 0 || frameHeight <= 0) {
        const engine::Size display = engine::SdlWindow::displaySize();
        frameWidth = static_cast<int>(display.width);
        frameHeight = static_cast<int>(display.height);
    }
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    std::unique_ptr<engine::AudioBackend> sounds = platformAudio(embedding.window);
    engine::Audio::setBackend(embedding.audio ? embedding.audio(std::move(sounds)) : std::move(sounds));
    const Step step = [&embedding, director](float dt) {
        if (embedding.beforeFrame) embedding.beforeFrame();
        director->mainLoop(dt);
    };
    int status = 2;
    {
        AppDelegate app;  // ends the audio when it goes
        status = embedding.window ? runWindow(embedding, app, step, frameWidth, frameHeight, log)
                                  : runHeadless(embedding, app, step);
        director->reset();
        // The reset dropped the queued completions of the loads in flight; a later start in this
        // process (an activity created again) would otherwise wait for them for good.
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    engine::Audio::setBackend(nullptr);
    return status;
}

extern "C" int SDL_main(int, char*[]) { return runGame(); }
