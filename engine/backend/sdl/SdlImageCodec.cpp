// Image decoding and encoding through SDL2_image.
#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/Image.h"
#include "engine/backend/sdl/SdlSurface.h"

namespace engine {

namespace {

void initCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
}

// Writes through a temporary file beside the target, then renames it into place, so a
// crash leaves the old file or the new one.
template <typename Writer>
bool writeAtomically(const std::string& path, Writer write) {
    const std::string temporary = path + ".tmp";
    if (!write(temporary)) {
        std::remove(temporary.c_str());
        return false;
    }
    const int fd = ::open(temporary.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::optional<Image> Image::decode(const uint8_t* data, size_t size) {
    if (data == nullptr || size == 0) return std::nullopt;
    initCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (stream == nullptr) return std::nullopt;
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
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
    const bool saved = writeAtomically(path, [&](const std::string& target) {
        return IMG_SaveJPG(rgb, target.c_str(), std::clamp(quality, 0, 100)) == 0;
    });
    SDL_FreeSurface(rgb);
    return saved;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) return false;
    initCodecs();
    SDL_Surface* surface = sdl::surfaceFromImage(*this);
    if (surface == nullptr) return false;
    const bool saved = writeAtomically(
        path, [&](const std::string& target) { return IMG_SavePNG(surface, target.c_str()) == 0; });
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
