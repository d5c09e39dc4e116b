#pragma once

#include "engine/media/ImageCodec.h"

namespace engine {

// PNG through libpng, WebP through libwebp, JPEG and both encoders through SDL2_image.
class SdlImageCodec : public ImageCodec {
public:
    bool decodeInto(ImageFormat format, const uint8_t* data, size_t size, const ImageSize& file,
                    const ImageSize& decoded, uint8_t* pixels, int pitch) const override;
    bool saveJpeg(const Image& image, const std::string& path, int quality) const override;
    bool savePng(const Image& image, const std::string& path) const override;
};

}  // namespace engine
