/*
 * Holds a picture's pixels, or a source that can produce them again on demand. getImage() fills
 * the memory copy when it is missing, writePixels() can bypass that copy, and releasePixels()
 * drops it. Each texture has an id, which is passed to the registered watchers when the texture is
 * destroyed, so they can let go of what they keep for it.
 */
#include "engine/drawing/Texture.h"

#include <atomic>
#include <cstring>
#include <map>
#include <utility>

#include "engine/nodes/Director.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

namespace {

// Atomic, so textures created on different threads still get different ids.
std::atomic<uint64_t> nextId{1};

std::map<const void*, std::function<void(uint64_t)>>& destructionWatchers() {
    // Never destroyed: textures held by other statics may go after it at exit.
    static auto* watchers = new std::map<const void*, std::function<void(uint64_t)>>();
    return *watchers;
}

}  // namespace

Texture::Texture(Image image, Size filePixels)
    : _image(std::move(image)),
      _filePixels(filePixels),
      _decodedWidth(_image.width()),
      _decodedHeight(_image.height()),
      _id(nextId++) {}

Texture::~Texture() {
    // A callback must not unregister its own watcher, since that would erase the map entry this
    // loop stands on.
    for (const auto& [watcher, onDestroyed] : destructionWatchers()) onDestroyed(_id);
}

Texture* Texture::create(Image image) {
    const Size pixels(static_cast<float>(image.width()), static_cast<float>(image.height()));
    return create(std::move(image), pixels);
}

Texture* Texture::create(Image image, Size filePixels) {
    auto* texture = new Texture(std::move(image), filePixels);
    texture->autorelease();
    return texture;
}

Texture* Texture::createUndecoded(int decodedWidth, int decodedHeight, Size filePixels, PixelSource source) {
    // The image starts empty; the sizes set below let getImage() allocate the right buffer later.
    auto* texture = new Texture(Image(), filePixels);
    texture->_decodedWidth = decodedWidth;
    texture->_decodedHeight = decodedHeight;
    texture->_source = std::move(source);
    texture->autorelease();
    return texture;
}

const Image& Texture::getImage() const {
    if (_image.empty() && _source && _decodedWidth > 0 && _decodedHeight > 0) {
        Image again(_decodedWidth, _decodedHeight);
        // The new image is kept only if the source succeeds. After a failure _image stays empty
        // and the next call tries again.
        if (_source(again.pixels().data(), _decodedWidth * 4)) _image = std::move(again);
    }
    return _image;
}

bool Texture::writePixels(uint8_t* pixels, int pitch) const {
    // With no copy in memory the source writes straight into the caller's buffer, and nothing is
    // kept here.
    if (_image.empty()) return _source && _source(pixels, pitch);
    for (int y = 0; y < _image.height(); ++y) {
        // Rows are copied one by one because pitch may exceed the row: at width 3 and pitch 16, 12
        // bytes are copied and 4 skipped.
        std::memcpy(pixels + static_cast<size_t>(y) * pitch, _image.pixel(0, y), static_cast<size_t>(_image.width()) * 4);
    }
    return true;
}

void Texture::setImage(Image image) {
    _filePixels = Size(static_cast<float>(image.width()), static_cast<float>(image.height()));
    _decodedWidth = image.width();
    _decodedHeight = image.height();
    _image = std::move(image);
    _source = nullptr;  // these pixels are made here, not read from a file
    // The id stays the same, so the revision is what shows that the pixels changed.
    ++_revision;
    RedrawFlag::mark();
}

void Texture::releasePixels() const {
    // Without a source the pixels could not be brought back, so they are kept.
    if (_source) _image = Image();
}

Size Texture::getContentSize() const {
    const float scale = Director::getInstance()->getContentScaleFactor();
    return getContentSizeInPixels() / (scale > 0 ? scale : 1);
}

void Texture::watchDestruction(const void* watcher, std::function<void(uint64_t id)> onDestroyed) {
    // One callback per watcher: registering again replaces the earlier one. A watcher whose
    // callback uses it must unregister before it is destroyed.
    destructionWatchers()[watcher] = std::move(onDestroyed);
}

void Texture::unwatchDestruction(const void* watcher) { destructionWatchers().erase(watcher); }

}  // namespace engine
