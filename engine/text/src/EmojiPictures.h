#pragma once

#include <memory>
#include <string>

#include "engine/media/Image.h"
#include "engine/text/EmojiPicture.h"

namespace engine {

class Texture;

// Emoji pictures scaled to the square size a text shows them at, loaded once and shared.
class EmojiPictures {
public:
    // The picture at `side` × `side` pixels; nothing when it cannot be loaded. Safe from any
    // thread.
    static std::shared_ptr<const Image> image(const EmojiPicture& picture, int side);
    // The same as a texture, held by the cache (main thread only).
    static Texture* texture(const EmojiPicture& picture, int side);
};

}  // namespace engine
