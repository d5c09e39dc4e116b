#include "engine/media/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/media/ImageCodec.h"

namespace engine {

Image::Image(int width, int height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * _height * 4, 0) {}

Image::Image(int width, int height, Unfilled)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<size_t>(_width) * _height * 4) {}

Image Image::unfilled(int width, int height) { return Image(width, height, Unfilled{}); }

Image Image::flippedVertically() const {
    Image flipped = unfilled(_width, _height);
    const size_t row = static_cast<size_t>(_width) * 4;
    for (int y = 0; y < _height; ++y) {
        std::copy_n(pixel(0, y), row, flipped.pixel(0, _height - 1 - y));
    }
    return flipped;
}

namespace {

// The format and the size the picture decodes to, or nothing for bytes the game does not read.
struct Plan {
    ImageFormat format;
    ImageSize file;     // as the header declares it
    ImageSize decoded;  // after scaling
};

// Only the three formats the game ships and downloads, and only as large as a picture the game
// could hold: a platform decoder may rasterise SVG and other formats too, and a hostile avatar
// response claiming a huge picture could then take gigabytes.
std::optional<Plan> plan(const uint8_t* data, size_t size, int fitWithin) {
    if (data == nullptr || size == 0) return std::nullopt;
    const std::optional<ImageSize> header = ImageSize::read(data, size);
    if (!header || static_cast<int64_t>(header->width) * header->height > Image::kMaxPixels) return std::nullopt;
    static const uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
    Plan result{ImageFormat::Png, *header, *header};
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0) {
        result.format = ImageFormat::Webp;
        // Scaled while decoding, never up.
        const int longest = std::max(header->width, header->height);
        if (fitWithin > 0 && longest > fitWithin) {
            result.decoded.width =
                std::max(1, static_cast<int>(std::lround(static_cast<double>(header->width) * fitWithin / longest)));
            result.decoded.height =
                std::max(1, static_cast<int>(std::lround(static_cast<double>(header->height) * fitWithin / longest)));
        }
    } else if (size >= 4 && std::memcmp(data, kPng, 4) == 0) {
        result.format = ImageFormat::Png;
    } else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        result.format = ImageFormat::Jpeg;
    } else {
        return std::nullopt;
    }
    return result;
}

bool decodePlanned(const uint8_t* data, size_t size, const Plan& plan, uint8_t* pixels, int pitch) {
    const ImageCodec* codec = ImageCodec::installed();
    return codec != nullptr && codec->decodeInto(plan.format, data, size, plan.file, plan.decoded, pixels, pitch);
}

}  // namespace

std::optional<ImageSize> Image::decodedSize(const uint8_t* data, size_t size, int fitWithin, ImageSize* filePixels) {
    const std::optional<Plan> planned = plan(data, size, fitWithin);
    if (!planned) return std::nullopt;
    if (filePixels != nullptr) *filePixels = planned->file;
    return planned->decoded;
}

bool Image::decodeInto(const uint8_t* data, size_t size, int fitWithin, uint8_t* pixels, int pitch) {
    const std::optional<Plan> planned = plan(data, size, fitWithin);
    return planned && pixels != nullptr && pitch >= planned->decoded.width * 4 &&
           decodePlanned(data, size, *planned, pixels, pitch);
}

std::optional<Image> Image::decode(const uint8_t* data, size_t size, int fitWithin, ImageSize* filePixels) {
    const std::optional<Plan> planned = plan(data, size, fitWithin);
    if (!planned) return std::nullopt;
    if (filePixels != nullptr) *filePixels = planned->file;
    // A decoder that succeeds writes every pixel; on failure the picture is dropped.
    Image image = unfilled(planned->decoded.width, planned->decoded.height);
    if (!decodePlanned(data, size, *planned, image.pixels().data(), image.width() * 4)) return std::nullopt;
    return image;
}

std::optional<std::vector<uint8_t>> Image::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    // A 32-bit build reads at most 2 GB at once (its std::streamsize is 32 bits).
    if (size < 0 || size > std::numeric_limits<std::streamsize>::max()) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<Image> Image::load(const std::string& path, int fitWithin, ImageSize* filePixels) {
    const std::optional<std::vector<uint8_t>> bytes = readFile(path);
    if (!bytes) return std::nullopt;
    return decode(bytes->data(), bytes->size(), fitWithin, filePixels);
}

bool Image::saveJpeg(const std::string& path, int quality) const {
    const ImageCodec* codec = ImageCodec::installed();
    return !empty() && codec != nullptr && codec->saveJpeg(*this, path, std::clamp(quality, 0, 100));
}

bool Image::savePng(const std::string& path) const {
    const ImageCodec* codec = ImageCodec::installed();
    return !empty() && codec != nullptr && codec->savePng(*this, path);
}

}  // namespace engine
