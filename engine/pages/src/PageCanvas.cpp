/*
 * Turns page boxes into view rectangles, flipping y.
 */
#include "engine/pages/src/PageCanvas.h"

namespace engine {

Rect PageCanvas::toView(const litehtml::position& box) const {
    return toView(static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                  static_cast<float>(box.height));
}

Rect PageCanvas::toView(float x, float y, float width, float height) const {
    // The box's lower edge becomes the origin: view height 400, scroll 50 and zoom 2 put a box at
    // y 10, height 20, at 450 - 60 = 390.
    return Rect(x * zoom, viewHeight + scroll - (y + height) * zoom, width * zoom, height * zoom);
}

}  // namespace engine
