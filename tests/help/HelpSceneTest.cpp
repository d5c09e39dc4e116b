/*
 * Holds the shared steps of the help scene tests: opening the scene, finding it again through the
 * director, pressing Back, tapping a label, and reading the stored inbox and the recorded message
 * boxes. The scene is looked up afresh on each call, so a test sees at once when another scene has
 * taken over.
 */
#include "HelpSceneTest.h"

#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "engine/storage/Plist.h"
#include "engine/nodes/Scene.h"
#include "social/SyncHelper.h"

void HelpSceneTest::SetUp() {
    PuzzleSceneTest::SetUp();
    // Drops the shared helper so that no friends or messages carry over between tests. Both
    // deletes rely on the accessor building a new helper after the previous one is gone.
    delete sharedSyncHelper();
}

void HelpSceneTest::TearDown() {
    PuzzleSceneTest::TearDown();
    delete sharedSyncHelper();
}

HelpScene* HelpSceneTest::openHelp(HELP_ACTION mode, int level) {
    engine::Scene* next = HelpScene::createScene(mode, level, kFriend, kMessage);
    // An EXPECT with a separate return, because ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_NE(next, nullptr);
    if (!next) return nullptr;
    runScene(next);
    return help();
}

HelpScene* HelpSceneTest::help() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The cast gives null when the running scene's "parent" child belongs to another kind of
    // scene.
    return running ? dynamic_cast<HelpScene*>(running->getChildByName("parent")) : nullptr;
}

bool HelpSceneTest::helpIsRunning() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running && running->getTag() == HelpScene::kSceneTag;
}

void HelpSceneTest::backKey() {
    engine::Director* director = engine::Director::getInstance();
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, true);
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, false);
}

std::vector<std::string> HelpSceneTest::storedMessageIds() const {
    std::vector<std::string> ids;
    const engine::ValueMap file = engine::Plist::loadMap((_data / "messages.plist").string());
    auto messages = file.find("messages");
    // A file without a message list reads as an empty inbox, not as a failure.
    if (messages == file.end() || messages->second.getType() != engine::Value::Type::Vector) return ids;
    for (const engine::Value& message : messages->second.asValueVector()) {
        if (message.getType() == engine::Value::Type::Map) ids.push_back(message.asValueMap().at("messageId").asString());
    }
    return ids;
}

std::vector<std::string> HelpSceneTest::messageBoxes() const {
    std::vector<std::string> boxes;
    for (const auto& entry : system.log().entries()) {
        if (entry.kind == "messageBox") boxes.push_back(entry.field("message") + "|" + entry.field("title"));
    }
    return boxes;
}

namespace {

// Searches depth first for an exact text. A hidden node ends the search of its whole branch, so a
// label that is itself visible under a hidden parent is not found.
engine::Label* visibleLabel(engine::Node* root, const std::string& text) {
    if (!root->isVisible()) return nullptr;
    auto* label = dynamic_cast<engine::Label*>(root);
    if (label && label->getString() == text) return label;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Label* found = visibleLabel(child, text)) return found;
    }
    return nullptr;
}

}  // namespace

void HelpSceneTest::tapLabel(engine::Node* root, const std::string& text) {
    engine::Label* label = visibleLabel(root, text);
    ASSERT_NE(label, nullptr) << text;
    tap(centreOf(label));
}
