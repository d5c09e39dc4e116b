#pragma once

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// Cuts a picture to the shape of "img/mask.png": the result keeps the picture's colour and
// alpha times the mask's alpha, at the mask's size. Like any render target the result comes
// out bottom-up, so callers set vertical flip on the sprite they show it with.
class RoundCorneredSprite {
public:
    RoundCorneredSprite() = default;

    // A new texture of the mask's size; null when the mask picture is missing.
    static engine::Texture* getMaskedTexture(engine::Texture* texture);
    // A new sprite (marked for automatic release) showing getMaskedTexture(texture).
    static engine::Sprite* getMaskedSprite(engine::Texture* texture);
};
