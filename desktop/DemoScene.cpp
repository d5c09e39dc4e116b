/*
 * Builds one scene that exercises the engine's node types, laid out from the top of the visible
 * area downwards. The sprite sheet is loaded first because the frame lookups below depend on it.
 * Pictures that cannot be created are skipped, so the rest of the scene still appears. Several
 * nodes carry names by which they can be found later.
 */
#include "desktop/DemoScene.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/nodes/Director.h"
#include "engine/nodes/ImageView.h"
#include "engine/text/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/LayerGradient.h"
#include "engine/actions/MoveBy.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/drawing/RenderTarget.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "engine/drawing/SpriteFrameCache.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

const char* const kFont = "fonts/Gotham-Rounded-Bold.ttf";

// The avatar picture cut to the mask's shape, as the social layer does it.
engine::Sprite* maskedPicture() {
    engine::Sprite* mask = engine::Sprite::create("img/mask.png");
    engine::Sprite* picture = engine::Sprite::create("img/twk.jpg");
    // The caller leaves the avatar out when this returns null.
    if (mask == nullptr || picture == nullptr) return nullptr;
    const engine::Size size = mask->getContentSize();
    mask->setPosition(size.width / 2, size.height / 2);
    picture->setPosition(size.width / 2, size.height / 2);
    // One and Zero make the mask overwrite whatever the target holds, its alpha included.
    mask->setBlendFunc({engine::BlendFunc::Factor::One, engine::BlendFunc::Factor::Zero});
    // The picture is multiplied by the alpha already in the target: where the mask's alpha is 0
    // nothing remains, where it is 1 the picture shows in full. This is why the mask must be
    // rendered first.
    picture->setBlendFunc({engine::BlendFunc::Factor::DstAlpha, engine::BlendFunc::Factor::Zero});
    engine::RenderTarget* target =
        engine::RenderTarget::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (target == nullptr) return nullptr;
    target->getTexture()->setAntiAliasTexParameters();
    target->begin();
    target->render(mask);
    target->render(picture);
    target->end();
    engine::Sprite* masked = engine::Sprite::createWithTexture(target->getTexture());
    masked->setFlippedY(true);  // render targets come out bottom-up
    return masked;
}

}  // namespace

