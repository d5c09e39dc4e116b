#include "puzzle/QuestionFit.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/nodes/ScaleToFit.h"

namespace {

// The box's rounded border and a margin inside it, on each side.
constexpr float kSidePadding = 22;
constexpr float kEndPadding = 12;

}  // namespace

void fitQuestion(engine::Label* question, const engine::Node* box) {
    const engine::Rect bounds = box->getBoundingBox();
    // The text reaches anchor × its height below the box's middle and the rest above.
    const float anchor = question->getAnchorPoint().y;
    const float halfRoom = bounds.size.height / 2 - kEndPadding;
    engine::scaleToFit(question, engine::Size(bounds.size.width - 2 * kSidePadding,
                                              halfRoom / std::max(anchor, 1 - anchor)));
}
