#include "engine/backend/sdl/SdlSurface.h"

#include <cstring>

namespace engine::sdl {

std::optional<Image> imageFromSurface(SDL_Surface* surface) {
    if (surface == nullptr) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.pixel(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

SDL_Surface* surfaceFromImage(const Image& image) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    image.pixel(0, y), static_cast<size_t>(image.width()) * 4);
    }
    return surface;
}

}  // namespace engine::sdl
