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

#include "app/GameEntry.h"
#include "app/ScreenSetup.h"
#include "desktop/DesktopExtensions.h"
#include "desktop/DesktopOptions.h"
#include "desktop/EmbeddedJvm.h"
#include "desktop/ScriptRunner.h"
#include "desktop/VirtualClock.h"
#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/recording/RecordingAudio.h"
#include "engine/recording/RecordingSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/drawing/TextureCache.h"

namespace {

using Step = GameEmbedding::Step;

std::string resourceFolder() {
    if (const char* fromEnvironment = std::getenv("PICTORIA_RESOURCES")) return fromEnvironment;
    return PICTORIA_RESOURCES;
}

void configureEngine(const DesktopOptions& options, const ScreenSetup& setup) {
    auto* director = engine::Director::getInstance();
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

// The host --host asks for (by default the demo one in a window, the recording one headless);
// false, having said why, when it did not start.
bool startHost(const DesktopOptions& options, const RunnerHooks& hooks, std::ostream& err) {
    const std::string host = options.host.empty() ? (options.headless ? "recording" : "demo") : options.host;
    if (host == "none") return true;
    if (!hooks.startHost) {
        err << "pictoria: no host in this build; running without one\n";
        return true;
    }
    std::string error;
    if (hooks.startHost(host, &error)) {
        if (hooks.echoHostCalls) hooks.echoHostCalls(options.verbose);
        return true;
    }
    err << "pictoria: the " << host << " host did not start: " << error << "\n";
    return false;
}

// Lets the first scene's start-up work finish (the splash loads the sprite sheets and hands
// over) without moving virtual time, so a scene started by name finds what it needs.
void finishStartUp(const Step& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::TextureCache::getInstance()->pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < 3; ++i) step(0);
}

// Starts the scene asked for by name, or the registry's default when the launch ran none.
bool startScene(const DesktopOptions& options, const SceneRegistry& scenes, const Step& step, std::ostream& err) {
    auto* director = engine::Director::getInstance();
    if (options.scene.empty() && director->getRunningScene() != nullptr) return true;
    if (director->getRunningScene() != nullptr) finishStartUp(step);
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
        step(0);  // the replacement takes effect in a frame; scripts start on it
    }
    return true;
}

// A window needs an X11 or Wayland display; SDL_VIDEODRIVER names another way to draw one.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

void sayNoWindow(std::ostream& err, const std::string& why) {
    err << "pictoria: cannot open a window: " << why << ".\n"
        << "A window needs a display (DISPLAY or WAYLAND_DISPLAY). Without one, run the game headless\n"
        << "under a script: pictoria --headless --script FILE (see the README, \"Running headless\").\n";
}

bool runScript(const DesktopOptions& options, ScriptRunner& runner, std::ostream& err) {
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
    if (!options.headless && !hasDisplay()) {
        sayNoWindow(err, "no display is set");
        return 2;
    }
    const ScreenSetup setup = ScreenSetup::forFrame(options.frameWidth, options.frameHeight);

    SceneRegistry scenes;
    RunnerHooks hooks;
    installDesktopExtensions(scenes, hooks);

    std::unique_ptr<VirtualClock> clock;
    if (options.clock) clock = std::make_unique<VirtualClock>(*options.clock);
    // Headless runs record the system services; a window uses the real ones.
    std::unique_ptr<engine::RecordingSystem> system;
    if (options.headless) system = std::make_unique<engine::RecordingSystem>();
    engine::RecordingAudio* sounds = nullptr;

    GameEmbedding embedding;
    embedding.frameWidth = options.frameWidth;
    embedding.frameHeight = options.frameHeight;
    embedding.windowWidth = static_cast<int>(options.frameWidth * options.zoom);
    embedding.windowHeight = static_cast<int>(options.frameHeight * options.zoom);
    embedding.window = !options.headless;
    // Sounds are recorded either way (and played in a window).
    embedding.audio = [&sounds](std::unique_ptr<engine::AudioBackend> platform) -> std::unique_ptr<engine::AudioBackend> {
        auto recording = std::make_unique<engine::RecordingAudio>(std::move(platform));
        sounds = recording.get();
        return recording;
    };
    embedding.splashFirst = options.scene.empty();
    embedding.configure = [&] {
        configureEngine(options, setup);
        return true;
    };
    const std::thread::id mainThread = std::this_thread::get_id();
    embedding.startServices = [&, mainThread] {
        const bool started = startHost(options, hooks, err);
        if (std::this_thread::get_id() != mainThread) EmbeddedJvm::detachThisThread();
        return started;
    };
    embedding.launch = [&](const Step& step) {
        if (hooks.launch) hooks.launch(setup);
        return startScene(options, scenes, step, err);
    };
    embedding.beforeFrame = hooks.beforeFrame;
    // Headless, the script is all that runs; in a window a given script runs first.
    if (options.headless || !options.script.empty()) {
        embedding.drive = [&](const GameEmbedding::Controls& game) {
            ScriptRunner runner({hooks, game, options.frameWidth, options.frameHeight, &sounds->log(),
                                 system ? &system->log() : nullptr, &out});
            return runScript(options, runner, err);
        };
    }
    embedding.noWindow = [&err](const std::string& why) { sayNoWindow(err, why); };
    return runGame(embedding);
}
