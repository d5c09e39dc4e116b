#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DefaultInitAllocator.h"

namespace engine {

struct ImageSize;

// A decoded picture in memory: RGBA, 8 bits a channel, straight (not premultiplied) alpha,
// rows from the top.
class Image {
public:
    using Pixels = std::vector<uint8_t, DefaultInitAllocator<uint8_t>>;

    Image() = default;
    // A fully transparent picture of the given size in pixels.
    Image(int width, int height);
    // A picture of the given size whose pixels are not set: for a caller that writes every one
    // of them before anything reads the picture (a decoder, a text drawn whole).
    static Image unfilled(int width, int height);

    // The most pixels a decoded picture may have: 4096 × 4096, far above any picture the game
    // ships or downloads.
    static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

    // Decodes PNG, JPEG or WebP from memory; nothing on a broken or unknown picture, or on one
    // of more than kMaxPixels. A WebP picture larger than `fitWithin` pixels on its longer side
    // is scaled down to it while decoding (0: full size). `filePixels` receives the size the
    // bytes declare.
    static std::optional<Image> decode(const uint8_t* data, size_t size, int fitWithin = 0,
                                       ImageSize* filePixels = nullptr);
    static std::optional<Image> decode(const std::vector<uint8_t>& data) {
        return decode(data.data(), data.size());
    }
    // Reads and decodes a file given by its full path.
    static std::optional<Image> load(const std::string& path, int fitWithin = 0, ImageSize* filePixels = nullptr);
    // The size decode() would give, from the header alone; nothing where decode() would fail at once.
    static std::optional<ImageSize> decodedSize(const uint8_t* data, size_t size, int fitWithin = 0,
                                                ImageSize* filePixels = nullptr);
    // Decodes as decode() does into memory given (rows `pitch` bytes apart, of decodedSize()),
    // such as a renderer's texture: no picture of its own in between.
    static bool decodeInto(const uint8_t* data, size_t size, int fitWithin, uint8_t* pixels, int pitch);
    // A whole file's bytes; nothing when it cannot be read.
    static std::optional<std::vector<uint8_t>> readFile(const std::string& path);

    // Writes a baseline JPEG in RGB (the alpha channel is dropped); quality 0..100. The file
    // appears whole or not at all. False when it cannot be written.
    bool saveJpeg(const std::string& path, int quality = 90) const;
    // Writes a PNG with alpha, whole or not at all.
    bool savePng(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }

    // Four bytes R, G, B, A of the pixel at column x, row y (from the top).
    uint8_t* pixel(int x, int y) { return &_pixels[(static_cast<size_t>(y) * _width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const {
        return &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    }
    Pixels& pixels() { return _pixels; }
    const Pixels& pixels() const { return _pixels; }

    // The same picture upside down (row order reversed).
    Image flippedVertically() const;

private:
    struct Unfilled {};
    Image(int width, int height, Unfilled);

    int _width = 0;
    int _height = 0;
    Pixels _pixels;
};

}  // namespace engine
