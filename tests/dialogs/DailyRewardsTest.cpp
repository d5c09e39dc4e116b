/*
 * Drives the daily reward dialog through countdown, claim, expiry and closing, checking its
 * labels, the saved keys, the coins, the inbox and the host calls. One frame counter feeds the
 * wall clock, so a test moves time either by stepping frames, which also runs the scene, or by
 * jumping the clock alone. After a claim the labels change with the dialog's once-a-second update,
 * so the tests advance a second before they read the new text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/DailyRewards.h"
#include "engine/media/Audio.h"
#include "engine/text/Label.h"
#include "engine/recording/RecordingAudio.h"
#include "engine/nodes/Scene.h"
#include "engine/drawing/SpriteFrameCache.h"
#include "social/SocialFixture.h"
#include "support/RecordingHost.h"
#include "support/StandInDialog.h"

using testsupport::HostCall;
using testsupport::RecordingHost;
using testing::ElementsAre;

namespace {

// The dialog on a running scene, with the wall clock moving along with the frames, one second
// per 60 frames. Dialogs enter half-way through a clock second, so each once-a-second update
// runs well inside one.
class DailyRewardsTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        auto* director = engine::Director::getInstance();
        director->setDesignResolutionSize(640, 1048);
        director->setContentScaleFactor(1.25f);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game.plist");
        auto audio = std::make_unique<engine::RecordingAudio>();
        // A borrowed pointer, taken before the move hands the backend to Audio; it is good only
        // while that backend is installed.
        sounds = audio.get();
        engine::Audio::setBackend(std::move(audio));
        // The game's clock now reads this fixture's frame count, so time stands still unless a
        // test steps or jumps it.
        engine::Clock::setSource([this] { return now(); });
        scene = engine::Scene::create();
        director->runWithScene(scene);
        frame();
    }

    void TearDown() override {
        // Installing a new backend gives up the one that sounds points to, so sounds must not be
        // read after this.
        engine::Audio::setBackend(std::make_unique<engine::RecordingAudio>());
        SocialFixture::TearDown();
    }

    void advance(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 111.25 s gives 6675 frames, and 5.0 / 60 gives 5
        // even if the product falls just short of a whole number.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) step();
    }
    void step() {
        // Counted before the frame runs, so code inside that frame already sees the new time.
        ++frames;
        frame();
    }
    // Moves the wall clock alone, as while the game is closed.
    void jumpClock(int64_t seconds) { frames += seconds * 60; }

    // Whole seconds only: the value moves on when frames reaches a multiple of 60.
    int64_t now() const { return kNow + frames / 60; }

    // Steps to frame 30 of a clock second, adds the dialog and runs 15 more frames, so the test
    // resumes at frame 45 of that second. card() finds the dialog by its tag, so an earlier one
    // has to be gone before the next is opened.
    DailyRewards* open() {
        while (frames % 60 != 30) step();
        DailyRewards* dialog = DailyRewards::createDialog();
        scene->addChild(dialog, 2, DailyRewards::TAG);
        dialog->show();
        advance(0.25);  // the bounce
        return dialog;
    }

    // Looked up afresh on each call, and usable only while the dialog is on the scene.
    engine::Node* card() { return scene->getChildByTag(DailyRewards::TAG)->getChildByName("card"); }
    std::string text(const char* name) {
        return static_cast<engine::Label*>(card()->getChildByName(name))->getString();
    }
    // Index 0 holds day 1.
    std::vector<bool> ticks() {
        std::vector<bool> shown;
        for (int day = 1; day <= 5; ++day) shown.push_back(card()->getChildByName("tick-" + std::to_string(day))->isVisible());
        return shown;
    }
    void tap(const engine::Vec2& at) {
        engine::Director::getInstance()->dispatchTouch(engine::Touch::Phase::Began, 1, at);
        engine::Director::getInstance()->dispatchTouch(engine::Touch::Phase::Ended, 1, at);
    }
    void tap(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    void tapClaim() { tap(card()->getChildByName("claim")); }
    int key(const char* name) { return engine::Settings::getInstance()->getInt(name); }
    // Files come in the order they were played, so back() is the latest sound; that needs at least
    // one play entry.
    std::vector<std::string> played() {
        std::vector<std::string> files;
        for (const auto& entry : sounds->log().entries())
            if (entry.kind == "play") files.push_back(entry.field("file"));
        return files;
    }
    // A streak whose window is open now, paying `day` next.
    void claimableOnDay(int day, int lastClaimed) {
        auto& settings = *engine::Settings::getInstance();
        // A scheduled time equal to now() already counts as open, so the dialog offers the claim
        // at once.
        settings.setInt("nextRewardScheduledTime", static_cast<int>(now()));
        settings.setInt("nextRewardScheduledDay", day);
        settings.setInt("lastClaimedForDay", lastClaimed);
    }

    engine::Scene* scene = nullptr;
    engine::RecordingAudio* sounds = nullptr;
    int64_t frames = 0;
};

TEST_F(DailyRewardsTest, FirstLaunchCountsDownTwoMinutesThenPaysTen) {
    sharedSyncHelper()->prepareInboxAtStart();
    DailyRewards* dialog = open();
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_DAILY_REWARDS);
    EXPECT_EQ(text("button"), "00:02:00");
    EXPECT_EQ(text("message"), "COME BACK LATER TO GET 10 COINS");
    EXPECT_EQ(text("earned"), "0 COINS");
    EXPECT_THAT(ticks(), ElementsAre(false, false, false, false, false));

    advance(111.25);  // half a second past the update at 111 s: nine seconds before the window
    // open() left the count at frame 45, so it now stands at 6720. The last update ran at frame
    // 6690, when the clock was 111 s in, and 120 - 111 = 9.
    EXPECT_EQ(text("button"), "00:00:09");
    tapClaim();  // a countdown is no claim
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 25);
    // These 540 frames include the update at frame 7230, 120 s in, where no waiting time is left
    // and the label turns to "Claim".
    advance(9);
    EXPECT_EQ(text("button"), "Claim");
    EXPECT_EQ(text("message"), "CLAIM 10 COINS NOW");

    sharedSyncHelper()->prepareInboxAtStart();  // as a launch now would: the notice is in the inbox
    ASSERT_EQ(messages().at(0).asValueMap().at("type").asString(), "claim_reward");
    RecordingHost::reset();
    // Read before the claim, because the next window is counted from that moment: 72000 s is 20
    // hours.
    const int64_t claimedAt = now();
    tapClaim();
    tapClaim();  // before the next update: the label still says "Claim", the window rule refuses
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 35);
    EXPECT_EQ(eventCount("COINS_CHANGED_NOTIFICATION"), 1);
    EXPECT_EQ(key("nextRewardScheduledTime"), claimedAt + 72000);
    EXPECT_EQ(key("nextRewardScheduledDay"), 2);
    EXPECT_EQ(key("lastClaimedForDay"), 1);
    EXPECT_THAT(RecordingHost::calls(), testing::IsSupersetOf({HostCall{"trackEvent", {"Daily Rewards Claimed"}},
                                                               HostCall{"scheduleDailyRewardsNotification", {"144000"}}}));
    EXPECT_EQ(played().back(), "sounds/Kivo_BuyItem.mp3");
    EXPECT_EQ(messages().size(), 1u) << "the claim takes the notice out of the inbox";
    EXPECT_EQ(messages().at(0).asValueMap().at("type").asString(), "free_coins");
    EXPECT_EQ(dialog->getParent(), scene) << "the dialog stays open after a claim";

    // The claim fell on frame 7260 and the one update within this second runs at frame 7290. Both
    // lie in the same clock second, so the full 20:00:00 is still to go.
    advance(1);
    EXPECT_EQ(text("earned"), "10 COINS");
    EXPECT_THAT(ticks(), ElementsAre(true, false, false, false, false));
    EXPECT_EQ(text("button"), "20:00:00");
    EXPECT_EQ(text("message"), "COME BACK LATER TO GET 15 COINS");
}

TEST_F(DailyRewardsTest, DayFivePaysThirtyAndWrapsToDayOne) {
    claimableOnDay(5, 4);
    open();
    EXPECT_THAT(ticks(), ElementsAre(true, true, true, true, false));
    EXPECT_EQ(text("message"), "CLAIM 30 COINS NOW");
    tapClaim();
    // The 25 coins at the start plus 30 for day 5.
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 55);
    EXPECT_EQ(key("nextRewardScheduledDay"), 1);
    EXPECT_EQ(key("lastClaimedForDay"), 5);
    advance(1);
    // The earned label shows the payout of the last claimed day, not the sum of the streak.
    EXPECT_EQ(text("earned"), "30 COINS");
    EXPECT_THAT(ticks(), ElementsAre(true, true, true, true, true));
}

// A damaged day key pays as day 1; the card must announce what the claim will pay.
TEST_F(DailyRewardsTest, ADayOutsideTheStreakIsAnnouncedAsWhatTheClaimPays) {
    for (int day : {0, 6, -1, 1000}) {
        SCOPED_TRACE(day);
        // Put back on each pass, so that 25 + 10 = 35 holds for every damaged day.
        GameHelper::sharedGame()->setCoins(25);
        claimableOnDay(day, 0);
        open();
        EXPECT_EQ(text("message"), "CLAIM 10 COINS NOW");
        tapClaim();
        EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 35);
        EXPECT_EQ(key("lastClaimedForDay"), 1);
        // The claim has stored a next day of its own, so the damage is written again to check the
        // countdown message too.
        engine::Settings::getInstance()->setInt("nextRewardScheduledDay", day);
        advance(1);
        EXPECT_EQ(text("message"), "COME BACK LATER TO GET 10 COINS");
        scene->getChildByTag(DailyRewards::TAG)->removeFromParent();
    }
}

TEST_F(DailyRewardsTest, AMissedWindowShowsExpiredThenATwentyHourCountdownForTen) {
    claimableOnDay(2, 1);
    open();
    tapClaim();
    // Removed before the jump, so that the expiry is found by a dialog as it opens and not by a
    // running update.
    scene->getChildByTag(DailyRewards::TAG)->removeFromParent();
    jumpClock(41 * 3600);  // 41 hours later: the window of 20 to 40 hours has passed

    // The window ran from 72000 to 144000 s after the claim, and 41 hours are 147600 s.
    open();
    EXPECT_EQ(text("button"), "Expired!");
    EXPECT_THAT(ticks(), ElementsAre(false, false, false, false, false));
    EXPECT_EQ(key("nextRewardScheduledDay"), 1);
    EXPECT_EQ(key("lastClaimedForDay"), 0);
    // "Expired!" lasts until the first update, one clock second after opening, when 71999 s of the
    // new 72000 remain.
    advance(1);
    EXPECT_EQ(text("button"), "19:59:59");
    EXPECT_EQ(text("message"), "COME BACK LATER TO GET 10 COINS");
    EXPECT_EQ(text("earned"), "0 COINS");
    tapClaim();
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 40);  // only the first claim's 15
}

TEST_F(DailyRewardsTest, ClosingFromTheDimLayerOrTheCrossRemovesTheDialog) {
    for (const char* how : {"dim", "close"}) {
        SCOPED_TRACE(how);
        DailyRewards* dialog = open();
        if (std::string(how) == "close") {
            tap(card()->getChildByName("close"));
        } else {
            tap(engine::Vec2(20, 20));  // outside the card
        }
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
        EXPECT_EQ(played().back(), "sounds/Kivo_Window_Disappear.mp3");
        // The dialog stops being the open one at the tap, but its node stays while it shrinks:
        // still there after 5 frames, gone after 7.
        advance(5.0 / 60);
        EXPECT_EQ(scene->getChildByTag(DailyRewards::TAG), dialog) << "still shrinking";
        advance(2.0 / 60);
        EXPECT_EQ(scene->getChildByTag(DailyRewards::TAG), nullptr);
    }
}

TEST_F(DailyRewardsTest, TouchesWaitForTheDialogToBeTheOpenOne) {
    // The reward is due, so only the other open dialog can keep the coins at 25.
    claimableOnDay(1, 0);
    DailyRewards* dialog = open();
    testsupport::StandInDialog coins(DIALOG_COINS);  // another dialog opened above it
    tapClaim();
    tap(engine::Vec2(20, 20));
    EXPECT_EQ(GameHelper::sharedGame()->getCoins(), 25);
    EXPECT_EQ(scene->getChildByTag(DailyRewards::TAG), dialog);
}

}  // namespace
