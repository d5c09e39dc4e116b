/*
 * Paints a light strip with an "Ad" tag and a caption onto the director's notification node while
 * the banner backdrop shows. The strip's node name is the only record that this was done, so
 * repeated calls add nothing until that child is gone.
 */
#include "desktop/DemoBanner.h"

#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "engine/nodes/LayerColor.h"
#include "host/BannerBackdrop.h"

namespace {

constexpr const char* kName = "demoBanner";
constexpr const char* kFont = "fonts/Roboto-Bold.ttf";
// The backdrop reaches this far above the banner's top edge.
constexpr float kBackdropMargin = 5;

}  // namespace

void DemoBanner::dressBackdrop() {
    if (!BannerBackdrop::isShown()) return;
    engine::Node* backdrop = engine::Director::getInstance()->getNotificationNode();
    if (backdrop->getChildByName(kName)) return;
    const engine::Size size = backdrop->getContentSize();
    const float height = size.height - kBackdropMargin;
    // A backdrop no taller than the margin leaves no room for a strip.
    if (height <= 0) return;

    auto* banner = engine::LayerColor::create(engine::Color4B(246, 247, 249, 255), size.width, height);
    banner->setName(kName);
    backdrop->addChild(banner);
    auto* tag = engine::LayerColor::create(engine::Color4B(250, 190, 30, 255), 34, 20);
    // The tag is 20 high, so height - 26 leaves 6 units above it, equal to the gap on its left.
    tag->setPosition(6, height - 26);
    banner->addChild(tag);
    engine::Label* ad = engine::Label::createWithTTF("Ad", kFont, 13);
    ad->setTextColor(engine::Color4B(255, 255, 255, 255));
    // Half of the tag's 34 by 20, which centres the text.
    ad->setPosition(17, 10);
    tag->addChild(ad);
    engine::Label* caption = engine::Label::createWithTTF("Demo banner advertisement", kFont, height * 0.36f);
    caption->setTextColor(engine::Color4B(90, 98, 110, 255));
    caption->setPosition(size.width / 2, height / 2);
    banner->addChild(caption);
}
