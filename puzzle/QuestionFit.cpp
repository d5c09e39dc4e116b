#include "puzzle/QuestionFit.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/nodes/ScaleToFit.h"

namespace {

// The box's rounded border and a margin inside it, on each side.
constexpr float kSidePadding = 22;
// The picture's rim above its white inside, and below it the rim with its shadow; the text
// keeps a margin inside them.
constexpr float kTopRim = 7;
constexpr float kBottomRim = 13;
constexpr float kEndMargin = 8;

}  // namespace

void fitQuestion(engine::Label* question, const engine::Node* box) {
    const engine::Rect bounds = box->getBoundingBox();
    // The text reaches anchor × its height below the box's middle and the rest above.
    const float anchor = question->getAnchorPoint().y;
    const float middle = bounds.getMidY();
    const float above = bounds.getMaxY() - kTopRim - kEndMargin - middle;
    const float below = middle - (bounds.getMinY() + kBottomRim + kEndMargin);
    const float height = std::min(above / (1 - anchor), below / anchor);
    engine::scaleToFit(question, engine::Size(bounds.size.width - 2 * kSidePadding, std::max(height, 0.0f)));
}
