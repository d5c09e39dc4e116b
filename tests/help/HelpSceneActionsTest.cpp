/*
 * Plays the help scene, where a friend's puzzle is solved or a friend's solution is viewed,
 * through taps, back keys and host callbacks, and checks what reaches the host, the message store
 * and the screen. A message arrives through the host's native callback, the scene is opened for
 * its level, and the button either hands the solution to the host or closes a viewed one. Recorded
 * calls and sounds pile up, so they are cleared just before a step whose exact list is compared.
 * Virtual time moves only through advance(), which must run before a slide or scene change can be
 * checked. The last test needs no running scene and compares computed row positions.
 */
#include <filesystem>

#include "profile/GameEvents.h"
#include "HelpSceneTest.h"
#include "dialogs/DailyRewards.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/nodes/Scene.h"
#include "profile/GameHelper.h"
#include "scenes/HomeScene.h"
#include "scenes/SlideMenu.h"
#include "screen/Strings.h"
#include "social/AvatarFiles.h"
#include "social/SyncHelper.h"
#include "support/RecordingHost.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testsupport::HostCall;
using testsupport::RecordingHost;

namespace {

// Delivers a message as the host would, always from the same friend; `data` holds a kind and a
// level, such as "ask:7". A failed ASSERT here leaves only this helper, so the calling test runs
// on.
void receive(const std::string& id, const std::string& data) {
    ASSERT_TRUE(RecordingHost::callNative("handleRecieveFBRequest", {id, HelpSceneTest::kFriend, "Ann Lee", data}));
}

}  // namespace

class HelpSceneActions : public HelpSceneTest {
protected:
    // Taps the scene's main button and runs a single frame, so what is checked next happened at
    // once and not after the scene change.
    void tapButton() {
        tap(centreOf(help()->getButton()));
        advance(1.0f / 60);
    }
    // Places the level's tiles in the order of its solution; the button must be showing
    // afterwards, since tapButton() aims at its centre.
    void solveLevel(int level) {
        for (const std::string& id : fixturePuzzle(level).images) placeTile(id);
        ASSERT_TRUE(help()->getButton()->isVisible());
    }
};

// The request must outlive the tap: its id is parked in the sync helper, and the message goes only
// when the host reports success. The second request, for level 9, shows that no other message goes
// with it. The newer message is listed first.
TEST_F(HelpSceneActions, SentSolutionGoesHomeWhenTheHostConfirmsIt) {
    receive(kMessage, "ask:7");
    receive("req_8", "ask:9");
    ASSERT_THAT(storedMessageIds(), ElementsAre("req_8", kMessage));
    openHelp(SOLVE_FOR_FRIEND, 7);
    solveLevel(7);
    RecordingHost::reset();
    tapButton();
    EXPECT_THAT(RecordingHost::calls("solvePuzzle"), ElementsAre(HostCall{"solvePuzzle", {"7", kFriend}}));
    EXPECT_EQ(sharedSyncHelper()->getTempMsgId(), kMessage);
    // The scene waits for the host.
    advance(1);
    EXPECT_TRUE(helpIsRunning());
    EXPECT_THAT(storedMessageIds(), ElementsAre("req_8", kMessage));

    clearSounds();
    ASSERT_TRUE(RecordingHost::callNative("handleSolveFinished"));
    // Checked before time advances: the callback itself deletes the message, while leaving the
    // scene takes the following 0.3 s.
    EXPECT_THAT(storedMessageIds(), ElementsAre("req_8"));
    EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));
    EXPECT_THAT(RecordingHost::calls("showFullscreenAd"), Not(IsEmpty()));
    advance(0.3f);
    EXPECT_FALSE(helpIsRunning());
}

