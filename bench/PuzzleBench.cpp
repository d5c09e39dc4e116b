/*
 * Opens the puzzle scene on the shared director and plays it with touches sent through that same
 * director, so openPuzzle has to run before tapNextTile.
 */
#include "bench/PuzzleBench.h"

#include "bench/BenchGame.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/events/Touch.h"
#include "puzzle/Emoji.h"
#include "puzzle/GameScene.h"

namespace puzzlebench {

GameScene* openPuzzle(int position) {
    benchgame::prepare(position);
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(GameScene::createScene());
    director->mainLoop(kFrame);
    // The running scene is only a wrapper; the GameScene is its child named "parent".
    return dynamic_cast<GameScene*>(director->getRunningScene()->getChildByName("parent"));
}

void tapNextTile(GameScene* scene, int frame) {
    if (frame % 6 != 0) return;
    const auto& tiles = scene->board().getKeypadTiles();
    if (tiles.empty()) return;
    // With 14 tiles, frame 0 taps tile 0, frame 6 tile 1, and frame 84 wraps to tile 0.
    Emoji* tile = tiles[static_cast<size_t>(frame / 6) % tiles.size()].get();
    engine::Size size = tile->getContentSize();
    engine::Vec2 at = tile->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::Director* director = engine::Director::getInstance();
    director->dispatchTouch(engine::Touch::Phase::Began, 1, at);
    director->dispatchTouch(engine::Touch::Phase::Ended, 1, at);
}

}  // namespace puzzlebench
