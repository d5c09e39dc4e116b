// Linking the SDL backend installs its picture codec and font opener into the core before
// main() runs, so every program that links it decodes pictures and draws text the same way.
#include <memory>

#include "engine/text/FontFace.h"
#include "engine/media/ImageCodec.h"
#include "engine/backend/sdl/SdlFont.h"
#include "engine/backend/sdl/SdlImageCodec.h"

namespace engine {

namespace {

const bool kInstalled = [] {
    ImageCodec::install(std::make_unique<SdlImageCodec>());
    FontFace::installOpener(openSdlFontFace);
    return true;
}();

}  // namespace

}  // namespace engine
