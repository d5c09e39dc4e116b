// Image decoding and encoding through SDL2_image.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageSize.h"
#include "engine/backend/sdl/SdlSurface.h"

namespace engine {

namespace {

void initCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
}

// An SDL stream that collects what an encoder writes, so the bytes can reach the disk through
// FileUtils::writeFileAtomically (temporary file, fsync, rename, fsync of the folder).
struct MemoryOutput {
    std::string bytes;
    size_t position = 0;
};

Sint64 memorySize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<MemoryOutput*>(stream->hidden.unknown.data1)->bytes.size());
}

Sint64 memorySeek(SDL_RWops* stream, Sint64 offset, int whence) {
    auto* out = static_cast<MemoryOutput*>(stream->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(out->position)
                                                                     : static_cast<Sint64>(out->bytes.size());
    if (base + offset < 0) return -1;
    out->position = static_cast<size_t>(base + offset);
    return base + offset;
}

size_t memoryRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t memoryWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* out = static_cast<MemoryOutput*>(stream->hidden.unknown.data1);
    const size_t length = size * count;
    if (out->bytes.size() < out->position + length) out->bytes.resize(out->position + length);
    std::memcpy(&out->bytes[out->position], data, length);
    out->position += length;
    return count;
}

int memoryClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

template <typename Encoder>
bool writeAtomically(const std::string& path, Encoder encode) {
    MemoryOutput out;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return false;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = memorySize;
    stream->seek = memorySeek;
    stream->read = memoryRead;
    stream->write = memoryWrite;
    stream->close = memoryClose;
    stream->hidden.unknown.data1 = &out;
    // The encoder closes the stream (freedst = 1) whether it succeeds or not.
    if (!encode(stream) || out.bytes.empty()) return false;
    return FileUtils::writeFileAtomically(path, out.bytes);
}

}  // namespace

namespace {

// Straight into the picture's own buffer, scaled down while decoding when asked.
std::optional<Image> decodeWebp(const uint8_t* data, size_t size, const ImageSize& header, int fitWithin) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return std::nullopt;
    int width = header.width, height = header.height;
    const int longest = std::max(width, height);
    if (fitWithin > 0 && longest > fitWithin) {
        width = std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * fitWithin / longest)));
        height = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * fitWithin / longest)));
        config.options.use_scaling = 1;
        config.options.scaled_width = width;
        config.options.scaled_height = height;
    }
    Image image(width, height);
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.pixels().data();
    config.output.u.RGBA.stride = width * 4;
    config.output.u.RGBA.size = image.pixels().size();
    const VP8StatusCode status = WebPDecode(data, size, &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) return std::nullopt;
    return image;
}

// libpng's simplified reader, straight into the picture's buffer: a sprite sheet is decoded
// once, not into a surface first and copied.
std::optional<Image> decodePng(const uint8_t* data, size_t size) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    if (static_cast<int64_t>(png.width) * png.height > Image::kMaxPixels) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::optional<Image> decodeThroughSdl(const uint8_t* data, size_t size, const char* type) {
    initCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (stream == nullptr) return std::nullopt;
    SDL_Surface* decoded = IMG_LoadTyped_RW(stream, 1, type);
    if (decoded == nullptr) return std::nullopt;
    Image image(decoded->w, decoded->h);
    const int converted = SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels,
                                            decoded->pitch, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                                            decoded->w * 4);
    SDL_FreeSurface(decoded);
    if (converted != 0) return std::nullopt;
    return image;
}

}  // namespace

std::optional<Image> Image::decode(const uint8_t* data, size_t size, int fitWithin, ImageSize* filePixels) {
    if (data == nullptr || size == 0) return std::nullopt;
    // Only the three formats the game ships and downloads, and only as large as a picture the
    // game could hold: SDL_image would rasterise SVG and other formats too, and a hostile avatar
    // response claiming a huge picture could then take gigabytes.
    const std::optional<ImageSize> header = ImageSize::read(data, size);
    if (!header || static_cast<int64_t>(header->width) * header->height > Image::kMaxPixels) return std::nullopt;
    if (filePixels != nullptr) *filePixels = *header;
    static const uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0)
        return decodeWebp(data, size, *header, fitWithin);
    if (size >= 4 && std::memcmp(data, kPng, 4) == 0) return decodePng(data, size);
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return decodeThroughSdl(data, size, "JPG");
    return std::nullopt;
}

std::optional<Image> Image::load(const std::string& path, int fitWithin, ImageSize* filePixels) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes.data(), bytes.size(), fitWithin, filePixels);
}

bool Image::saveJpeg(const std::string& path, int quality) const {
    if (empty()) return false;
    initCodecs();
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 24, SDL_PIXELFORMAT_RGB24);
    if (rgb == nullptr) return false;
    for (int y = 0; y < _height; ++y) {
        auto* row = static_cast<uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
        for (int x = 0; x < _width; ++x) std::memcpy(row + x * 3, pixel(x, y), 3);
    }
    const bool saved = writeAtomically(path, [&](SDL_RWops* stream) {
        return IMG_SaveJPG_RW(rgb, stream, 1, std::clamp(quality, 0, 100)) == 0;
    });
    SDL_FreeSurface(rgb);
    return saved;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    initCodecs();
    // The encoder reads the picture where it is: a screenshot takes no second frame's worth.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(_pixels.data()), _width, _height, 32,
                                                              _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    const bool saved = writeAtomically(path, [&](SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 1) == 0; });
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
