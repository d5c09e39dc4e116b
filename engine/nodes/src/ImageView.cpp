/*
 * Shows a picture, from a file or a sprite-sheet frame, as a child sprite that sets the view's
 * content size, and can report taps on the view to a click callback.
 */
#include "engine/nodes/ImageView.h"

#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/TapListener.h"
#include "engine/events/Touch.h"

namespace engine {

ImageView* ImageView::create(const std::string& image, TextureType type) {
    auto* view = Creator::create<ImageView>();
    if (!view) return nullptr;
    view->setAnchorPoint(Vec2(0.5f, 0.5f));
    view->loadTexture(image, type);
    return view->_picture ? view : nullptr;
}

void ImageView::loadTexture(const std::string& image, TextureType type) {
    Sprite* picture = type == TextureType::Plist ? Sprite::createWithSpriteFrameName(image) : Sprite::create(image);
    // A failed load leaves the earlier picture, name and size in place; in create there is none,
    // so create returns nullptr.
    if (picture == nullptr) return;
    if (_picture) removeChild(_picture.get());
    _picture = picture;
    _image = image;
    _type = type;
    setContentSize(picture->getContentSize());
    // Centres the sprite, whose anchor is its middle: a 100 × 60 picture goes to (50, 30) and
    // fills the view.
    picture->setPosition(picture->getContentSize().width / 2, picture->getContentSize().height / 2);
    addChild(picture, -1);
}

void ImageView::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (_listener != nullptr) dispatcher->removeEventListener(_listener);
        _listener = nullptr;
        return;
    }
    _listener = addNodeTapListeners({this}, {[](Touch*, Event*) { return true; },
                                             [this](Touch*, Event*) {
                                                 // Looked up at each tap, so the callback may be set
                                                 // or changed after touch is enabled.
                                                 if (_onClick) _onClick(this);
                                             }});
}

}  // namespace engine
