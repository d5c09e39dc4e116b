/*
 * Holds pixels of four bytes each, zeroed at the start, and copies them upside down row by row.
 */
#include "engine/Image.h"

#include <algorithm>

namespace engine {

Image::Image(int width, int height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * _height * 4, 0) {}

Image Image::flippedVertically() const {
    Image flipped(_width, _height);
    const size_t row = static_cast<size_t>(_width) * 4;
    for (int y = 0; y < _height; ++y) {
        std::copy_n(pixel(0, y), row, flipped.pixel(0, _height - 1 - y));
    }
    return flipped;
}

}  // namespace engine
