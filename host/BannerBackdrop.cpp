/*
 * Puts a black strip into the engine's notification node and takes it out again, recognising its
 * own node there by name.
 */
#include "host/BannerBackdrop.h"

#include "engine/nodes/Director.h"
#include "engine/nodes/LayerColor.h"

namespace {

constexpr const char* kName = "banner_backdrop";

}  // namespace

void BannerBackdrop::show(float height) {
    engine::Director* director = engine::Director::getInstance();
    // There is one slot, so a node already in it is left alone; a second show therefore keeps the
    // first strip and its height.
    if (director->getNotificationNode()) return;
    engine::LayerColor* strip =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), director->getVisibleSize().width, height);
    strip->setName(kName);
    strip->setAnchorPoint(engine::Vec2(0, 0));
    strip->setPosition(engine::Vec2(0, 0));
    director->setNotificationNode(strip);
}

bool BannerBackdrop::isShown() {
    const engine::Node* node = engine::Director::getInstance()->getNotificationNode();
    return node && node->getName() == kName;
}

void BannerBackdrop::remove() {
    if (isShown()) engine::Director::getInstance()->setNotificationNode(nullptr);
}
