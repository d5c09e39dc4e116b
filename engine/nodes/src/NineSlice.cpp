/*
 * Computes the patches for stretching a picture without distorting its corners. Each axis is cut
 * on its own into cap, middle and cap, and the two cuts are then crossed into a grid of source and
 * destination rectangles, with the rows turned over because the two spaces count height from
 * opposite ends.
 */
#include "engine/nodes/src/NineSlice.h"

#include <algorithm>

namespace engine {

namespace {

// The three source spans of one axis and the three stretched spans they map to.
struct Axis {
    float source[4];
    float destination[4];
};

// A picture length of 30 with the middle at 10 and 10 long gives source cuts 0, 10, 20, 30.
// Stretched to 100 they land on 0, 10, 90, 100; squeezed to 12, shrink is 12 / 20 = 0.6 and they
// land on 0, 6, 6, 12.
Axis cutAxis(float pictureLength, float capStart, float capLength, float length) {
    const float first = std::clamp(capStart, 0.0f, pictureLength);
    // Limited to what the first cap leaves, so the caps cannot overlap even when the insets reach
    // past the picture.
    const float last = std::clamp(pictureLength - capStart - capLength, 0.0f, pictureLength - first);
    Axis axis{{0, first, pictureLength - last, pictureLength}, {}};
    const float caps = first + last;
    const float shrink = caps > length && caps > 0 ? length / caps : 1.0f;
    axis.destination[0] = 0;
    axis.destination[1] = first * shrink;
    axis.destination[2] = length - last * shrink;
    axis.destination[3] = length;
    return axis;
}

}  // namespace

std::vector<NineSlice::Patch> NineSlice::layout(const Size& pictureSize, const Rect& capInsets, const Size& size) {
    Rect centre = capInsets;
    // One empty side is enough to replace the whole rectangle, including its origin.
    if (centre.size.width <= 0 || centre.size.height <= 0) {
        centre = Rect(pictureSize.width / 3, pictureSize.height / 3, pictureSize.width / 3, pictureSize.height / 3);
    }
    const Axis x = cutAxis(pictureSize.width, centre.origin.x, centre.size.width, size.width);
    // Rows: the picture's are counted from the top, the node's from the bottom.
    const Axis y = cutAxis(pictureSize.height, centre.origin.y, centre.size.height, size.height);
    std::vector<Patch> patches;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source(x.source[column], y.source[row], x.source[column + 1] - x.source[column],
                              y.source[row + 1] - y.source[row]);
            // Row 0 is the picture's top: with height 100 and cuts 0 and 10 it fills 90 to 100 in
            // the node.
            const float top = size.height - y.destination[row];
            const float bottom = size.height - y.destination[row + 1];
            const Rect destination(x.destination[column], bottom, x.destination[column + 1] - x.destination[column],
                                   top - bottom);
            if (source.size.width <= 0 || source.size.height <= 0) continue;
            if (destination.size.width <= 0 || destination.size.height <= 0) continue;
            patches.push_back({source, destination});
        }
    }
    return patches;
}

}  // namespace engine
