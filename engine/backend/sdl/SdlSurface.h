#pragma once

#include <SDL.h>

#include <optional>

#include "engine/media/Image.h"

namespace engine::sdl {

// Copies any SDL surface into an RGBA image; nothing when the surface cannot be converted.
std::optional<Image> imageFromSurface(SDL_Surface* surface);

}  // namespace engine::sdl
