/*
 * Builds a small scene around the social overlay, plays touches and keys into it and reads back
 * what it shows. SetUp fixes the clock, drops the shared store and records opened links; open()
 * then picks the screen for a frame size, builds the scene and runs its first frame. Input goes
 * through the Director, and a tap or drag ends with one frame so that its effects are there when a
 * test looks. The lookups search the live node tree on each call, so a node they return may be
 * gone once the tree changes. The write helpers save a list and drop the store, so that its next
 * use reads the files again.
 */
#include "scenarios/SocialMenuScene.h"

#include <cmath>
#include <functional>

#include "app/ScreenSetup.h"
#include "engine/base/Clock.h"
#include "engine/drawing/CpuRenderer.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/media/Image.h"
#include "engine/text/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/UrlOpener.h"
#include "profile/GameHelper.h"
#include "screen/ScreenState.h"
#include "social/StoredList.h"
#include "social/SyncHelper.h"
#include "support/RecordingHost.h"

using engine::Vec2;

namespace {

// A node counts as visible only if it and its whole chain of parents are visible, since a hidden
// parent hides its children without changing their own flag.
bool visibleInTree(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Visits each child before that child's own children, and never the starting node itself. The walk
// cannot be stopped early, so callers that want the first match must ignore the later ones.
void walk(const engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    for (engine::Node* child : node->getChildren()) {
        visit(child);
        walk(child, visit);
    }
}

}  // namespace

void SocialMenuScene::SetUp() {
    GameTest::SetUp();
    // Drops lists read earlier, so that the next use of the store starts from this test's files.
    delete sharedSyncHelper();
    engine::Clock::setFixed(kNow);
    // The callback holds the fixture's address, which is why TearDown has to take it out again.
    // Returning true reports the link as opened.
    engine::UrlOpener::setOpener([this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    });
}

void SocialMenuScene::TearDown() {
    engine::UrlOpener::setOpener({});
    // These point into the node tree and are cleared before the base class takes the game down.
    scene = nullptr;
    menu = nullptr;
    GameTest::TearDown();
    delete sharedSyncHelper();
}

// Sets up the Director for a frame size and remembers that size, because screenshot() draws its
// picture with it. It has to run before the scene is built, as open() does, so that nodes are laid
// out for the right design size and find their pictures in the right folder.
void SocialMenuScene::useFrame(int frameWidth, int frameHeight) {
    _frameWidth = frameWidth;
    _frameHeight = frameHeight;
    const ScreenSetup setup = ScreenSetup::forFrame(frameWidth, frameHeight);
    engine::Director* director = engine::Director::getInstance();
    // With a scene already running, for instance on a second open() in one test, the Director is
    // reset before the new resolution is set.
    if (director->getRunningScene()) director->reset();
    useScreenShape(static_cast<SCREENTYPE>(setup.screenType), setup.tallScreen);
    director->setDesignResolutionSize(setup.designWidth, setup.designHeight);
    director->setContentScaleFactor(setup.contentScale);
    engine::FileUtils::getInstance()->setSearchPaths({setup.resourceFolder});
}

void SocialMenuScene::open(int sceneTag, int frameWidth, int frameHeight) {
    useFrame(frameWidth, frameHeight);
    scene = engine::Scene::create();
    scene->setTag(sceneTag);
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    menu = SocialMenu::createSocialMenu();
    // A failed assertion leaves only this function, so the scene is then not run and the calling
    // test goes on.
    ASSERT_NE(menu, nullptr);
    layer->addChild(menu, 1);
    run(scene);
}

void SocialMenuScene::run(engine::Scene* next) {
    scene = next;
    engine::Director::getInstance()->runWithScene(scene);
    advance(1.0f / 60);
    // After open() the overlay is already known and the search is skipped. For a scene built by
    // the game, the inner check keeps the first overlay met.
    if (!menu) walk(scene, [this](engine::Node* node) {
        if (!menu) menu = dynamic_cast<SocialMenu*>(node);
    });
}

void SocialMenuScene::advance(float seconds) {
    // Rounds to whole frames of 1/60 second: 0.25 gives 15 frames, and less than 1/120 gives none.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
}

// Began and Ended share the touch id 1 and the same point, so the touch does not move in between.
void SocialMenuScene::tap(const Vec2& world) {
    engine::Director* director = engine::Director::getInstance();
    director->dispatchTouch(engine::Touch::Phase::Began, 1, world);
    director->dispatchTouch(engine::Touch::Phase::Ended, 1, world);
    advance(1.0f / 60);
}

void SocialMenuScene::drag(const Vec2& from, const Vec2& to) {
    engine::Director* director = engine::Director::getInstance();
    director->dispatchTouch(engine::Touch::Phase::Began, 1, from);
    constexpr int kSteps = 10;
    // Ten equal steps, the last exactly on the target: from x 100 to x 300 the moves go to 120,
    // 140 and so on up to 300. No frame runs between them, so no virtual time passes during the
    // drag.
    for (int i = 1; i <= kSteps; ++i) {
        director->dispatchTouch(engine::Touch::Phase::Moved, 1, from + (to - from) * (static_cast<float>(i) / kSteps));
    }
    director->dispatchTouch(engine::Touch::Phase::Ended, 1, to);
    advance(1.0f / 60);
}

// Sends press and release but runs no frame; a test that waits for an animation must call
// advance() itself.
void SocialMenuScene::backKey() {
    engine::Director* director = engine::Director::getInstance();
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, true);
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, false);
}

void SocialMenuScene::logIn() { testsupport::RecordingHost::answer("isFBConnected", "true"); }

