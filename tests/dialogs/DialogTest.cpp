/*
 * Sets up a scene with one empty layer and gives the dialog tests their means to move time, send
 * touches and keys, find nodes and read host calls. Touches and keys go straight to the director
 * without a frame in between, so a test has to call advance() to see what develops over time.
 * Changing the screen starts a new scene with a new layer, so dialogs are added after it.
 */
#include "DialogTest.h"

#include <algorithm>

#include "engine/nodes/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "engine/events/Touch.h"
#include "screen/ScreenState.h"

void DialogTest::SetUp() {
    testsupport::GameTest::SetUp();
    // Set before useScreen(), which goes on to load game.plist.
    engine::FileUtils::getInstance()->setSearchPaths({"w800"});
    useScreen(SCREEN_1048, 1048);
}

void DialogTest::useScreen(SCREENTYPE type, float height) {
    // Stored first, as startScene() takes the design height from it.
    _height = height;
    profile = GameHelper::sharedGame();
    useScreenShape(type);
    startScene();
}

void DialogTest::startScene() {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setDesignResolutionSize(640, _height);
    director->setContentScaleFactor(1.25f);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game.plist");
    engine::Scene* scene = engine::Scene::create();
    layer = engine::Layer::create();
    scene->addChild(layer);
    director->runWithScene(scene);
    // One frame of zero length lets the scene start without moving time on.
    director->mainLoop(0);
}

void DialogTest::advance(float seconds) {
    // Rounds to the nearest frame: 0.3 s gives 18, and less than half a frame gives none.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
}

void DialogTest::tap(const engine::Vec2& world) { slide(world, world); }

void DialogTest::slide(const engine::Vec2& from, const engine::Vec2& to) {
    engine::Director* director = engine::Director::getInstance();
    // A new id for each touch keeps it apart from the earlier ones.
    const int id = ++_touchId;
    director->dispatchTouch(engine::Touch::Phase::Began, id, from);
    if (!(from == to)) director->dispatchTouch(engine::Touch::Phase::Moved, id, to);
    director->dispatchTouch(engine::Touch::Phase::Ended, id, to);
}

void DialogTest::pressBack() {
    engine::Director* director = engine::Director::getInstance();
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, true);
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, false);
}

// A child is compared before its own descendants, and root itself is not compared.
engine::Node* DialogTest::find(const engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = find(child, name)) return found;
    }
    return nullptr;
}

engine::Node* DialogTest::get(const engine::Node* root, const std::string& name) {
    // EXPECT records the failure without stopping the test, so null is still returned to the
    // caller.
    engine::Node* node = find(root, name);
    EXPECT_NE(node, nullptr) << "no node named " << name;
    return node;
}

engine::Vec2 DialogTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Two opposite corners are enough as long as the node is not rotated.
engine::Rect DialogTest::worldRect(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

std::vector<testsupport::HostCall> DialogTest::takeCalls() {
    std::vector<testsupport::HostCall> calls = testsupport::RecordingHost::calls();
    // With 2 calls seen and 5 in the log, 2 are dropped, 3 are returned and the count becomes 5.
    // The min keeps the erase within a log shorter than the count.
    calls.erase(calls.begin(), calls.begin() + static_cast<long>(std::min(_callsSeen, calls.size())));
    _callsSeen += calls.size();
    return calls;
}
