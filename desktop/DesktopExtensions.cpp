#include "desktop/DesktopExtensions.h"

#include <memory>

#include "desktop/DemoBanner.h"
#include "desktop/DemoPages.h"
#include "desktop/DemoScene.h"
#include "desktop/EmbeddedJvm.h"
#include "desktop/GameHooks.h"
#include "desktop/HostAutomation.h"
#include "dialogs/HintChoose.h"
#include "engine/nodes/Scene.h"
#include "engine/drawing/SpriteFrameCache.h"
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

// The puzzle scene with one of its dialogs open, as the player would open it.
engine::Scene* puzzleWithDialog(void (*open)(GameScene*)) {
    loadSheets();
    engine::Scene* scene = GameScene::createScene();
    if (auto* game = scene ? dynamic_cast<GameScene*>(scene->getChildByName("parent")) : nullptr) open(game);
    return scene;
}

}  // namespace

void installDesktopExtensions(SceneRegistry& scenes, RunnerHooks& hooks) {
    installGameHooks(scenes, hooks);
    scenes.add("demo", [] { return DemoScene::createScene(); });
    scenes.add("puzzle", [] {
        loadSheets();
        return GameScene::createScene();
    });
    scenes.add("hints", [] { return puzzleWithDialog([](GameScene* g) { g->showHints(); }); });
    scenes.add("hint-choose",
               [] { return puzzleWithDialog([](GameScene* g) { g->showHintChoose(HintChoose::TYPE_EXPOSE); }); });
    scenes.add("coins", [] { return puzzleWithDialog([](GameScene* g) { g->showCoins(0); }); });
    scenes.add("rate", [] { return puzzleWithDialog([](GameScene* g) { g->showRateApp(); }); });
    scenes.add("settings", [] { return puzzleWithDialog([](GameScene* g) { g->showSettings(); }); });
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
    auto demoHost = std::make_shared<bool>(false);
    hooks.launch = [launch = hooks.launch, demoHost](const ScreenSetup& setup) {
        *demoHost = EmbeddedJvm::isRunning() && !HostAutomation::demoGraphBase().empty();
        pointMakerPagesAtDemoHost();
        pointSocialGraphAtDemoHost();
        if (launch) launch(setup);
    };
    hooks.beforeFrame = [beforeFrame = hooks.beforeFrame, demoHost] {
        if (beforeFrame) beforeFrame();
        if (*demoHost) DemoBanner::dressBackdrop();
    };
}
