#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// How much ink covers each pixel of a text picture, 0 (none) to 255 (all), rows from the top.
class CoverageMap {
public:
    CoverageMap() = default;
    CoverageMap(int width, int height)
        : _width(width), _height(height), _values(static_cast<size_t>(width) * height, 0) {}

    int width() const { return _width; }
    int height() const { return _height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    uint8_t* row(int y) { return &_values[static_cast<size_t>(y) * _width]; }
    const uint8_t* row(int y) const { return &_values[static_cast<size_t>(y) * _width]; }
    // 0 outside the map.
    uint8_t at(int x, int y) const { return contains(x, y) ? row(y)[x] : 0; }
    // Keeps the stronger of the ink there and `value`.
    void raise(int x, int y, uint8_t value) {
        uint8_t& here = row(y)[x];
        if (value > here) here = value;
    }
    // Keeps the stronger ink where `other`, its top-left corner at (left, top), lies over this
    // map; what lies outside is cut.
    void raiseFrom(const CoverageMap& other, int left, int top) {
        const int xBegin = std::max(0, -left);
        const int xEnd = std::min(other.width(), _width - left);
        for (int y = std::max(0, -top); y < other.height() && top + y < _height; ++y) {
            const uint8_t* __restrict from = other.row(y);
            uint8_t* __restrict to = row(top + y);
            for (int x = xBegin; x < xEnd; ++x) to[left + x] = std::max(to[left + x], from[x]);
        }
    }
    std::vector<uint8_t>& values() { return _values; }
    const std::vector<uint8_t>& values() const { return _values; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _values;
};

}  // namespace engine
