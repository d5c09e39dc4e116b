/*
 * Drives the puzzle scene's hint dialogs by finding nodes by name and tapping their centres, so
 * hints are reached through touch dispatch. The steps build on each other: open the menu, choose a
 * hint, then pay with coins or ask for the video. A video's reward is delivered separately as a
 * native call, so the test decides when it arrives and for which placement.
 */
#include "HintSceneTest.h"

#include "engine/nodes/Director.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/Scene.h"
#include "profile/GameHelper.h"
#include "screen/ScreenState.h"
#include "support/RecordingHost.h"

namespace {

// Checks a child before its descendants and finishes one branch before the next, so the first
// match in that order wins when names repeat. The root's own name is not compared.
engine::Node* findNamed(const engine::Node* root, const std::string& name) {
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Node* HintSceneTest::node(const std::string& name) const {
    engine::Node* found = findNamed(engine::Director::getInstance()->getRunningScene(), name);
    EXPECT_NE(found, nullptr) << "no node named " << name;
    return found;
}

const char* HintSceneTest::buttonOf(Hint hint) {
    switch (hint) {
        case EXPOSE: return "expose";
        case REMOVE: return "remove";
        default: return "solve";
    }
}

void HintSceneTest::openHints() {
    tap(centreOf(node("useHint")));
    // 0.3 seconds comes to 18 frames of the main loop.
    advance(0.3f);
}

void HintSceneTest::chooseHint(Hint hint) {
    openHints();
    tap(centreOf(node(buttonOf(hint))));
    advance(0.3f);
}

void HintSceneTest::payWithCoins(Hint hint) {
    chooseHint(hint);
    tap(centreOf(node("coinsButton")));
}

void HintSceneTest::askForVideo(Hint hint) {
    chooseHint(hint);
    tap(centreOf(node("videoButton")));
}

void HintSceneTest::rewardVideo(const std::string& placement) {
    ASSERT_TRUE(testsupport::RecordingHost::callNative("handleVideAdReward", {placement}));
}

DIALOG HintSceneTest::openDialog() { return ScreenState::current().openDialog(); }

void HintSceneTest::tapOutside() { tap(engine::Vec2(20, 20)); }

void HintSceneTest::pressBack() {
    engine::Director* director = engine::Director::getInstance();
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, true);
    director->dispatchKey(engine::EventKeyboard::KeyCode::Back, false);
}

Emoji* HintSceneTest::tileInSlot(int slot) const {
    // Only placed tiles are searched, so an empty slot gives null.
    for (const auto& tile : scene()->board().getPlacedTiles()) {
        if (tile->getPlacedPosition() == slot) return tile.get();
    }
    return nullptr;
}
