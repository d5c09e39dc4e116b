/*
 * Draws the mask and then the picture into an off-screen target, so that the mask's alpha is in
 * place when the picture is multiplied by it. getMaskedSprite passes on a null from
 * getMaskedTexture, which also arises from a null picture or a target that cannot be created.
 */
#include "social/RoundCorneredSprite.h"

#include "engine/drawing/RenderTarget.h"
#include "engine/nodes/Sprite.h"
#include "engine/drawing/Texture.h"

engine::Texture* RoundCorneredSprite::getMaskedTexture(engine::Texture* texture) {
    engine::Sprite* mask = engine::Sprite::create("img/mask.png");
    if (!mask || !texture) return nullptr;
    const engine::Size size = mask->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    mask->setPosition(centre);
    mask->setBlendFunc({engine::BlendFunc::Factor::One, engine::BlendFunc::Factor::Zero});

    // The picture keeps its own size: the mask decides the shape, not a scale.
    engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
    picture->setPosition(centre);
    // The source is multiplied by the alpha already in the target, and nothing of the target is
    // added: over mask alpha 0.5, picture alpha 0.8 becomes 0.4. Rendering the picture before the
    // mask would break this.
    picture->setBlendFunc({engine::BlendFunc::Factor::DstAlpha, engine::BlendFunc::Factor::Zero});

    engine::RenderTarget* target =
        engine::RenderTarget::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;
    target->getTexture()->setAntiAliasTexParameters();
    target->begin();
    target->render(mask);
    target->render(picture);
    target->end();
    return target->getTexture();
}

engine::Sprite* RoundCorneredSprite::getMaskedSprite(engine::Texture* texture) {
    engine::Texture* masked = getMaskedTexture(texture);
    return masked ? engine::Sprite::createWithTexture(masked) : nullptr;
}
