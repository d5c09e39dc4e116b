#include <gtest/gtest.h>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "callbacks/HostCallbacks.h"
#include "callbacks/SocialCallbacks.h"
#include "profile/GameHelper.h"
#include "puzzle/GameScene.h"
#include "scenarios/SocialMenuScene.h"
#include "scenes/HomeScene.h"
#include "support/NodeSearch.h"

// The social overlay's open panel belongs to the scene that shows it: a scene that leaves with
// the panel open leaves nothing behind, and the home scene that follows answers its buttons.
class OverlayLeavesWithItsScene : public SocialMenuScene {
protected:
    void SetUp() override {
        SocialMenuScene::SetUp();
        logIn();
        writeScores({person("me", "Me"), person("f1", "Ann")});
        useFrame();
        run(HomeScene::createScene());
    }

    engine::Scene* running() const { return engine::Director::getInstance()->getRunningScene(); }

    // The home scene is running and its Play opens the puzzle.
    void expectPlayOpensThePuzzle() {
        advance(1);
        ASSERT_EQ(running()->getTag(), 1) << "the home scene runs";
        engine::Node* play = testsupport::findNamed(running(), "play");
        ASSERT_NE(play, nullptr);
        tap(centreOf(play));
        advance(1);
        EXPECT_NE(dynamic_cast<GameScene*>(running()->getChildByName("parent")), nullptr)
            << "Play opens the puzzle";
    }
};

TEST_F(OverlayLeavesWithItsScene, AHelpSceneLeftWithItsPanelOpen) {
    handleRecieveFBRequest("r1", "f1", "Ann", "ask:3");
    advance(0.1f);
    handleOpenMessagesWindow();
    advance(0.5f);
    menu = nullptr;
    scene = running();
    tapText("Help");
    advance(1);
    ASSERT_NE(running()->getChildByName("parent"), nullptr);
    handleOpenMessagesWindow();
    advance(0.5f);
    handleSolveFinished();
    expectPlayOpensThePuzzle();
}

TEST_F(OverlayLeavesWithItsScene, AConsentPromptAnsweredOverTheOpenPanel) {
    GameHelper::sharedGame()->splashFinished = true;
    handleOpenMessagesWindow();
    advance(0.5f);
    handlePromptConsent();
    advance(1);
    for (const char* button : {"terms_accept", "accept"}) {
        engine::Node* node = testsupport::findNamed(running(), button);
        ASSERT_NE(node, nullptr) << button;
        tap(centreOf(node));
        advance(3);
    }
    expectPlayOpensThePuzzle();
}