TEST_F(HelpSceneActions, OkDeletesTheSolvedNoticeOnlyOnceThePlayerHasReachedTheLevel) {
    struct Case {
        int playerPos;
        bool deleted;
    };
    // The notice is for level 4, so position 3 keeps it, while 4 (the boundary) and 30 delete it.
    // The button sounds, shows an ad and leaves the scene in all three cases.
    for (const Case c : {Case{3, false}, Case{4, true}, Case{30, true}}) {
        SCOPED_TRACE(c.playerPos);
        // The first case leaves its notice stored, so both the shared helper and its file go
        // before the next case; otherwise an old message could decide the result.
        delete sharedSyncHelper();
        std::filesystem::remove(_data / "messages.plist");
        receive(kMessage, "solved:4");
        startAt(c.playerPos);
        openHelp(VIEW_FRIEND_SOLUTION, 4);
        RecordingHost::reset();
        clearSounds();
        tapButton();
        EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));
        EXPECT_THAT(RecordingHost::calls("showFullscreenAd"), Not(IsEmpty()));
        EXPECT_THAT(RecordingHost::calls("solvePuzzle"), IsEmpty());
        EXPECT_EQ(storedMessageIds().empty(), c.deleted);
        advance(0.3f);
        EXPECT_FALSE(helpIsRunning());
    }
}

// The sprite carries the picture's path as its name even before the file exists, and stays hidden
// until an event finds that file. The event names no picture, so the scene has to look for its
// own. The scale is 1.25 * 0.56 = 0.7 both before and after loading.
TEST_F(HelpSceneActions, AvatarAppearsWhenItsPictureArrives) {
    HelpScene* scene = openHelp(SOLVE_FOR_FRIEND, 2);
    engine::Sprite* avatar = scene->getAvatar();
    EXPECT_EQ(avatar->getName(), AvatarFiles::pathFor(kFriend));
    EXPECT_FALSE(avatar->isVisible());
    EXPECT_FLOAT_EQ(avatar->getScale(), 1.25f * 0.56f);

    // Another picture arriving changes nothing.
    GameEvents::post(GameEvents::IMAGE_DOWNLOADED);
    EXPECT_FALSE(avatar->isVisible());

    // copy_file creates no missing folders, so the avatar folder has to exist first.
    AvatarFiles::ensureFolder();
    std::filesystem::copy_file(std::filesystem::path(PICTORIA_RESOURCES) / "w800/img/twk.jpg",
                               AvatarFiles::pathFor(kFriend));
    GameEvents::post(GameEvents::IMAGE_DOWNLOADED);
    EXPECT_TRUE(avatar->isVisible());
    EXPECT_TRUE(avatar->isFlippedY());
    EXPECT_FLOAT_EQ(avatar->getScale(), 1.25f * 0.56f);

    // A scene opened with the picture already there shows it at once.
    scene = openHelp(SOLVE_FOR_FRIEND, 2);
    EXPECT_TRUE(scene->getAvatar()->isVisible());
}

TEST_F(HelpSceneActions, DialogsOfTheSlideMenuCloseWithTheBackKey) {
    HelpScene* scene = openHelp(SOLVE_FOR_FRIEND, 2);
    auto* menu = dynamic_cast<SlideMenu*>(scene->getChildByName("slideMenu"));
    ASSERT_NE(menu, nullptr);

    clearSounds();
    // Taps 20 units left of the area's centre, then waits for the menu to slide open before a row
    // in it is tapped.
    tap(centreOf(scene->getChildByName("menuArea")) - engine::Vec2(20, 0));
    advance(0.3f);
    ASSERT_TRUE(menu->isOpen());
    EXPECT_THAT(sounds(), Contains("Kivo_Window_Appear"));
    tapLabel(menu, Strings::text("daily_rewards_lower"));
    advance(0.5f);
    ASSERT_NE(dynamic_cast<DailyRewards*>(scene->getChildByTag(DailyRewards::TAG)), nullptr);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_DAILY_REWARDS);
    backKey();
    advance(0.5f);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
    // Closing has to remove the dialog's node as well as reset the open-dialog value, and the back
    // key must not leave the scene too.
    EXPECT_EQ(scene->getChildByTag(DailyRewards::TAG), nullptr);
    EXPECT_TRUE(helpIsRunning());

    // Back with the menu open closes the menu only.
    tap(centreOf(scene->getChildByName("menuArea")) - engine::Vec2(20, 0));
    advance(0.3f);
    ASSERT_TRUE(menu->isOpen());
    backKey();
    advance(0.3f);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(helpIsRunning());

    // These choices go straight to the scene's callback, without the menu being opened. Each round
    // ends with no dialog open, so the next one's check can't pass on a leftover.
    for (SlideMenu::EventType choice : {SlideMenu::MENU_STORE, SlideMenu::MENU_SETTINGS, SlideMenu::MENU_DATA_SETTINGS}) {
        SCOPED_TRACE(static_cast<int>(choice));
        scene->slideMenuActionCallback(choice);
        advance(0.5f);
        EXPECT_NE(ScreenState::current().openDialog(), DIALOG_NONE);
        backKey();
        advance(0.5f);
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
        EXPECT_TRUE(helpIsRunning());
    }
}

