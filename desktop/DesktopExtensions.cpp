#include "desktop/DesktopExtensions.h"

#include "desktop/DemoPages.h"
#include "desktop/DemoScene.h"
#include "desktop/GameHooks.h"
#include "engine/SpriteFrameCache.h"
#include "help/HelpScene.h"
#include "puzzle/GameScene.h"
#include "scenes/HomeScene.h"
#include "scenes/PrivacyScene.h"

namespace {

// In the game the splash scene loads the sheets; a scene started directly loads them itself.
void loadSheets() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("game.plist");
    frames->addSpriteFramesWithFile("social.plist");
}

}  // namespace

void installDesktopExtensions(SceneRegistry& scenes, RunnerHooks& hooks) {
    installGameHooks(scenes, hooks);
    scenes.add("demo", [] { return DemoScene::createScene(); });
    scenes.add("puzzle", [] {
        loadSheets();
        return GameScene::createScene();
    });
    scenes.add("home", [] {
        loadSheets();
        return HomeScene::createScene();
    });
    scenes.add("terms", [] {
        loadSheets();
        return PrivacyScene::createScene(false);
    });
    scenes.add("consent", [] {
        loadSheets();
        return PrivacyScene::createScene(true);
    });

    // The demo host's two friend puzzles: Marco asks for help with 37, Søren solved 12.
    scenes.add("help", [] {
        loadSheets();
        return HelpScene::createScene(SOLVE_FOR_FRIEND, 37, "100000000000004", "req_1003");
    });
    scenes.add("help-view", [] {
        loadSheets();
        return HelpScene::createScene(VIEW_FRIEND_SOLUTION, 12, "100000000000005", "req_1004");
    });

    // The host has started when the launch runs: its demo pages have an address by then.
    hooks.launch = [launch = hooks.launch](const ScreenSetup& setup) {
        pointMakerPagesAtDemoHost();
        pointSocialGraphAtDemoHost();
        if (launch) launch(setup);
    };
}
