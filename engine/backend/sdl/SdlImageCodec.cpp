// Picture decoding and encoding through libpng, libwebp and SDL2_image.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/storage/FileUtils.h"
#include "engine/media/Image.h"
#include "engine/backend/sdl/SdlImageCodec.h"
#include "engine/backend/sdl/SdlSurface.h"

namespace engine {

namespace {

// std::call_once lets every path that needs SDL2_image call this first, even from several threads,
// while IMG_Init runs a single time.
void initCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
}

// An SDL stream that collects what an encoder writes, so the bytes can reach the disk through
// FileUtils::writeFileAtomically (temporary file, fsync, rename, fsync of the folder).
struct MemoryOutput {
    std::string bytes;
    // May lie past the end of bytes after a seek; the next write then grows the string, and resize
    // fills the gap with zeros.
    size_t position = 0;
};

Sint64 memorySize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<MemoryOutput*>(stream->hidden.unknown.data1)->bytes.size());
}

// Counts from the start, the current position or the end: with 100 bytes collected, offset -4 from
// the end gives 96. A target before the start returns -1 and leaves the position alone.
Sint64 memorySeek(SDL_RWops* stream, Sint64 offset, int whence) {
    auto* out = static_cast<MemoryOutput*>(stream->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(out->position)
                                                                     : static_cast<Sint64>(out->bytes.size());
    if (base + offset < 0) return -1;
    out->position = static_cast<size_t>(base + offset);
    return base + offset;
}

size_t memoryRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Overwrites what lies at the position and grows the string only for the part past its end: 8
// bytes at position 96 of 100 make 104. SDL expects the number of objects written, not of bytes,
// hence count.
size_t memoryWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* out = static_cast<MemoryOutput*>(stream->hidden.unknown.data1);
    const size_t length = size * count;
    if (out->bytes.size() < out->position + length) out->bytes.resize(out->position + length);
    std::memcpy(&out->bytes[out->position], data, length);
    out->position += length;
    return count;
}

// Frees the stream alone. The MemoryOutput behind it belongs to writeAtomically, which still reads
// its bytes after the encoder has closed the stream.
int memoryClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// encode must close the stream on each path, since nothing here frees it, and return whether it
// succeeded. A failed or empty encoding returns before the file at path is touched.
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

// Decodes straight into the caller's buffer, which must hold pitch * decoded.height bytes. The
// decoder itself scales: a 2048x1024 file wanted at 1024x512 with a pitch of 4096 needs 2097152
// bytes and no full-size picture in between.
bool decodeWebp(const uint8_t* data, size_t size, const ImageSize& file, const ImageSize& decoded, uint8_t* pixels,
                int pitch) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return false;
    if (decoded.width != file.width || decoded.height != file.height) {
        config.options.use_scaling = 1;
        config.options.scaled_width = decoded.width;
        config.options.scaled_height = decoded.height;
    }
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels;
    config.output.u.RGBA.stride = pitch;
    config.output.u.RGBA.size = static_cast<size_t>(pitch) * decoded.height;
    const VP8StatusCode status = WebPDecode(data, size, &config);
    // Runs after a failure too. The buffer was declared external, so the caller's pixels are not
    // freed.
    WebPFreeDecBuffer(&config.output);
    return status == VP8_STATUS_OK;
}

// libpng's simplified reader.
bool decodePng(const uint8_t* data, size_t size, const ImageSize& decoded, uint8_t* pixels, int pitch) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return false;
    // Set after the header is read, because that call fills format with the file's own; libpng
    // then converts to four 8-bit channels.
    png.format = PNG_FORMAT_RGBA;
    const bool fits = static_cast<int>(png.width) == decoded.width && static_cast<int>(png.height) == decoded.height;
    // There is no scaling here, so another size is refused before any pixel is written. The reader
    // state opened above must then be freed; a successful finish frees it itself.
    if (!fits || !png_image_finish_read(&png, nullptr, pixels, pitch, nullptr)) {
        png_image_free(&png);
        return false;
    }
    return true;
}

bool decodeThroughSdl(const uint8_t* data, size_t size, const ImageSize& expected, uint8_t* pixels, int pitch) {
    initCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (stream == nullptr) return false;
    SDL_Surface* decoded = IMG_LoadTyped_RW(stream, 1, "JPG");
    if (decoded == nullptr) return false;
    const bool fits = decoded->w == expected.width && decoded->h == expected.height;
    const bool converted = fits && SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels,
                                                     decoded->pitch, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
    SDL_FreeSurface(decoded);
    return converted;
}

}  // namespace

// Only WebP uses file, to tell whether to scale; PNG and JPEG fail unless decoded is the picture's
// real size.
bool SdlImageCodec::decodeInto(ImageFormat format, const uint8_t* data, size_t size, const ImageSize& file,
                               const ImageSize& decoded, uint8_t* pixels, int pitch) const {
    switch (format) {
        case ImageFormat::Webp: return decodeWebp(data, size, file, decoded, pixels, pitch);
        case ImageFormat::Png: return decodePng(data, size, decoded, pixels, pitch);
        case ImageFormat::Jpeg: return decodeThroughSdl(data, size, decoded, pixels, pitch);
    }
    return false;
}

bool SdlImageCodec::saveJpeg(const Image& image, const std::string& path, int quality) const {
    initCodecs();
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 24, SDL_PIXELFORMAT_RGB24);
    if (rgb == nullptr) return false;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = static_cast<uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
        // Takes the first three bytes of a pixel: alpha is dropped, not blended in. Rows are found
        // by pitch, since SDL may pad them.
        for (int x = 0; x < image.width(); ++x) std::memcpy(row + x * 3, image.pixel(x, y), 3);
    }
    const bool saved = writeAtomically(path, [&](SDL_RWops* stream) {
        return IMG_SaveJPG_RW(rgb, stream, 1, quality) == 0;
    });
    SDL_FreeSurface(rgb);
    return saved;
}

bool SdlImageCodec::savePng(const Image& image, const std::string& path) const {
    initCodecs();
    // The encoder reads the picture where it is: a screenshot takes no second frame's worth.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels().data()), image.width(), image.height(),
                                           32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    const bool saved = writeAtomically(path, [&](SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 1) == 0; });
    // The surface only borrows the image's pixels, so freeing it leaves them in place.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
