/*
 * Runs the whole game inside a test: input goes in through the Director, and results are read from
 * the node tree, the recorded host calls and the recorded system services. Virtual time moves only
 * through advance, in steps of 1/60 s; finishLoads runs frames of zero length while it waits in
 * real time for background loads. Input calls run no frame themselves, so a test sees a tap's
 * immediate effects first and has to advance for the delayed ones. restartGame repeats the launch
 * within a test after clearing the shared state.
 */
#include "scenes/SceneTest.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "catalogue/LevelHelper.h"
#include "engine/nodes/Director.h"
#include "engine/storage/Settings.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "profile/GameHelper.h"
#include "social/SyncHelper.h"
#include "engine/text/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/drawing/TextureCache.h"
#include "engine/events/Touch.h"

void SceneTest::SetUp() {
    GameTest::SetUp();
    // Made after the base set-up and released before the base tear-down, so the recording lives
    // entirely within the base fixture's life.
    recording = std::make_unique<engine::RecordingSystem>();
    // The social store outlives a test; a new run has not shown the daily reward yet.
    sharedSyncHelper()->setDailyRewardsSeen(false);
}

void SceneTest::TearDown() {
    // Pending loads are finished first, so none completes while the fixture is being taken down.
    finishLoads();
    recording.reset();
    GameTest::TearDown();
}

void SceneTest::launch(float width, float height) {
    // The size must be known before the launch, as the resource folder depends on the frame.
    engine::Director::getInstance()->setFrameSize(width, height);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
}

void SceneTest::finishLoads() {
    engine::Director* director = engine::Director::getInstance();
    // A real clock is needed because the loads run in the background and do not follow virtual
    // time. The limit keeps a stuck load from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (engine::TextureCache::getInstance()->pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        director->mainLoop(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop also ends at the deadline, so this tells finished loads from a timeout.
    ASSERT_EQ(engine::TextureCache::getInstance()->pendingCount(), 0) << "background loads did not finish";
}

void SceneTest::launchPastSplash(float width, float height) {
    launch(width, height);
    finishLoads();
    // After these two timed frames the scene that follows the splash is running, and tests read
    // its tag straight away.
    frame();
    frame();
}

void SceneTest::restartGame(float width, float height) {
    finishLoads();
    // The scenes go before the pictures and the profile that their nodes may still use.
    engine::Director::getInstance()->reset();
    // A new process loads its pictures afresh, from the resource folder of its frame.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    // Any GameHelper pointer fetched earlier is dangling from here on; ask sharedGame() again
    // after a restart.
    delete GameHelper::sharedGame();
    LevelHelper::resetShared();
    engine::Settings::getInstance()->reload();
    launchPastSplash(width, height);
}

void SceneTest::advance(float seconds) {
    // Rounds to whole frames: 0.25 s gives 15, and 0.008 s gives none. Rounding instead of
    // truncating keeps a product just below a whole number from losing a frame.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
}

void SceneTest::press(const engine::Vec2& world) {
    // Press, move and release share touch id 1, so they form one finger's gesture; two fingers at
    // once cannot be played this way.
    engine::Director::getInstance()->dispatchTouch(engine::Touch::Phase::Began, 1, world);
}

void SceneTest::release(const engine::Vec2& world) {
    engine::Director::getInstance()->dispatchTouch(engine::Touch::Phase::Ended, 1, world);
}

void SceneTest::tap(const engine::Vec2& world) {
    press(world);
    release(world);
}

void SceneTest::drag(const engine::Vec2& from, const engine::Vec2& to, int steps) {
    engine::Director* director = engine::Director::getInstance();
    press(from);
    // Starts at 1 so that the last move lands on the end point before the release: with 10 steps
    // over 100 units the moves are at 10, 20 and so on to 100. With no steps, only the press and
    // the release remain.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        director->dispatchTouch(engine::Touch::Phase::Moved, 1, from + (to - from) * t);
    }
    release(to);
}

void SceneTest::back() {
    engine::Director* director = engine::Director::getInstance();
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, true);
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, false);
}

engine::Scene* SceneTest::running() const { return engine::Director::getInstance()->getRunningScene(); }

int SceneTest::sceneTag() const { return running() ? running()->getTag() : -1; }

// Hidden nodes are found too, so a result does not prove that the node is visible. If a name
// occurs twice, the first in tree order wins.
engine::Node* SceneTest::find(const std::string& name) const {
    std::function<engine::Node*(engine::Node*)> search = [&](engine::Node* node) -> engine::Node* {
        if (node->getName() == name) return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = search(child)) return found;
        return nullptr;
    };
    return running() ? search(running()) : nullptr;
}

engine::Label* SceneTest::label(const std::string& text) const {
    std::function<engine::Label*(engine::Node*)> search = [&](engine::Node* node) -> engine::Label* {
        // A hidden node hides its whole subtree, so its children are not searched either.
        if (!node->isVisible()) return nullptr;
        if (auto* found = dynamic_cast<engine::Label*>(node); found && found->getString() == text) return found;
        for (engine::Node* child : node->getChildren())
            if (engine::Label* found = search(child)) return found;
        return nullptr;
    };
    return running() ? search(running()) : nullptr;
}

engine::Vec2 SceneTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // Works from the node's own centre, so position and scale up the tree are taken into account.
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

std::vector<std::vector<std::string>> SceneTest::calls(const std::string& method) const {
    std::vector<std::vector<std::string>> found;
    for (const auto& call : testsupport::RecordingHost::calls(method)) found.push_back(call.args);
    return found;
}

std::vector<std::string> SceneTest::sounds() const {
    std::vector<std::string> names;
    const std::vector<std::string> files = soundsPlayed();
    for (size_t i = soundsSeen; i < files.size(); ++i) {
        // Cuts the folder and the extension: "a/Kivo_ButtonClick.mp3" gives "Kivo_ButtonClick".
        // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
        std::string name = files[i].substr(files[i].find_last_of('/') + 1);
        names.push_back(name.substr(0, name.rfind('.')));
    }
    return names;
}

// Only moves the mark that sounds() starts from; the list of played files stays as it is.
void SceneTest::clearSounds() { soundsSeen = soundsPlayed().size(); }

std::vector<std::string> SceneTest::system(const std::string& kind, const std::string& field) const {
    std::vector<std::string> values;
    for (const auto& entry : recording->log().entries())
        if (entry.kind == kind) values.push_back(entry.field(field));
    return values;
}

bool SceneTest::endRequested() const { return engine::Director::getInstance()->isEndRequested(); }
