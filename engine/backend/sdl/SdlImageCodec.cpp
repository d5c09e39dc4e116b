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

enum class Format { Png, Jpeg, Webp };

// The format and the size the picture decodes to, or nothing for bytes the game does not read.
struct Plan {
    Format format;
    ImageSize file;     // as the header declares it
    ImageSize decoded;  // after scaling
};

// Only the three formats the game ships and downloads, and only as large as a picture the game
// could hold: SDL_image would rasterise SVG and other formats too, and a hostile avatar response
// claiming a huge picture could then take gigabytes.
std::optional<Plan> plan(const uint8_t* data, size_t size, int fitWithin) {
    if (data == nullptr || size == 0) return std::nullopt;
    const std::optional<ImageSize> header = ImageSize::read(data, size);
    if (!header || static_cast<int64_t>(header->width) * header->height > Image::kMaxPixels) return std::nullopt;
    static const uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
    Plan result{Format::Png, *header, *header};
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0) {
        result.format = Format::Webp;
        // Scaled while decoding, never up.
        const int longest = std::max(header->width, header->height);
        if (fitWithin > 0 && longest > fitWithin) {
            result.decoded.width =
                std::max(1, static_cast<int>(std::lround(static_cast<double>(header->width) * fitWithin / longest)));
            result.decoded.height =
                std::max(1, static_cast<int>(std::lround(static_cast<double>(header->height) * fitWithin / longest)));
        }
    } else if (size >= 4 && std::memcmp(data, kPng, 4) == 0) {
        result.format = Format::Png;
    } else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        result.format = Format::Jpeg;
    } else {
        return std::nullopt;
    }
    return result;
}

bool decodeWebp(const uint8_t* data, size_t size, const Plan& plan, uint8_t* pixels, int pitch) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return false;
    if (plan.decoded.width != plan.file.width || plan.decoded.height != plan.file.height) {
        config.options.use_scaling = 1;
        config.options.scaled_width = plan.decoded.width;
        config.options.scaled_height = plan.decoded.height;
    }
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels;
    config.output.u.RGBA.stride = pitch;
    config.output.u.RGBA.size = static_cast<size_t>(pitch) * plan.decoded.height;
    const VP8StatusCode status = WebPDecode(data, size, &config);
    WebPFreeDecBuffer(&config.output);
    return status == VP8_STATUS_OK;
}

// libpng's simplified reader.
bool decodePng(const uint8_t* data, size_t size, const Plan& plan, uint8_t* pixels, int pitch) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return false;
    png.format = PNG_FORMAT_RGBA;
    const bool fits = static_cast<int>(png.width) == plan.decoded.width && static_cast<int>(png.height) == plan.decoded.height;
    if (!fits || !png_image_finish_read(&png, nullptr, pixels, pitch, nullptr)) {
        png_image_free(&png);
        return false;
    }
    return true;
}

bool decodeThroughSdl(const uint8_t* data, size_t size, const Plan& plan, uint8_t* pixels, int pitch) {
    initCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (stream == nullptr) return false;
    SDL_Surface* decoded = IMG_LoadTyped_RW(stream, 1, "JPG");
    if (decoded == nullptr) return false;
    const bool fits = decoded->w == plan.decoded.width && decoded->h == plan.decoded.height;
    const bool converted = fits && SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels,
                                                     decoded->pitch, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
    SDL_FreeSurface(decoded);
    return converted;
}

bool decodePlanned(const uint8_t* data, size_t size, const Plan& plan, uint8_t* pixels, int pitch) {
    switch (plan.format) {
        case Format::Webp: return decodeWebp(data, size, plan, pixels, pitch);
        case Format::Png: return decodePng(data, size, plan, pixels, pitch);
        case Format::Jpeg: return decodeThroughSdl(data, size, plan, pixels, pitch);
    }
    return false;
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
    Image image(planned->decoded.width, planned->decoded.height);
    if (!decodePlanned(data, size, *planned, image.pixels().data(), image.width() * 4)) return std::nullopt;
    return image;
}

std::optional<std::vector<uint8_t>> Image::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<Image> Image::load(const std::string& path, int fitWithin, ImageSize* filePixels) {
    const std::optional<std::vector<uint8_t>> bytes = readFile(path);
    if (!bytes) return std::nullopt;
    return decode(bytes->data(), bytes->size(), fitWithin, filePixels);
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
