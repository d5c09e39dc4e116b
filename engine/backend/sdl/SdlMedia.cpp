// Linking the SDL backend installs its picture codec into the core before main() runs, so
// every program that links it decodes pictures the same way.
#include <memory>

#include "engine/media/ImageCodec.h"
#include "engine/backend/sdl/SdlImageCodec.h"

namespace engine {

namespace {

const bool kInstalled = [] {
    ImageCodec::install(std::make_unique<SdlImageCodec>());
    return true;
}();

}  // namespace

}  // namespace engine
