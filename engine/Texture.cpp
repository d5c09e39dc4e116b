/*
 * Numbers each texture from an atomic counter that starts at 1 and converts its pixel size to
 * design units with the Director's scale factor.
 */
#include "engine/Texture.h"

#include <atomic>
#include <utility>

#include "engine/Director.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextId{1};
}  // namespace

Texture::Texture(Image image) : _image(std::move(image)), _id(nextId++) {}

Texture* Texture::create(Image image) {
    auto* texture = new Texture(std::move(image));
    texture->autorelease();
    return texture;
}

void Texture::setImage(Image image) {
    _image = std::move(image);
    ++_revision;
}

Size Texture::getContentSize() const {
    const float scale = Director::getInstance()->getContentScaleFactor();
    // A scale of zero or less counts as 1; at scale 2, 200 pixels give 100 units.
    return getContentSizeInPixels() / (scale > 0 ? scale : 1);
}

}  // namespace engine