// Converts the middle of the content box through the node's parents, so the result can be used as
// a touch point wherever the node hangs.
Vec2 SocialMenuScene::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

void SocialMenuScene::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    tap(centreOf(node));
}


std::vector<engine::Label*> SocialMenuScene::labels(const engine::Node* root) {
    std::vector<engine::Label*> found;
    // A null root gives an empty list, so contentTexts() also works while there is no content
    // layer.
    if (!root) return found;
    walk(root, [&](engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (label && visibleInTree(label)) found.push_back(label);
    });
    return found;
}

void SocialMenuScene::tapText(const std::string& text) {
    engine::Label* target = nullptr;
    // The loop runs on after a match, so with several equal labels the last one in walk order is
    // tapped. The text must match exactly.
    for (engine::Label* label : labels(scene))
        if (label->getString() == text) target = label;
    ASSERT_NE(target, nullptr) << "no label \"" << text << "\"";
    tap(centreOf(target));
}

std::vector<std::string> SocialMenuScene::contentTexts() const {
    std::vector<std::string> texts;
    for (engine::Label* label : labels(menu->getContentLayer())) texts.push_back(label->getString());
    return texts;
}

bool SocialMenuScene::showsText(const std::string& text) const {
    for (const std::string& shown : contentTexts())
        if (shown == text) return true;
    return false;
}

std::vector<engine::Node*> SocialMenuScene::buttons(SocialAction action) const {
    const int tag = SocialMenu::tagOf(action);
    std::vector<engine::Node*> found;
    if (!menu->getContentLayer()) return found;
    walk(menu->getContentLayer(), [&](engine::Node* node) {
        // Labels with the same tag are left out, so the result holds only the other visible nodes
        // that carry it.
        if (node->getTag() == tag && visibleInTree(node) && !dynamic_cast<engine::Label*>(node)) found.push_back(node);
    });
    return found;
}

// Returns null when no visible button has that name; tapNode() turns such a null into a test
// failure.
engine::Node* SocialMenuScene::button(SocialAction action, const std::string& name) const {
    for (engine::Node* node : buttons(action))
        if (node->getName() == name) return node;
    return nullptr;
}

engine::Node* SocialMenuScene::frame(const std::string& name) const {
    engine::Node* found = nullptr;
    // Nodes that are neither kind of sprite leave the name pointer null and are passed over. The
    // check on found keeps the first match although the walk goes on to the end.
    walk(menu, [&](engine::Node* node) {
        const std::string* shown = nullptr;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) shown = &sprite->getFrameName();
        if (auto* slices = dynamic_cast<engine::Scale9Sprite*>(node)) shown = &slices->getFrameName();
        if (!found && shown && *shown == name && visibleInTree(node)) found = node;
    });
    return found;
}

// Looks at direct children only, so a layer nested inside a row is not counted as another row.
std::vector<engine::Node*> SocialMenuScene::messageRows() const {
    std::vector<engine::Node*> rows;
    if (!menu->getContentLayer()) return rows;
    for (engine::Node* child : menu->getContentLayer()->getChildren())
        if (dynamic_cast<engine::Layer*>(child)) rows.push_back(child);
    return rows;
}

void SocialMenuScene::writeDueDailyRewardNotice() {
    writeMessages({engine::Value(engine::ValueMap{{"type", engine::Value("claim_reward")},
                                                  {"messageId", engine::Value("claim_reward")},
                                                  {"message", engine::Value("Your Daily Reward coins are now available!")}})});
    // The time is stored in seconds as an int: 1699999990 still fits into 32 bits.
    engine::Settings::getInstance()->setInt("nextRewardScheduledTime", static_cast<int>(kNow - 10));
}

void SocialMenuScene::writeList(const std::string& file, const std::string& key, const engine::ValueVector& items) {
    ASSERT_TRUE(StoredList(file, key).write(items));
    // The store keeps what it read: it reads the new file as after a restart.
    delete sharedSyncHelper();
}

// Reads through a new StoredList and not through the shared store, so a test sees what was saved
// to the file.
engine::ValueVector SocialMenuScene::storedMessages() const { return StoredList(Inbox::kFileName, Inbox::kRootKey).read(); }

engine::Value SocialMenuScene::person(const std::string& id, const std::string& name, int score) {
    return engine::Value(engine::ValueMap{{"fbId", engine::Value(id)}, {"name", engine::Value(name)},
                                          {"score", engine::Value(score)}});
}

engine::Value SocialMenuScene::request(const std::string& type, const std::string& id, const std::string& name,
                                       const std::string& messageId) {
    return engine::Value(engine::ValueMap{{"type", engine::Value(type)}, {"fbId", engine::Value(id)},
                                          {"name", engine::Value(name)}, {"messageId", engine::Value(messageId)}});
}

size_t SocialMenuScene::callCount(const std::string& method) {
    return testsupport::RecordingHost::calls(method).size();
}

void SocialMenuScene::screenshot(const std::string& path) const {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size design = director->getVisibleSize();
    engine::Image picture(_frameWidth, _frameHeight);
    // Maps design units to picture pixels and turns the y axis over: y 0 lands on the bottom edge
    // at _frameHeight, and y equal to the design height lands on 0, the top. Without the flip the
    // picture would stand on its head.
    engine::CpuRenderer renderer(picture, engine::AffineTransform(_frameWidth / design.width, 0, 0,
                                                                  -_frameHeight / design.height, 0, _frameHeight));
    for (engine::Node* root : director->getDrawRoots()) root->visit(renderer, engine::AffineTransform::identity());
    ASSERT_TRUE(picture.savePng(path));
}