TEST_F(HelpSceneActions, HeaderTouchesAndTheBackKey) {
    HelpScene* scene = openHelp(SOLVE_FOR_FRIEND, 2);
    EXPECT_THAT(RecordingHost::calls("showBannerAd"), Not(IsEmpty()));
    EXPECT_THAT(RecordingHost::calls("refreshMessagesAndFriends"), Not(IsEmpty()));

    tap(centreOf(scene->getChildByName("coins")));
    advance(0.5f);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_COINS);
    backKey();
    advance(0.5f);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);

    GameHelper::sharedGame()->addCoins(10, true);
    // The label follows the change without a frame in between: 25 coins plus 10 reads "35".
    EXPECT_EQ(dynamic_cast<engine::Label*>(scene->getChildByName("coinCount"))->getString(), "35");

    RecordingHost::reset();
    clearSounds();
    tap(centreOf(scene->getChildByName("backArea")));
    EXPECT_THAT(sounds(), ElementsAre("Kivo_ButtonClick"));
    EXPECT_THAT(RecordingHost::calls("showFullscreenAd"), Not(IsEmpty()));
    advance(0.3f);
    EXPECT_FALSE(helpIsRunning());
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getTag(), HomeScene::kSceneTag);
    EXPECT_THAT(RecordingHost::calls("hideBaneerAd"), Not(IsEmpty()));
}

// Offsets are measured down from the top of a 1000-high screen, as y grows upwards: type 0 puts
// the question row at 1000 - 260 = 740 and the answer row at 540. On type 2, a tall screen moves
// both rows up by 25, from 650 and 395 to 675 and 420.
TEST(HelpSceneLayout, QuestionAndAnswerRowsSitBelowTheFriendsMessage) {
    struct Case {
        int screenType;
        bool tall;
        float question, answer;
    };
    const float H = 1000;
    for (const Case c : {Case{0, false, 260, 460}, Case{1, false, 300, 520}, Case{3, false, 375, 610},
                         Case{2, false, 350, 605}, Case{2, true, 325, 580}}) {
        SCOPED_TRACE(c.screenType);
        const BoardLayout help = HelpScene::layoutFor(c.screenType, c.tall, 640, H);
        const BoardLayout puzzle = BoardLayout::forScreen(c.screenType, c.tall, 640, H);
        EXPECT_FLOAT_EQ(help.questionRowY, H - c.question);
        EXPECT_FLOAT_EQ(help.answerRowY, H - c.answer);
        // The keypad and header rows must stay where the puzzle scene's own layout has them; only
        // the two rows above are checked against fixed offsets.
        EXPECT_FLOAT_EQ(help.keypadRowY, puzzle.keypadRowY);
        EXPECT_FLOAT_EQ(help.headerRowY, puzzle.headerRowY);
    }
}
