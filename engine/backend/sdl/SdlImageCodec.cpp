// Image decoding and encoding through SDL2_image.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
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

std::optional<Image> Image::decode(const uint8_t* data, size_t size) {
    if (data == nullptr || size == 0) return std::nullopt;
    initCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (stream == nullptr) return std::nullopt;
    // Only the three formats the game ships and downloads, and only as large as a picture the
    // game could hold: SDL_image would rasterise SVG and other formats too, and a hostile avatar
    // response claiming a huge picture could then take gigabytes.
    const std::optional<ImageSize> header = ImageSize::read(data, size);
    const char* type = IMG_isPNG(stream) ? "PNG" : IMG_isJPG(stream) ? "JPG" : IMG_isWEBP(stream) ? "WEBP" : nullptr;
    if (type == nullptr || !header ||
        static_cast<int64_t>(header->width) * header->height > Image::kMaxPixels) {
        SDL_RWclose(stream);
        return std::nullopt;
    }
    SDL_Surface* decoded = IMG_LoadTyped_RW(stream, 1, type);
    if (decoded == nullptr) return std::nullopt;
    std::optional<Image> image = sdl::imageFromSurface(decoded);
    SDL_FreeSurface(decoded);
    return image;
}

std::optional<Image> Image::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes);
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
    SDL_Surface* surface = sdl::surfaceFromImage(*this);
    if (surface == nullptr) return false;
    const bool saved = writeAtomically(path, [&](SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 1) == 0; });
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
