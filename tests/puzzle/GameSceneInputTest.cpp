/*
 * Checks which input the puzzle scene acts on and which it refuses: the Back key, taps on the
 * header and tiles, slide menu choices, and the coin and background events. What the scene does
 * with a key or tap depends on whether a dialog or the slide menu is open or a tile is in flight,
 * so each test first brings about that state. The host log and the sounds are usually cleared just
 * before the input, because opening the scene records calls of its own. Results are read from the
 * open dialog, the running scene, the host log and the saved board file.
 */
#include <functional>

#include "HintSceneTest.h"
#include "dialogs/DailyRewards.h"
#include "dialogs/DataSettings.h"
#include "dialogs/FBLogin.h"
#include "scenes/SlideMenu.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/text/Label.h"
#include "engine/storage/Plist.h"
#include "engine/nodes/Scene.h"
#include "profile/GameHelper.h"
#include "support/RecordingHost.h"

using testsupport::HostCall;
using testsupport::RecordingHost;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// 8 is 3 * 2 + 2, which gives three pictures, and it is not of the form 4k + 1, which makes the
// order count.
constexpr int kPosition = 8;  // three pictures, ordered

class GameSceneInputTest : public HintSceneTest {
protected:
    GameScene* open() {
        startAt(kPosition);
        GameScene* game = openScene();
        advance(0.1f);
        return game;
    }
    GameHelper* profile() const { return GameHelper::sharedGame(); }
    std::string coinLabel() const { return static_cast<engine::Label*>(node("coinCount"))->getString(); }
    // Compares addresses only and never follows the pointer, so it can be asked even after the
    // scene has been replaced.
    bool sceneIsStill(GameScene* game) const { return scene() == game; }
};

// Each dialog the scene shows, as the player opens it.
struct OpenCase {
    const char* name;
    DIALOG dialog;
    std::function<void(HintSceneTest&, GameScene*)> open;
};

TEST_F(GameSceneInputTest, TheBackKeyClosesTheOpenDialogAndNothingElse) {
    const OpenCase cases[] = {
        {"hints", DIALOG_HINTS, [](HintSceneTest&, GameScene* g) { g->showHints(); }},
        {"hint confirmation", DIALOG_HINT_CHOOSE, [](HintSceneTest&, GameScene* g) { g->showHintChoose(HintChoose::TYPE_REMOVE); }},
        {"coin store", DIALOG_COINS, [](HintSceneTest&, GameScene* g) { g->slideMenuActionCallback(SlideMenu::MENU_STORE); }},
        {"daily rewards", DIALOG_DAILY_REWARDS, [](HintSceneTest&, GameScene* g) { g->slideMenuActionCallback(SlideMenu::MENU_DAILY_REWARDS); }},
        {"settings", DIALOG_SETTINGS, [](HintSceneTest&, GameScene* g) { g->slideMenuActionCallback(SlideMenu::MENU_SETTINGS); }},
        {"rate", DIALOG_RATE, [](HintSceneTest&, GameScene* g) { g->showRateApp(); }},
        {"data settings", DIALOG_DATA_SETTINGS, [](HintSceneTest&, GameScene* g) { g->slideMenuActionCallback(SlideMenu::MENU_DATA_SETTINGS); }},
        {"social login", DIALOG_FBLOGIN,
         [](HintSceneTest&, GameScene* g) {
             // The test builds this dialog itself and adds it under its own TAG, the tag that the
             // check after the loop looks up.
             FBLogin* login = FBLogin::createDialog();
             g->addChild(login, 2, FBLogin::TAG);
             login->show();
         }},
    };
    GameScene* game = open();
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round, so an ad call can only come from this dialog's key press.
        RecordingHost::reset();
        c.open(*this, game);
        advance(0.3f);
        EXPECT_EQ(openDialog(), c.dialog);
        pressBack();
        // The dialog counts as closed at once. The 0.4 s that follow let it finish closing before
        // the next one opens, and give a wrongly started change of scene time to show.
        EXPECT_EQ(openDialog(), DIALOG_NONE);
        advance(0.4f);
        EXPECT_TRUE(sceneIsStill(game));
        EXPECT_THAT(RecordingHost::calls(), Not(Contains(HostCall{"showFullscreenAd", {}})));
    }
    // These three are made for each use and remove themselves when closed.
    for (int tag : {DailyRewards::TAG, DataSettings::TAG, FBLogin::TAG}) EXPECT_EQ(game->getChildByTag(tag), nullptr) << tag;
}

