#pragma once

#include <memory>
#include <string>

#include "engine/text/FontFace.h"

namespace engine {

// A TrueType face through SDL2_ttf: the backend's FontFace opener.
std::unique_ptr<FontFace> openSdlFontFace(const std::string& path, int pixelSize, int outline);

}  // namespace engine
