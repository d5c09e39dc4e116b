#include "desktop/DesktopExtensions.h"

#include "desktop/DemoScene.h"
#include "engine/SpriteFrameCache.h"
#include "puzzle/GameScene.h"

void installDesktopExtensions(SceneRegistry& scenes, RunnerHooks& /*hooks*/) {
    scenes.add("demo", [] { return DemoScene::createScene(); });
    scenes.add("puzzle", [] {
        // In the game the splash scene loads the sheets; started directly, the puzzle does.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game.plist");
        return GameScene::createScene();
    });
}
