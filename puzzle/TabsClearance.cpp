/*
 * Compares a text's vertical span with that of the closed social tabs and narrows the allowed
 * width only when the two meet.
 */
#include "puzzle/TabsClearance.h"

#include "engine/base/Rect.h"
#include "engine/nodes/Node.h"
#include "socialmenu/SocialMenu.h"

namespace {

// Space kept between the scene's texts and the social tabs.
constexpr float kTabsMargin = 24;

}  // namespace

float widthClearOfTheTabs(const engine::Node* sceneLayer, const engine::Node* text, float sceneWidth) {
    const auto* social = dynamic_cast<const SocialMenu*>(sceneLayer->getChildByName("socialMenu"));
    if (!social) return sceneWidth;
    const engine::Rect tabs = social->getClosedTabsBox();
    const engine::Size size = text->getContentSize();
    const engine::Vec2 anchor = text->getAnchorPoint();
    // The content size ignores the text's scale, so an earlier shrinking does not change the
    // answer.
    const float bottom = text->getPosition().y - anchor.y * size.height;
    if (bottom + size.height < tabs.getMinY() || bottom > tabs.getMaxY()) return sceneWidth;
    // The tabs' side is taken off twice to keep the text centred: tabs ending at x = 60 in a scene
    // 640 wide leave 640 - 2 * (60 + 24) = 472.
    return sceneWidth - 2 * (tabs.getMaxX() + kTabsMargin);
}
