#include <filesystem>

#include "dialogs/DailyRewards.h"
#include "engine/nodes/Director.h"
#include "engine/storage/Settings.h"
#include "engine/nodes/Scene.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "profile/GameHelper.h"
#include "puzzle/GameScene.h"
#include "scenarios/SocialMenuScene.h"
#include "scenes/HomeScene.h"
#include "social/SyncHelper.h"

namespace {

// While a claimed gift's crowns fly (1 s), the dimmed screen around the overlay is modal: a
// tap there reaches neither the overlay's own close nor the scene underneath.
class SocialMenuClaim : public SocialMenuScene {
protected:
    // The screen and the game's sprite sheet, which the scenes' buttons are cut from.
    void useScreen() {
        useFrame();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game.plist");
    }
    // Runs the scene with the house gift in the inbox, and claims it in the messages tab.
    void claimTheGiftOn(engine::Scene* next) {
        std::filesystem::remove(folder / "data" / "messages.plist");
        sharedSyncHelper()->createMessageWithTWKFreeCoins(5);
        sharedSyncHelper()->setDailyRewardsSeen(true);
        run(next);
        ASSERT_NE(menu, nullptr);
        openMessagesTab();
        engine::Node* claim = button(SocialMenu::CLAIM_COINS, "5");
        ASSERT_NE(claim, nullptr);
        tapNode(claim);
        ASSERT_TRUE(menu->isBusy());
    }
    int runningTag() const { return engine::Director::getInstance()->getRunningScene()->getTag(); }
    // The dimmed screen right of the panel, which closes the overlay when it is not busy.
    void tapTheDimRightOfThePanel() { tap(engine::Vec2(630, 600)); }
};

TEST_F(SocialMenuClaim, OnTheHomeSceneATapOnTheDimmedPlayButtonDoesNotPlay) {
    useScreen();
    claimTheGiftOn(HomeScene::createScene());
    tapNode(scene->getChildByName("parent")->getChildByName("play"));
    tapTheDimRightOfThePanel();
    advance(0.5f);
    EXPECT_EQ(runningTag(), HomeScene::kSceneTag);
    EXPECT_TRUE(ScreenState::current().isOverlayShowing());
    advance(0.5f);
    ASSERT_FALSE(menu->isBusy());
    tapTheDimRightOfThePanel();
    EXPECT_FALSE(ScreenState::current().isOverlayShowing()) << "after the claim the dim closes the overlay";
}

TEST_F(SocialMenuClaim, OnThePuzzleSceneATapOnADimmedTilePlacesNothing) {
    useScreen();
    claimTheGiftOn(GameScene::createScene());
    auto* game = static_cast<GameScene*>(scene->getChildByName("parent"));
    for (const auto& tile : game->board().getKeypadTiles()) tapNode(tile.get());
    advance(0.5f);
    EXPECT_EQ(game->board().getPlacedCount(), 0);
    EXPECT_TRUE(ScreenState::current().isOverlayShowing());
}

TEST_F(SocialMenuClaim, ADialogOpenedWhileTheDailyRewardIsOnItsWayKeepsTheScreen) {
    logIn();
    writeScores({person("twk", "Tallowick")});
    writeDueDailyRewardNotice();
    useScreen();
    run(GameScene::createScene());
    openMessagesTab();
    tapNode(button(SocialMenu::CLAIM_DAILY_REWARD, ""));
    advance(0.1f);
    auto* game = static_cast<GameScene*>(scene->getChildByName("parent"));
    game->showCoins(0);  // the coin counter, tapped before the daily reward shows
    advance(0.3f);
    EXPECT_EQ(game->getChildByTag(DailyRewards::TAG), nullptr) << "it would sit over the coin store, which then lies dead";
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_COINS);
}

}  // namespace
