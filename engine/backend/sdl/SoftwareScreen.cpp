/*
 * Renders node trees into a picture held in memory. The constructor builds a chain: the picture's
 * pixels, an SDL surface over them, a software renderer on that surface, and the engine's renderer
 * on top. If a step fails, the later links stay null and isValid() returns false. drawFrame() then
 * writes straight into the picture, and capture() hands it out without copying.
 */
#include "engine/backend/sdl/SoftwareScreen.h"

#include <SDL.h>

#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

struct SoftwareScreen::Impl {
    // The one frame buffer: SDL draws into the picture's own pixels.
    Image frame;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    // Tears down in reverse order of creation, as each object works on the one before it. The
    // frame is destroyed after this body, so its pixels outlive the surface.
    ~Impl() {
        renderer.reset();
        if (sdlRenderer != nullptr) SDL_DestroyRenderer(sdlRenderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
};

SoftwareScreen::SoftwareScreen(int widthPixels, int heightPixels, Size designSize) : _impl(std::make_unique<Impl>()) {
    // Multiplied in 64 bits because int could overflow: 65536 x 65536 is 2^32.
    if (widthPixels < 1 || heightPixels < 1 || int64_t{widthPixels} * heightPixels > Image::kMaxPixels) return;
    _impl->frame = Image(widthPixels, heightPixels);
    // The surface borrows these pixels, so the frame must not be resized or replaced while the
    // surface lives.
    _impl->surface = SDL_CreateRGBSurfaceWithFormatFrom(_impl->frame.pixels().data(), widthPixels, heightPixels, 32,
                                                        widthPixels * 4, SDL_PIXELFORMAT_RGBA32);
    if (_impl->surface == nullptr) return;
    _impl->sdlRenderer = SDL_CreateSoftwareRenderer(_impl->surface);
    if (_impl->sdlRenderer == nullptr) return;
    _impl->renderer = std::make_unique<SdlRenderer>(_impl->sdlRenderer, designSize);
}

SoftwareScreen::~SoftwareScreen() = default;

bool SoftwareScreen::isValid() const { return _impl->renderer != nullptr; }

// Requires isValid(); there is no renderer to refer to otherwise.
Renderer& SoftwareScreen::renderer() { return *_impl->renderer; }

void SoftwareScreen::setFastPaths(bool enabled) {
    if (_impl->renderer) _impl->renderer->setFastPaths(enabled);
}

void SoftwareScreen::setClearColor(const Color4B& color) {
    if (_impl->renderer) _impl->renderer->setClearColor(color);
}

void SoftwareScreen::drawFrame(const std::vector<Node*>& roots) {
    if (!_impl->renderer) return;
    _impl->renderer->beginFrame();
    for (Node* root : roots) root->visit(*_impl->renderer, AffineTransform::identity());
    Director::getInstance()->drawWebViews(*_impl->renderer);
    _impl->renderer->endFrame();
}

const Image& SoftwareScreen::capture() {
    // The screen is opaque whatever was drawn last.
    auto& bytes = _impl->frame.pixels();
    // Alpha is the last of a pixel's four bytes, hence the start at 3.
    for (size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    return _impl->frame;
}

}  // namespace engine
