#include "desktop/DesktopApp.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/GameLoop.h"
#include "app/ScreenSetup.h"
#include "desktop/DesktopExtensions.h"
#include "desktop/DesktopOptions.h"
#include "desktop/ScriptRunner.h"
#include "desktop/VirtualClock.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/EventKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/RecordingAudio.h"
#include "engine/RecordingSystem.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace {

std::string resourceFolder() {
    if (const char* fromEnvironment = std::getenv("PICTORIA_RESOURCES")) return fromEnvironment;
    return PICTORIA_RESOURCES;
}

void configureEngine(const DesktopOptions& options, const ScreenSetup& setup) {
    auto* director = engine::Director::getInstance();
    director->setFrameSize(static_cast<float>(options.frameWidth), static_cast<float>(options.frameHeight));
    director->setDesignResolutionSize(setup.designWidth, setup.designHeight);
    director->setContentScaleFactor(setup.contentScale);
    auto* files = engine::FileUtils::getInstance();
    files->setAssetRoot(resourceFolder());
    files->setSearchPaths({setup.resourceFolder});
    // Absolute, as a device's writable folder is: a relative one would be looked up among the
    // resource folders when the game asks whether a stored file exists.
    if (!options.dataFolder.empty()) files->setWritablePath(std::filesystem::absolute(options.dataFolder).string());
    engine::Settings::getInstance()->reload();
}

void frame(const RunnerHooks& hooks, float dt) {
    if (hooks.beforeFrame) hooks.beforeFrame();
    engine::Director::getInstance()->mainLoop(dt);
}

// Lets the first scene's start-up work finish (the splash loads the sprite sheets and hands
// over) without moving virtual time, so a scene started by name finds what it needs.
void finishStartUp(const RunnerHooks& hooks) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::TextureCache::getInstance()->pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        frame(hooks, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < 3; ++i) frame(hooks, 0);
}

// Starts the scene asked for by name, or the registry's default when the launch ran none.
bool startScene(const DesktopOptions& options, const SceneRegistry& scenes, const RunnerHooks& hooks,
                std::ostream& err) {
    auto* director = engine::Director::getInstance();
    if (options.scene.empty() && director->getRunningScene() != nullptr) return true;
    if (director->getRunningScene() != nullptr) finishStartUp(hooks);
    const std::string name = options.scene.empty() ? scenes.defaultName() : options.scene;
    engine::Scene* scene = scenes.create(name);
    if (scene == nullptr) {
        err << "pictoria: no scene \"" << name << "\"; known:";
        for (const auto& known : scenes.names()) err << " " << known;
        err << "\n";
        return false;
    }
    if (director->getRunningScene() == nullptr) {
        director->runWithScene(scene);
    } else {
        director->replaceScene(scene);
        frame(hooks, 0);  // the replacement takes effect in a frame; scripts start on it
    }
    return true;
}


bool runScript(const DesktopOptions& options, ScriptRunner& runner, std::ostream& err) {
    if (options.script.empty() && !options.headless) return true;
    std::ifstream file;
    std::istream* input = &std::cin;
    if (!options.script.empty() && options.script != "-") {
        file.open(options.script);
        if (!file) {
            err << "pictoria: cannot read the script " << options.script << "\n";
            return false;
        }
        input = &file;
    }
    std::string error;
    if (!runner.run(*input, error)) {
        err << "pictoria: " << (options.script.empty() || options.script == "-" ? "script" : options.script) << " "
            << error << "\n";
        return false;
    }
    return true;
}

}  // namespace

int runDesktop(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    std::string problem;
    const std::optional<DesktopOptions> parsed = DesktopOptions::parse(argc, argv, problem);
    if (!parsed) {
        err << "pictoria: " << problem << "\n" << DesktopOptions::usage();
        return 2;
    }
    const DesktopOptions& options = *parsed;
    const ScreenSetup setup = ScreenSetup::forFrame(options.frameWidth, options.frameHeight);
    configureEngine(options, setup);

    SceneRegistry scenes;
    RunnerHooks hooks;
    installDesktopExtensions(scenes, hooks);

    std::unique_ptr<VirtualClock> clock;
    if (options.clock) clock = std::make_unique<VirtualClock>(*options.clock);

    // Headless runs record the system services; a window uses the real ones. Sounds are
    // recorded either way (and played in a window).
    std::unique_ptr<engine::RecordingSystem> system;
    if (options.headless) system = std::make_unique<engine::RecordingSystem>();
    auto sounds = std::make_unique<engine::RecordingAudio>(
        options.headless ? nullptr
                         : std::make_unique<engine::SdlAudio>([](const std::string& file) {
                               return engine::FileUtils::getInstance()->fullPathForFilename(file);
                           }));
    engine::RecordingAudio* soundLog = sounds.get();
    engine::Audio::setBackend(std::move(sounds));

    const std::string host = options.host.empty() ? (options.headless ? "recording" : "demo") : options.host;
    if (host != "none") {
        if (hooks.startHost) {
            std::string error;
            if (!hooks.startHost(host, &error)) {
                err << "pictoria: the " << host << " host did not start: " << error << "\n";
                return 2;
            }
        } else {
            err << "pictoria: no host in this build; running without one\n";
        }
    }

    if (hooks.launch) hooks.launch(setup);
    if (!startScene(options, scenes, hooks, err)) return 2;

    int status = 0;
    auto* director = engine::Director::getInstance();
    if (options.headless) {
        ScriptRunner runner({hooks, [&hooks](float dt) { frame(hooks, dt); }, options.frameWidth, options.frameHeight,
                             &soundLog->log(), &system->log(), &out});
        status = runScript(options, runner, err) ? 0 : 1;
    } else {
        engine::SdlWindow window("Pictoria", static_cast<int>(options.frameWidth * options.zoom),
                                 static_cast<int>(options.frameHeight * options.zoom), director->getVisibleSize());
        if (!window.isOpen()) {
            err << "pictoria: no window: " << window.error() << " (try --headless)\n";
            director->reset();
            return 2;
        }
        window.presentMessageBoxes();
        director->setRenderer(&window.renderer());
        bool quit = false;
        const engine::SdlWindow::Handlers handlers = GameLoop::handlers(
            [&hooks, director] {
                if (hooks.background) {
                    hooks.background();
                } else {
                    director->stopAnimation();
                    engine::Audio::pauseAll();
                }
            },
            [&hooks, director] {
                if (hooks.foreground) {
                    hooks.foreground();
                } else {
                    director->startAnimation();
                    engine::Audio::resumeAll();
                }
            },
            quit);
        ScriptRunner runner({hooks,
                             [&](float dt) {
                                 window.pollEvents(handlers);
                                 frame(hooks, dt);
                             },
                             options.frameWidth, options.frameHeight, &soundLog->log(), nullptr, &out});
        if (!runScript(options, runner, err)) status = 1;
        if (status == 0) GameLoop::run(window, handlers, [&hooks](float dt) { frame(hooks, dt); }, quit);
        director->setRenderer(nullptr);
    }
    director->reset();
    engine::Audio::end();
    engine::Audio::setBackend(nullptr);
    return status;
}
