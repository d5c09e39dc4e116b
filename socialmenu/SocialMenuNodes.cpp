/*
 * Makes the sprites and labels of the social overlay, with one font behind both the drawn labels
 * and the measured widths.
 */
#include "socialmenu/SocialMenuNodes.h"

#include "engine/text/Label.h"
#include "engine/nodes/Sprite.h"

namespace socialui {

// Callers use the result without a check, as tintedFrameSprite does, so a missing frame must still
// give a sprite.
engine::Sprite* frameSprite(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* tintedFrameSprite(const std::string& frame, const engine::Color3B& color) {
    engine::Sprite* sprite = frameSprite(frame);
    sprite->setColor(color);
    sprite->setCascadeColorEnabled(false);
    return sprite;
}

namespace {
// Shared by label and textWidth; with two different fonts, measured widths would not fit the drawn
// text.
const char* const kFont = "fonts/Gotham-Rounded-Bold.ttf";
}  // namespace

engine::Label* label(const std::string& text, float fontSize, const engine::Color3B& color, const engine::Vec2& anchor,
                     float maxLineWidth, engine::TextAlignment alignment) {
    engine::Label* label =
        engine::Label::createWithTTF(text, kFont, fontSize, maxLineWidth, alignment);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    return label;
}

float textWidth(const std::string& text, float fontSize) {
    return engine::Label::measure(text, kFont, fontSize).width;
}

}  // namespace socialui
