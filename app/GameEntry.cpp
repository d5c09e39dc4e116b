#include "app/GameEntry.h"

#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "app/GameLoop.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlWindow.h"

int runGame(int frameWidth, int frameHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) {
        const engine::Size display = engine::SdlWindow::displaySize();
        frameWidth = static_cast<int>(display.width);
        frameHeight = static_cast<int>(display.height);
    }
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    engine::Audio::setBackend(std::make_unique<engine::SdlAudio>(
        [](const std::string& file) { return engine::FileUtils::getInstance()->fullPathForFilename(file); }));
    int status = 0;
    {
        AppDelegate app;
        app.applicationDidFinishLaunching();
        engine::SdlWindow window("Pictoria", frameWidth, frameHeight, director->getVisibleSize());
        if (window.isOpen()) {
            window.presentMessageBoxes();
            director->setRenderer(&window.renderer());
            bool quit = false;
            const engine::SdlWindow::Handlers handlers =
                GameLoop::handlers([&app] { app.applicationDidEnterBackground(); },
                                   [&app] { app.applicationWillEnterForeground(); }, quit);
            GameLoop::run(window, handlers, [director](float dt) { director->mainLoop(dt); }, quit);
            director->setRenderer(nullptr);
        } else {
            status = 2;
        }
        director->reset();
    }
    engine::Audio::setBackend(nullptr);
    return status;
}

extern "C" int SDL_main(int, char*[]) { return runGame(0, 0); }
