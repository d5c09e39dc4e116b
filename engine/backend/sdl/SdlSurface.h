#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Image.h"

namespace engine::sdl {

// Copies any SDL surface into an RGBA image; nothing when the surface cannot be converted.
std::optional<Image> imageFromSurface(SDL_Surface* surface);

// A new RGBA32 surface holding a copy of the image; the caller frees it.
SDL_Surface* surfaceFromImage(const Image& image);

}  // namespace engine::sdl
