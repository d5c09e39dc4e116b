/*
 * Builds the splash layer, waits for four background texture loads, then does the start-up work
 * and replaces itself with the next scene. init() sets up the picture and queues the loads, and
 * each load reports to textureLoadedCallBack(), which counts them in m_TextureLoaded. The last one
 * registers the sprite sheets, opens the catalogue, prepares the inbox and schedules
 * sheduleCallback(), which picks the scene that follows.
 */
#include "scenes/SplashScene.h"

#include <cmath>

#include "catalogue/LevelHelper.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/drawing/TextureCache.h"
#include "profile/GameHelper.h"
#include "scenes/HomeScene.h"
#include "scenes/PrivacyScene.h"
#include "social/SyncHelper.h"

namespace {

const char* const kBackgroundTextures[SplashScene::kBackgroundLoads] = {"game.png", "social.png", "dialog.png",
                                                                        "logo.png"};

}  // namespace

engine::Scene* SplashScene::createScene() {
    SplashScene* layer = create();
    // The scene is built only once the layer exists, so a failed create() yields null rather than
    // an empty scene.
    engine::Scene* scene = layer ? engine::Scene::create() : nullptr;
    if (!scene) return nullptr;
    scene->setTag(kSceneTag);
    scene->addChild(layer);
    return scene;
}

SplashScene* SplashScene::create() {
    return engine::create<SplashScene>();
}

bool SplashScene::init() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    if (!initWithColor(engine::Color4B(224, 12, 12, 255), visible.width, visible.height)) return false;

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("splash.plist", "splash.png");

    engine::Sprite* logo = engine::Sprite::createWithSpriteFrameName("tallowick.png");
    engine::Sprite* brain = engine::Sprite::createWithSpriteFrameName("brain.png");
    engine::Sprite* bigGear = engine::Sprite::createWithSpriteFrameName("big-gear.png");
    engine::Sprite* smallGear = engine::Sprite::createWithSpriteFrameName("small-gear.png");
    // The four sprites go in together or not at all; without them the plain background stays and
    // loading goes on.
    if (logo && brain && bigGear && smallGear) {
        logo->setPosition(visible.width / 2, visible.height / 2);
        addChild(logo);
        // Centres the brain one and a half logo heights above the middle, cut to a whole
        // coordinate: a logo 100 high on a screen 801 high gives 150 + 400.5, so 550.
        const float brainY = std::trunc(logo->getContentSize().height * 1.5f + visible.height / 2);
        brain->setPosition(visible.width / 2, brainY);
        addChild(brain);
        const engine::Size brainSize = brain->getContentSize();
        // The gears are children of the brain, so these are fractions of its own size: in a 200 x
        // 100 brain the big gear sits at (150, 30).
        bigGear->setPosition(0.75f * brainSize.width, 0.3f * brainSize.height);
        brain->addChild(bigGear);
        smallGear->setPosition(0.65f * brainSize.width, 0.625f * brainSize.height);
        brain->addChild(smallGear);
        // Both gears repeat a step of 45, but the shorter duration makes the small one turn a
        // quarter faster.
        bigGear->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 45)));
        smallGear->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.8f, 45)));
    }

    // The callbacks come in later frames; holding the layer keeps them off a freed splash.
    engine::RefPtr<SplashScene> self(this);
    for (const char* file : kBackgroundTextures)
        engine::TextureCache::getInstance()->addImageAsync(
            file, [self](engine::Texture* texture) { self->textureLoadedCallBack(texture); });
    return true;
}

void SplashScene::textureLoadedCallBack(engine::Texture*) {
    // A splash taken off the screen before its loads came in does no start-up work.
    if (!isRunning()) return;
    // Calls one to three stop here and only the fourth goes on, so the work below runs once. The
    // number must match the length of kBackgroundTextures, whatever order the loads finish in.
    if (++m_TextureLoaded != kBackgroundLoads) return;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("game.plist", "game.png");
    frames->addSpriteFramesWithFile("social.plist", "social.png");
    LevelHelper::sharedLevelHelper();
    sharedSyncHelper()->prepareInboxAtStart();
    // The scene change waits for a scheduled call, so it doesn't happen inside a texture callback.
    scheduleOnce([this](float dt) { sheduleCallback(dt); }, 0, "hand_over");
}

void SplashScene::sheduleCallback(float) {
    GameHelper* profile = GameHelper::sharedGame();
    // Set before either scene is created, so both are built with the flag already true.
    profile->splashFinished = true;
    engine::Director* director = engine::Director::getInstance();
    // Either condition is enough. The pending flag is used up here, while the stored setting is
    // only read and keeps its value.
    if (profile->consentPromptPending || engine::Settings::getInstance()->getBool("show_terms", false)) {
        profile->consentPromptPending = false;
        director->replaceScene(PrivacyScene::createScene(false));
    } else {
        director->replaceScene(HomeScene::createScene());
    }
}

void SplashScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key == engine::EventKeyboard::KeyCode::Back) engine::Director::getInstance()->end();
}
