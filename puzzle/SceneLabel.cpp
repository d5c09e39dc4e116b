/*
 * Creates a label and sets its anchor; position, colour and parent are left to the caller.
 */
#include "puzzle/SceneLabel.h"

#include "engine/text/Label.h"

engine::Label* sceneLabel(const std::string& text, float size, const engine::Vec2& anchor) {
    engine::Label* label = engine::Label::createWithTTF(text, "fonts/Gotham-Rounded-Bold.ttf", size);
    label->setAnchorPoint(anchor);
    return label;
}