TEST_F(GameSceneInputTest, TheBackKeyOrTheBackArrowGoesHomeWithTheFullScreenAdAndSavesTheBoard) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Back key" : "back arrow");
        open();
        const std::string first = fixturePuzzle(kPosition).images[0];
        // Leaving in the first round saves the board, and the second open restores it with this
        // tile already in its slot.
        if (tile(first)) place(first);  // the second round finds it placed from the first
        // With the old file gone, the one found later must have been written by this exit.
        std::filesystem::remove(savedBoardPath());
        RecordingHost::reset();
        clearSounds();
        if (byKey) {
            pressBack();
        } else {
            tap(centreOf(node("backArea")));
        }
        EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));
        EXPECT_THAT(RecordingHost::calls("showFullscreenAd"), testing::SizeIs(1));
        advance(0.5f);
        // The home scene is recognised by its tag, 1.
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getTag(), 1);
        EXPECT_TRUE(std::filesystem::exists(savedBoardPath()));
        EXPECT_THAT(RecordingHost::calls("hideBaneerAd"), testing::SizeIs(1));
    }
}

TEST_F(GameSceneInputTest, WithAdsOffGoingHomeShowsNoFullScreenAd) {
    open();
    GameHelper::sharedGame()->setNoAd();
    RecordingHost::reset();
    pressBack();
    EXPECT_THAT(RecordingHost::calls("showFullscreenAd"), IsEmpty());
}

TEST_F(GameSceneInputTest, TheBackKeyLeavesTheOpenSlideMenuToItself) {
    GameScene* game = open();
    auto* menu = dynamic_cast<SlideMenu*>(game->getChildByName("slideMenu"));
    ASSERT_NE(menu, nullptr);
    menu->showSlideMenu();
    advance(0.5f);
    // Without an open menu the key press would take the way home instead, and the test would check
    // the wrong case.
    ASSERT_TRUE(menu->isOpenOrJustHidden());
    RecordingHost::reset();
    pressBack();
    advance(0.5f);
    EXPECT_TRUE(sceneIsStill(game));
    EXPECT_THAT(RecordingHost::calls("showFullscreenAd"), IsEmpty());
}

TEST_F(GameSceneInputTest, WithADialogOpenTheHeaderAndTilesRefuseTaps) {
    GameScene* game = open();
    game->showSettings();
    advance(0.3f);
    // The dialog's dim layer would swallow these taps before the scene sees them; without it
    // they reach the scene's own nodes, which must refuse them while the dialog is open.
    engine::Node* dim = game->getChildByName("settingsDialog")->getChildByName("dim");
    dim->setVisible(false);
    RecordingHost::reset();
    clearSounds();
    for (const char* name : {"coins", "useHint", "askFriends", "backArea"}) tap(centreOf(node(name)));
    // No tile has been placed yet, so the front one lies on the keypad and a tap would normally
    // send it to a slot.
    tap(centreOf(game->board().getKeypadTiles().front().get()));
    advance(0.5f);
    EXPECT_EQ(openDialog(), DIALOG_SETTINGS);
    // openDialog() names a single dialog. Looking the other two up by name also catches one
    // created behind the settings.
    EXPECT_EQ(game->getChildByName("coinsDialog"), nullptr);
    EXPECT_EQ(game->getChildByName("hintsDialog"), nullptr);
    EXPECT_EQ(game->board().getPlacedCount(), 0);
    EXPECT_TRUE(sceneIsStill(game));
    EXPECT_THAT(RecordingHost::calls(), IsEmpty());
    EXPECT_THAT(sounds(), IsEmpty());

    dim->setVisible(true);
    tap(centreOf(node("coins")));  // now on the dim layer: closes the dialog, nothing more
    EXPECT_EQ(openDialog(), DIALOG_NONE);
    advance(0.3f);
    EXPECT_EQ(game->getChildByName("coinsDialog"), nullptr);
}

TEST_F(GameSceneInputTest, HeaderAndButtonTapsActByNode) {
    GameScene* game = open();
    RecordingHost::reset();
    clearSounds();
    tap(centreOf(node("askFriends")));
    EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));
    // The host receives the position as text, here "8".
    EXPECT_THAT(RecordingHost::calls("askFriends"), ElementsAre(HostCall{"askFriends", {std::to_string(kPosition)}}));

    tap(centreOf(node("coins")));
    EXPECT_EQ(openDialog(), DIALOG_COINS);
    // The dialog has to be closed before the next tap, since the header refuses taps while one is
    // open.
    tapOutside();
    advance(0.3f);

    tap(centreOf(node("useHint")));
    EXPECT_EQ(openDialog(), DIALOG_HINTS);
    tapOutside();
    advance(0.3f);

    // The menu icon only sounds here; the slide menu above it opens itself.
    clearSounds();
    tap(centreOf(node("menuArea")));
    EXPECT_THAT(sounds(), Contains("Kivo_Window_Appear"));
    EXPECT_EQ(openDialog(), DIALOG_NONE);
    EXPECT_TRUE(sceneIsStill(game));
}

