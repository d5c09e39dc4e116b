/*
 * Finds a picture's width and height in its header bytes, trying PNG, then JPEG, then WebP. Each
 * reader checks its own signature and bounds and gives nothing on a mismatch, so the next one gets
 * its turn. Sizes found pass through sized() before they are returned.
 */
#include "engine/media/ImageSize.h"

#include <cstring>

namespace engine {

namespace {

uint32_t bigEndian16(const uint8_t* p) { return uint32_t{p[0]} << 8 | p[1]; }
uint32_t bigEndian32(const uint8_t* p) { return bigEndian16(p) << 16 | bigEndian16(p + 2); }
uint32_t littleEndian16(const uint8_t* p) { return uint32_t{p[1]} << 8 | p[0]; }
uint32_t littleEndian24(const uint8_t* p) { return uint32_t{p[2]} << 16 | littleEndian16(p); }

std::optional<ImageSize> sized(uint32_t width, uint32_t height) {
    // PNG fields are full 32-bit values, so the upper limit keeps the casts to int from going
    // negative.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageSize> readPng(const uint8_t* data, size_t size) {
    static const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 24 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return sized(bigEndian32(data + 16), bigEndian32(data + 20));
}

// Walks the marker segments up to the first start-of-frame, which holds the size.
std::optional<ImageSize> readJpeg(const uint8_t* data, size_t size) {
    if (size < 4 || data[0] != 0xff || data[1] != 0xd8) return std::nullopt;
    size_t at = 2;
    while (at < size) {
        if (data[at] != 0xff) return std::nullopt;
        while (at < size && data[at] == 0xff) ++at;  // fill bytes
        if (at >= size) return std::nullopt;
        const uint8_t marker = data[at++];
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) continue;  // no length field
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;            // image data before any frame
        if (at + 2 > size) return std::nullopt;
        const uint32_t length = bigEndian16(data + at);
        if (length < 2) return std::nullopt;
        // The three exceptions lie inside the frame range but are Huffman tables, a reserved
        // marker and arithmetic conditioning.
        const bool startOfFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            if (at + 7 > size) return std::nullopt;
            // Two length bytes and one precision byte come first, then height before width.
            return sized(bigEndian16(data + at + 5), bigEndian16(data + at + 3));
        }
        // The length counts its own two bytes, so this lands on the next marker or ends the loop.
        at += length;
    }
    return std::nullopt;
}

std::optional<ImageSize> readWebP(const uint8_t* data, size_t size) {
    if (size < 30 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WEBP", 4) != 0) return std::nullopt;
    const uint8_t* chunk = data + 12;
    if (std::memcmp(chunk, "VP8 ", 4) == 0) {
        if (data[23] != 0x9d || data[24] != 0x01 || data[25] != 0x2a) return std::nullopt;
        // The top two bits of each field are a scaling hint, not size.
        return sized(littleEndian16(data + 26) & 0x3fff, littleEndian16(data + 28) & 0x3fff);
    }
    if (std::memcmp(chunk, "VP8L", 4) == 0) {
        if (data[20] != 0x2f) return std::nullopt;
        const uint8_t* bits = data + 21;
        // Both sizes are stored minus one in 14 bits, low bits first: bytes ff c1 00 00 give width
        // 1 + 511 = 512 and height 1 + 3 = 4.
        const uint32_t width = 1 + (bits[0] | uint32_t{bits[1] & 0x3fu} << 8);
        const uint32_t height = 1 + (bits[1] >> 6 | uint32_t{bits[2]} << 2 | uint32_t{bits[3] & 0x0fu} << 10);
        return sized(width, height);
    }
    // The canvas size is stored minus one in 24 bits; its last byte, 29, needs the 30-byte
    // minimum.
    if (std::memcmp(chunk, "VP8X", 4) == 0) return sized(1 + littleEndian24(data + 24), 1 + littleEndian24(data + 27));
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ImageSize::read(const uint8_t* data, size_t size) {
    if (data == nullptr) return std::nullopt;
    if (auto png = readPng(data, size)) return png;
    if (auto jpeg = readJpeg(data, size)) return jpeg;
    return readWebP(data, size);
}

}  // namespace engine
