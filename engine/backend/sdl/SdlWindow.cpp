/*
 * Opens an SDL window with its renderer, turns SDL events into calls of the game's handlers, and
 * times the frames. The constructor reports failure through error() and isOpen() instead of
 * throwing, and renderer() may be used only when isOpen() is true. A main loop polls events,
 * draws, then either paces the next frame or sleeps in waitForEvent until input, a timeout or
 * wake(). Impl holds the SDL objects and releases them in its destructor, however far the
 * constructor got.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/drawing/FramePacer.h"
#include "engine/platform/MessageBox.h"
#include "engine/base/RedrawFlag.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    Size designSize;
    std::string error;
    bool mouseDown = false;
    bool ownsMessageBoxes = false;
    FramePacer pacer;
    bool vsync = false;
    // 0 until registered; SDL_RegisterEvents gives (Uint32)-1 when no event numbers are left.
    // wake() does nothing in either case.
    Uint32 wakeEvent = 0;
    ~Impl() {
        // The order matters: the presenter holds the window pointer, and SdlRenderer destroys
        // textures that belong to sdlRenderer, which in turn draws into the window. The video
        // subsystem is quit only if a window or renderer exists, since the constructor's earlier
        // exits have already balanced their own init.
        if (ownsMessageBoxes) MessageBox::setPresenter(nullptr);
        renderer.reset();
        if (sdlRenderer != nullptr) SDL_DestroyRenderer(sdlRenderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (window != nullptr || sdlRenderer != nullptr) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Mouse positions come in window units, so the window's size is used, not the renderer's
    // output size. In a 360x640 window with a 720x1280 design, (90, 160) becomes (180, 960).
    Vec2 toDesign(int x, int y) const {
        int width = 1, height = 1;
        SDL_GetWindowSize(window, &width, &height);
        return Vec2(x * designSize.width / width, designSize.height - y * designSize.height / height);
    }
};

SdlWindow::SdlWindow(const std::string& title, int widthPixels, int heightPixels, Size designSize)
    : _impl(std::make_unique<Impl>()) {
    _impl->designSize = designSize;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _impl->error = SDL_GetError();
        return;
    }
    // With no display SDL falls back to a driver that draws nowhere, and the game would run
    // unseen for good; that driver is used only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The hint also reflects the SDL_VIDEODRIVER environment variable, so either way of naming the
    // driver lets it through.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        _impl->error = "no display to show it on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    _impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPixels,
                                     heightPixels, SDL_WINDOW_SHOWN);
    if (_impl->window == nullptr) {
        _impl->error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    _impl->sdlRenderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (_impl->sdlRenderer == nullptr) _impl->sdlRenderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (_impl->sdlRenderer == nullptr) {
        _impl->error = SDL_GetError();
        // The window stays for Impl to destroy, which also quits the video subsystem; quitting
        // here as above would do it twice.
        return;
    }
    SDL_RendererInfo info{};
    // Asks what was actually obtained: the software fallback, for one, is created without
    // requesting vsync, and then paceFrame has to do the waiting.
    _impl->vsync = SDL_GetRendererInfo(_impl->sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    _impl->wakeEvent = SDL_RegisterEvents(1);
    _impl->renderer = std::make_unique<SdlRenderer>(_impl->sdlRenderer, designSize);
}

SdlWindow::~SdlWindow() = default;

bool SdlWindow::isOpen() const { return _impl->renderer != nullptr; }

const std::string& SdlWindow::error() const { return _impl->error; }

Renderer& SdlWindow::renderer() { return *_impl->renderer; }

void SdlWindow::setClearColor(const Color4B& color) {
    if (_impl->renderer) _impl->renderer->setClearColor(color);
}

void SdlWindow::paceFrame(bool presented) {
    // Presenting with vsync has already waited for the display. A frame that was not presented has
    // not, and without the sleep below the loop would spin.
    if (presented && _impl->vsync) return;
    const double wait = _impl->pacer.delayAfterFrame(elapsedSeconds());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void SdlWindow::waitForEvent(double seconds) {
    // Written as a negated comparison so that NaN and infinity also wait without a limit, as do
    // times whose milliseconds would not fit an int (about 24.8 days). Passing no event to SDL
    // leaves the one that arrived in the queue for pollEvents.
    if (!(seconds < std::numeric_limits<int>::max() / 1000.0)) {
        SDL_WaitEvent(nullptr);
        return;
    }
    // Rounded up: waking a millisecond early would only find the timer not yet due.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

// Ends a waitForEvent by queuing an event of the registered type, which pollEvents then discards
// in its default case. SDL_PushEvent may be called from another thread.
void SdlWindow::wake() {
    if (_impl->wakeEvent == 0 || _impl->wakeEvent == static_cast<Uint32>(-1)) return;
    SDL_Event event{};
    event.type = _impl->wakeEvent;
    SDL_PushEvent(&event);
}

Size SdlWindow::displaySize() {
    Size size(720, 1280);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return size;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
        size = Size(static_cast<float>(mode.w), static_cast<float>(mode.h));
    // SDL counts subsystem inits, so this only undoes the one above and leaves an open window's
    // video running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return size;
}

double SdlWindow::elapsedSeconds() const { return SDL_GetTicks64() / 1000.0; }

void SdlWindow::presentMessageBoxes() {
    SDL_Window* window = _impl->window;
    _impl->ownsMessageBoxes = true;
    // Captures the bare window pointer, valid only while Impl lives; ownsMessageBoxes makes the
    // destructor remove the presenter.
    MessageBox::setPresenter([window](const std::string& message, const std::string& title) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window);
    });
}

void SdlWindow::pollEvents(const Handlers& handlers) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                if (handlers.quit) handlers.quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && handlers.touch) {
                    _impl->mouseDown = true;
                    handlers.touch(Touch::Phase::Began, _impl->toDesign(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Movement without a press that was reported as Began is ignored, so Moved and
                // Ended follow a Began.
                if (_impl->mouseDown && handlers.touch) {
                    handlers.touch(Touch::Phase::Moved, _impl->toDesign(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && _impl->mouseDown && handlers.touch) {
                    _impl->mouseDown = false;
                    handlers.touch(Touch::Phase::Ended, _impl->toDesign(event.button.x, event.button.y));
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Key repeats are filtered out, so holding the key reports one press and, later,
                // one release.
                if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE) &&
                    event.key.repeat == 0 && handlers.backKey) {
                    handlers.backKey(event.type == SDL_KEYDOWN);
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && handlers.background) handlers.background();
                if (event.window.event == SDL_WINDOWEVENT_RESTORED && handlers.foreground) handlers.foreground();
                // The window's old contents may be gone or the wrong size, so a redraw is
                // requested even if the scene has not changed.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED)
                    RedrawFlag::mark();
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
