/*
 * Runs the puzzle scene against a generated catalogue in a temporary asset folder, with time moved
 * only by explicit main loop frames. Set-up writes the level files and then restarts the engine
 * state; a test picks a position, opens the scene, and acts on it through taps. The same formula
 * produces the level files and the expected solution, so solving needs no lookup in the files. The
 * screen settings and data folder are kept in the fixture so that every restart applies them
 * again.
 */
#include "PuzzleSceneTest.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "catalogue/LevelHelper.h"
#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/events/Touch.h"
#include "profile/GameHelper.h"
#include "screen/ScreenState.h"

namespace fs = std::filesystem;

// Derives a puzzle from its position alone, so repeated calls agree. Position 5 gives the answer
// "a piece^of cake 5", three images (0165, 0465 and 0765) and an unordered puzzle, since 5 % 4 is
// 1. Image numbers stay within 100 to 1199, and the 300 step keeps them distinct within one
// puzzle.
PuzzleSceneTest::Puzzle PuzzleSceneTest::fixturePuzzle(int position) {
    Puzzle puzzle;
    puzzle.answer = position % 5 == 0 ? "a piece^of cake " + std::to_string(position)
                                      : "puzzle number " + std::to_string(position);
    const int n = 1 + position % 3;
    for (int i = 0; i < n; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%04d.webp", 100 + (position * 13 + i * 300) % 1100);
        puzzle.images.push_back(name);
    }
    puzzle.ordered = position % 4 != 1;
    return puzzle;
}

void PuzzleSceneTest::SetUp() {
    testsupport::GameTest::SetUp();
    _assets = folder / "assets";
    _data = engine::FileUtils::getInstance()->getWritablePath();
    fs::create_directories(_assets / "levels");
    for (const auto& entry : fs::directory_iterator(PICTORIA_RESOURCES)) {
        // The real "levels" folder is left out because a generated one already stands at that
        // path, and linking over it would throw.
        if (entry.path().filename() != "levels") {
            fs::create_symlink(entry.path(), _assets / entry.path().filename());
        }
    }
    for (int file = 1; file <= 7; ++file) {
        std::ofstream out(_assets / "levels" / ("data" + std::to_string(file) + ".json"));
        out << "[\n";
        // Six files of 200 and a last one of 100 cover positions 0 to 1299. The position is the
        // file's offset plus k, so file 2 starts at 200.
        const int count = file == 7 ? 100 : 200;
        for (int k = 0; k < count; ++k) {
            Puzzle puzzle = fixturePuzzle((file - 1) * 200 + k);
            out << (k ? ",\n" : "") << R"({"answer": ")" << puzzle.answer << R"(", "images": [)";
            for (size_t i = 0; i < puzzle.images.size(); ++i) {
                out << (i ? ", " : "") << '"' << puzzle.images[i] << '"';
            }
            out << R"(], "is_ordered": )" << (puzzle.ordered ? 1 : 0) << "}";
        }
        out << "\n]\n";
    }
    restart();
}

// Rebuilds the shared engine and game state while keeping the data folder, so settings flushed to
// disk are read back. The paths are set before the settings reload and the sprite sheet load,
// which depend on them.
void PuzzleSceneTest::restart() {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setDesignResolutionSize(640, _height);
    director->setContentScaleFactor(1.25f);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(_assets.string());
    files->setSearchPaths({"w800"});
    files->setWritablePath(_data.string());
    engine::Settings::getInstance()->reload();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game.plist");
    delete GameHelper::sharedGame();
    useScreenShape(static_cast<SCREENTYPE>(_screenType), _tallScreen);
    LevelHelper::resetShared();
}

void PuzzleSceneTest::useScreen(int screenType, bool tallScreen, float height) {
    _screenType = screenType;
    _tallScreen = tallScreen;
    _height = height;
    restart();
}

void PuzzleSceneTest::startAt(int position) {
    // A scene still running leaves before the catalogue it reads is replaced.
    if (engine::Director::getInstance()->getRunningScene()) leaveScene();
    engine::Settings::getInstance()->setInt("pos", position);
    // Written to disk as well, so the position survives a later restart, which reloads the
    // settings.
    engine::Settings::getInstance()->flush();
    LevelHelper::resetShared();
}

GameScene* PuzzleSceneTest::openScene() {
    runScene(GameScene::createScene());
    return scene();
}

void PuzzleSceneTest::runScene(engine::Scene* next) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(next);
    } else {
        director->runWithScene(next);
    }
    // One frame lets the director carry out the scene change before the caller looks at the
    // running scene.
    advance(1.0f / 60);
}

void PuzzleSceneTest::leaveScene() {
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    advance(1.0f / 60);
}

// Gives null when nothing is running, or when the running scene has no GameScene child named
// "parent", as after leaving for the empty scene.
GameScene* PuzzleSceneTest::scene() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    return dynamic_cast<GameScene*>(running->getChildByName("parent"));
}

void PuzzleSceneTest::advance(float seconds) {
    // Rounding keeps float error from dropping a frame: 1/60 gives one frame and 0.5 gives 30.
    // Anything under half a frame runs none.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
}

void PuzzleSceneTest::tap(const engine::Vec2& world) {
    engine::Director* director = engine::Director::getInstance();
    director->dispatchTouch(engine::Touch::Phase::Began, 1, world);
    director->dispatchTouch(engine::Touch::Phase::Ended, 1, world);
}

engine::Vec2 PuzzleSceneTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

Emoji* PuzzleSceneTest::tileOn(const PuzzleBoard* board, const std::string& id, bool placed) {
    for (const auto& candidate : board->getKeypadTiles()) {
        // Matching the placed flag as well as the id tells apart two tiles that share an id but
        // differ in whether they are placed.
        if (candidate->getId() == id && candidate->getPlaced() == placed) return candidate.get();
    }
    return nullptr;
}

void PuzzleSceneTest::placeOn(const PuzzleBoard* board, const std::string& id) {
    Emoji* target = tileOn(board, id);
    ASSERT_NE(target, nullptr) << id;
    tap(centreOf(target));
    advance(0.5f);
}

void PuzzleSceneTest::solve() {
    Puzzle puzzle = fixturePuzzle(scene()->getCurrentPos());
    // Tiles go in the order the fixture lists them, so ordered puzzles are solved too.
    for (const std::string& id : puzzle.images) place(id);
    advance(0.5f);
    ASSERT_TRUE(scene()->isAwaitingContinue());
}

void PuzzleSceneTest::tapContinue() {
    tap(centreOf(scene()->getChildByName("continue")));
}

std::vector<std::string> PuzzleSceneTest::sounds() const {
    std::vector<std::string> names;
    for (const std::string& file : soundsPlayed()) {
        // "sounds/Kivo_X.mp3" → "Kivo_X"
        size_t slash = file.find_last_of('/');
        size_t dot = file.find_last_of('.');
        // For "sounds/Kivo_X.mp3" the slash is at 6 and the dot at 13, so six characters are taken
        // from index 7.
        names.push_back(file.substr(slash + 1, dot - slash - 1));
    }
    return names;
}

void PuzzleSceneTest::clearSounds() {
    audio->log().clear();
}

fs::path PuzzleSceneTest::savedBoardPath() const {
    return _data / "savedgamestate.plist";
}
