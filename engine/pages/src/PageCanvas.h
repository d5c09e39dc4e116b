#pragma once

#include <litehtml/litehtml.h>

#include <cstdint>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"

namespace engine {

class Renderer;

// Where a page is drawn: the renderer, the view's node-to-world map and how page pixels lie
// in the view. Page pixels are CSS pixels, y down from the page's top; the view's space is in
// design units, y up. One CSS pixel is one unit times the zoom.
struct PageCanvas {
    Renderer* renderer = nullptr;
    AffineTransform world;
    float zoom = 1;
    float scroll = 0;      // units the page is moved up in the view
    float viewHeight = 0;  // units
    uint8_t opacity = 255;

    Rect toView(const litehtml::position& box) const;
    Rect toView(float x, float y, float width, float height) const;
};

}  // namespace engine
