/*
 * Tries the named frame and falls back to a fresh empty sprite.
 */
#include "puzzle/FrameSprite.h"

engine::Sprite* frameSprite(const std::string& frameName) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    return engine::Sprite::create();
}