// Only builds the scene; running it is left to the caller.
engine::Scene* DemoScene::createScene() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("game.plist", "game.png");
    engine::Scene* scene = engine::Scene::create();
    scene->setName("demo");
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const float w = size.width, h = size.height;

    // Added first so that this white layer lies behind everything else and shows in the bottom
    // third, which the sky leaves uncovered.
    scene->addChild(engine::LayerColor::create(Color4B(255, 255, 255, 255)));
    // Covers the upper two thirds: with h = 960 it is 640 high and starts at 320.
    auto* sky = engine::LayerGradient::create(Color4B(101, 213, 255, 255), Color4B(255, 255, 255, 255), w, h - h / 3);
    sky->setPosition(0, h / 3);
    scene->addChild(sky);

    engine::Label* title = engine::Label::createWithTTF("Engine demo", kFont, 52);
    title->enableOutline(Color4B(0, 0, 0, 255), 4);
    title->setPosition(w / 2, h - 70);
    title->setName("title");
    scene->addChild(title);

    engine::Label* glow = engine::Label::createWithTTF("Congratulations!", kFont, 48);
    glow->enableShadow(Color4B(66, 141, 169, 255), engine::Size(3, -3), 40);
    glow->enableGlow(Color4B(66, 141, 169, 255));
    glow->setPosition(w / 2, h - 150);
    scene->addChild(glow);

    engine::Label* wrapped = engine::Label::createWithTTF(
        "Labels wrap long texts between words and keep\nexplicit line breaks, centred.", kFont, 24, 520,
        engine::TextAlignment::Center);
    wrapped->setTextColor(Color4B(4, 66, 89, 255));
    wrapped->setPosition(w / 2, h - 240);
    scene->addChild(wrapped);

    // Every script and emoji: letters the font lacks come from the fallback fonts, emoji
    // (with variants the set lacks shown as their base) from the game's pictures.
    engine::Label* scripts = engine::Label::createWithTTF(
        "Zo\u00eb \U0001F338 \u5c71\u7530 \u03a9\u043c\u0438\u0440 \U0001F44D\U0001F3FD \U0001F3C3\u200D\u2640\uFE0F #\uFE0F\u20E3 \U0001F1EF\U0001F1F5",
        kFont, 24);
    scripts->setTextColor(Color4B(4, 66, 89, 255));
    scripts->enableShadow(Color4B(0, 0, 0, 69), engine::Size(2, -2));
    scripts->setPosition(w / 2, h - 302);
    scripts->setName("scripts");
    scene->addChild(scripts);

    // Header row: frames tinted black, the level bar at 60 %.
    const float row = h - 340;
    // The two x values suit a 640-wide view, where each icon's centre is 50 units from its edge.
    for (const auto& [frame, x] : {std::pair<const char*, float>{"back.png", 50}, {"menu.png", 590}}) {
        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame)) {
            icon->setColor(Color3B::black());
            icon->setPosition(x, row);
            scene->addChild(icon);
        }
    }
    // The fill is created only when its track exists, and shares the track's centre so that the
    // two overlap exactly.
    if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("progress.png")) {
        back->setColor(Color3B::black());
        back->setPosition(w / 2, row);
        scene->addChild(back);
        if (engine::Sprite* fill = engine::Sprite::createWithSpriteFrameName("progress-bar.png")) {
            engine::ProgressBar* bar = engine::ProgressBar::create(fill);
            // A midpoint at x = 0 with a change rate of (1, 0) makes the bar grow from the left at
            // full height, so 60 percent shows its left three fifths.
            bar->setMidpoint(Vec2(0, 0));
            bar->setBarChangeRate(Vec2(1, 0));
            bar->setPercentage(60);
            bar->setPosition(w / 2, row);
            bar->setName("progress");
            scene->addChild(bar);
        }
    }

    // A nine-slice button and a clickable coin that counts.
    if (engine::Scale9Sprite* button =
            engine::Scale9Sprite::createWithSpriteFrameName("base-button.png", engine::Rect(10, 10, 180, 30))) {
        // The 10-unit borders outside the inset rectangle keep their size while the middle
        // stretches to fill 508 by 82.
        button->setPreferredSize(engine::Size(508, 82));
        button->setColor(Color3B(53, 100, 163));
        button->setPosition(w / 2, h - 450);
        engine::Label* text = engine::Label::createWithTTF("Nine-slice button", kFont, 36);
        // Anchoring at 0.65 of the text's height puts its middle 0.15 of that height below the
        // button's centre.
        text->setAnchorPoint(Vec2(0.5f, 0.65f));
        // Half of the preferred 508 by 82; change it together with that size.
        text->setPosition(254, 41);
        button->addChild(text);
        scene->addChild(button);
    }
    engine::Label* clicks = engine::Label::createWithTTF("Clicks: 0", kFont, 30);
    clicks->setTextColor(Color4B(23, 135, 252, 255));
    clicks->setPosition(w / 2 + 80, h - 560);
    clicks->setName("clicks");
    scene->addChild(clicks);
    // The Plist type makes the name a sprite-sheet frame rather than a picture file.
    if (engine::ImageView* coin = engine::ImageView::create("coins-plus.png", engine::ImageView::TextureType::Plist)) {
        coin->setPosition(w / 2 - 100, h - 560);
        coin->setName("clicker");
        coin->setTouchEnabled(true);
        // The count lives on the heap because the listener outlives this function, and copies of
        // the listener share the same number.
        auto count = std::make_shared<int>(0);
        // The label is captured as a plain pointer, which holds as long as the scene keeps it.
        // Removing the label while the coin can still be clicked would leave the pointer dangling.
        // The count rises before it is printed, so the first click shows 1.
        coin->addClickEventListener([clicks, count](engine::Ref*) {
            clicks->setString("Clicks: " + std::to_string(++*count));
        });
        scene->addChild(coin);
    }

    // Pictures: an emoji tile (WebP), the masked avatar, a turning crown, a sliding gear.
    if (engine::Sprite* emoji = engine::Sprite::create("emojis/0001.webp")) {
        // The content scale cancels out. At a scale of 2, a picture 160 pixels wide measures 80
        // units, and the factor 85 * 2 / 160 = 1.0625 brings it to 85; at any other scale it also
        // ends at 85.
        emoji->setScale(85 * engine::Director::getInstance()->getContentScaleFactor() / 160);
        emoji->setPosition(140, h - 680);
        scene->addChild(emoji);
    }
    if (engine::Sprite* avatar = maskedPicture()) {
        avatar->setPosition(w / 2, h - 680);
        avatar->setName("avatar");
        scene->addChild(avatar);
    }
    if (engine::Sprite* crown = engine::Sprite::createWithSpriteFrameName("crown.png")) {
        crown->setPosition(500, h - 680);
        // A full turn every two seconds ends at the starting angle, so the repeat shows no jump.
        crown->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
        crown->setName("crown");
        scene->addChild(crown);
    }
    if (engine::Sprite* tick = engine::Sprite::createWithSpriteFrameName("green-tick.png")) {
        tick->setPosition(120, h / 3 - 80);
        // The two moves cancel out, so each three-second round ends where it began and the picture
        // does not drift away over time.
        tick->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(1.5f, Vec2(400, 0)), engine::MoveBy::create(1.5f, Vec2(-400, 0))})));
        scene->addChild(tick);
    }

    if (engine::ParticleSystem* confetti = engine::ParticleSystem::create("animations/cenfetti/cenfetti-falling.plist")) {
        // Keeps the node in the scene once its particles have run out, so it can still be found by
        // name.
        confetti->setAutoRemoveOnFinish(false);
        confetti->setPosition(w / 2, h);
        confetti->setName("confetti");
        // Order 1 draws the confetti over the other nodes, which were added with the default
        // order.
        scene->addChild(confetti, 1);
    }
    return scene;
}
