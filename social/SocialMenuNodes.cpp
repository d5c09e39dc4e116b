/*
 * Builds the small nodes a menu is made of: sprites from named sprite frames, plain or tinted, and
 * text labels in one fixed font.
 */
#include "social/SocialMenuNodes.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace socialui {

engine::Sprite* frameSprite(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    // When the frame yields no sprite, an empty one stands in, so tintedFrameSprite can set a
    // colour without a null check.
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* tintedFrameSprite(const std::string& frame, const engine::Color3B& color) {
    engine::Sprite* sprite = frameSprite(frame);
    sprite->setColor(color);
    // The tint stays on this sprite; children added to it keep their own colours.
    sprite->setCascadeColorEnabled(false);
    return sprite;
}

engine::Label* label(const std::string& text, float fontSize, const engine::Color3B& color, const engine::Vec2& anchor,
                     float maxLineWidth, engine::TextAlignment alignment) {
    engine::Label* label =
        engine::Label::createWithTTF(text, "fonts/Gotham-Rounded-Bold.ttf", fontSize, maxLineWidth, alignment);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    return label;
}

}  // namespace socialui
