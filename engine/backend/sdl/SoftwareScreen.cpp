#include "engine/backend/sdl/SoftwareScreen.h"

#include <SDL.h>

#include "engine/Node.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlSurface.h"

namespace engine {

struct SoftwareScreen::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    ~Impl() {
        renderer.reset();
        if (sdlRenderer != nullptr) SDL_DestroyRenderer(sdlRenderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
};

SoftwareScreen::SoftwareScreen(int widthPixels, int heightPixels, Size designSize) : _impl(std::make_unique<Impl>()) {
    _impl->surface = SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (_impl->surface == nullptr) return;
    _impl->sdlRenderer = SDL_CreateSoftwareRenderer(_impl->surface);
    if (_impl->sdlRenderer == nullptr) return;
    _impl->renderer = std::make_unique<SdlRenderer>(_impl->sdlRenderer, designSize);
}

SoftwareScreen::~SoftwareScreen() = default;

bool SoftwareScreen::isValid() const { return _impl->renderer != nullptr; }

Renderer& SoftwareScreen::renderer() { return *_impl->renderer; }

void SoftwareScreen::setClearColor(const Color4B& color) {
    if (_impl->renderer) _impl->renderer->setClearColor(color);
}

void SoftwareScreen::drawFrame(const std::vector<Node*>& roots) {
    if (!_impl->renderer) return;
    _impl->renderer->beginFrame();
    for (Node* root : roots) root->visit(*_impl->renderer, AffineTransform::identity());
    _impl->renderer->endFrame();
}

Image SoftwareScreen::capture() const {
    if (_impl->surface == nullptr) return Image();
    std::optional<Image> image = sdl::imageFromSurface(_impl->surface);
    if (!image) return Image();
    // The screen is opaque whatever was drawn last.
    for (size_t i = 3; i < image->pixels().size(); i += 4) image->pixels()[i] = 255;
    return *image;
}

}  // namespace engine