TEST_F(GameSceneInputTest, WhileATileFliesTheHeaderDoesNotReact) {
    GameScene* game = open();
    place(fixturePuzzle(kPosition).images[0].c_str());
    // Any tile still on the keypad will do, and two slots are empty to receive it. It is tapped
    // directly because place() waits for the tile to land, and the header must be tried in
    // mid-flight.
    Emoji* keypadTile = nullptr;
    for (const auto& t : game->board().getKeypadTiles()) {
        if (!t->getPlaced()) keypadTile = t.get();
    }
    tap(centreOf(keypadTile));
    ASSERT_FALSE(game->board().isInputReady());
    tap(centreOf(node("coins")));
    tap(centreOf(node("useHint")));
    EXPECT_EQ(openDialog(), DIALOG_NONE);
}

TEST_F(GameSceneInputTest, TheCoinCounterFollowsTheCoinEvent) {
    open();
    // The start balance of 25 becomes 1,025, and passing true sends the coin event. The second
    // call adds 5 without the event, so the label stays where it was although the balance has
    // moved on.
    profile()->addCoins(1000, true);
    EXPECT_EQ(coinLabel(), "1,025");
    profile()->addCoins(5, false);
    EXPECT_EQ(coinLabel(), "1,025");
}

TEST_F(GameSceneInputTest, GoingToTheBackgroundSavesTheBoard) {
    open();
    const std::string first = fixturePuzzle(kPosition).images[0];
    place(first);
    // Once removed, the file can come back only through the background event.
    std::filesystem::remove(savedBoardPath());
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("GOING_BACKGROUND");
    ASSERT_TRUE(std::filesystem::exists(savedBoardPath()));
    engine::ValueMap saved = engine::Plist::loadMap(savedBoardPath().string());
    EXPECT_EQ(saved["last-saved-pos"].asInt(), kPosition);
    int placed = 0;
    // Each entry under "emojis" describes one tile, and its "p" flag says whether that tile sits
    // in a slot.
    for (auto& [key, entry] : saved["emojis"].asValueMap()) placed += entry.asValueMap()["p"].asBool() ? 1 : 0;
    EXPECT_EQ(placed, 1);
}

TEST_F(GameSceneInputTest, TheBannerShowsOnEnterAndHidesOnExitAndTheListenersGoWithIt) {
    open();
    EXPECT_THAT(RecordingHost::calls("showBannerAd"), testing::SizeIs(1));
    EXPECT_THAT(RecordingHost::calls("hideBaneerAd"), IsEmpty());
    leaveScene();
    EXPECT_THAT(RecordingHost::calls("hideBaneerAd"), testing::SizeIs(1));
    // Neither the coin event nor the background event reaches the scene that left.
    std::filesystem::remove(savedBoardPath());
    // Leaving has already written the file, hence its removal above. A background listener that
    // outlived the scene would write it again, while the coin event is only sent and has no check
    // of its own.
    profile()->addCoins(10, true);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("GOING_BACKGROUND");
    EXPECT_FALSE(std::filesystem::exists(savedBoardPath()));
}

TEST_F(GameSceneInputTest, SlideMenuChoicesOpenTheirDialogs) {
    const struct {
        int value;
        DIALOG dialog;
    } cases[] = {{3, DIALOG_COINS}, {10, DIALOG_DAILY_REWARDS}, {11, DIALOG_SETTINGS}, {2, DIALOG_NONE}, {99, DIALOG_NONE}};
    GameScene* game = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The plain numbers are cast to the menu's type, so 99 can be passed to show that a value
        // outside the cases opens nothing.
        game->slideMenuActionCallback(static_cast<SlideMenu::EventType>(c.value));
        EXPECT_EQ(openDialog(), c.dialog);
        // With no dialog open, the Back key would leave for the home scene and end the loop's use
        // of the game pointer.
        if (c.dialog != DIALOG_NONE) pressBack();
        advance(0.4f);
    }
}

}  // namespace
