#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

// A picture's size in pixels, read from the header of PNG, JPEG or WebP bytes without decoding
// them, so a decoder is never asked for a picture larger than the game can hold.
struct ImageSize {
    int width = 0;
    int height = 0;

    // Nothing when the bytes are none of the three formats or the header is cut short.
    static std::optional<ImageSize> read(const uint8_t* data, size_t size);
};

}  // namespace engine
