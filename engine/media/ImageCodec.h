#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/media/ImageSize.h"

namespace engine {

class Image;

// The formats the game ships and downloads; Image reads no other.
enum class ImageFormat { Png, Jpeg, Webp };

// The platform's picture decoders and encoders behind Image. Image checks what it is given
// (format, declared size, room for the pixels) before a codec sees it; the backend installs
// the codec.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // Decodes bytes of `format`, declared `file` pixels large, to `decoded` pixels (a WebP may
    // be scaled down, never up) of RGBA rows `pitch` bytes apart. False when the bytes do not
    // decode to that size.
    virtual bool decodeInto(ImageFormat format, const uint8_t* data, size_t size, const ImageSize& file,
                            const ImageSize& decoded, uint8_t* pixels, int pitch) const = 0;
    // Quality 0..100. The file appears whole or not at all.
    virtual bool saveJpeg(const Image& image, const std::string& path, int quality) const = 0;
    virtual bool savePng(const Image& image, const std::string& path) const = 0;

    static void install(std::unique_ptr<ImageCodec> codec);
    // Nothing while no codec is installed: decoding and saving then fail.
    static const ImageCodec* installed();
};

}  // namespace engine
