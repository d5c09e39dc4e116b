#pragma once

#include <vector>

#include "engine/base/Rect.h"

namespace engine {

// How a picture is cut into nine patches and stretched: the corners keep their size, the
// edges stretch along one axis, the centre along both.
struct NineSlice {
    struct Patch {
        Rect source;       // in the picture, design units from its top-left corner
        Rect destination;  // in the stretched node, design units from its bottom-left corner
    };

    // `capInsets` is the centre patch in the picture's space (from its top-left); an empty
    // rectangle means the middle third. When the size is smaller than the two caps together,
    // the caps shrink in proportion and the middle vanishes. Patches of no area are left out.
    static std::vector<Patch> layout(const Size& pictureSize, const Rect& capInsets, const Size& size);
};

}  // namespace engine
