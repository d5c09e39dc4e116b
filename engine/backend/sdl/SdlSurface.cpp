/*
 * Converts an SDL surface to RGBA and copies it row by row, since its rows may be padded.
 */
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
    // Only the converted copy is freed; the surface passed in stays the caller's.
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine::sdl
