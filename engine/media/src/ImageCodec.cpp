#include "engine/media/ImageCodec.h"

#include <utility>

namespace engine {

namespace {

// Kept for the life of the process: picture loads on worker threads may outlast main().
std::unique_ptr<ImageCodec>& installedCodec() {
    static auto* codec = new std::unique_ptr<ImageCodec>;
    return *codec;
}

}  // namespace

void ImageCodec::install(std::unique_ptr<ImageCodec> codec) { installedCodec() = std::move(codec); }

const ImageCodec* ImageCodec::installed() { return installedCodec().get(); }

}  // namespace engine
