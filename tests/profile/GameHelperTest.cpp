/*
 * The player's profile is checked at three places at once: what its getters return, what is
 * written to the settings file, and which calls it makes to the host. Most tests change a value
 * through the profile, then reload the store or build a new profile over it to show that the value
 * survives a restart. Recorded host calls are compared in order, so an extra or missing call fails
 * too. Time comes from a fixed clock where days matter.
 */
#include "profile/GameHelper.h"

#include <climits>
#include <cmath>

#include "catalogue/LevelHelper.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::HostCall;
using testsupport::RecordingHost;

class GameHelperTest : public testsupport::GameTest {
protected:
    // Asked for afresh each time, since restartedProfile deletes the shared object and a pointer
    // kept from before would dangle.
    GameHelper* profile() { return GameHelper::sharedGame(); }

    // The store as a restarted game would read it.
    engine::Settings* storeOnDisk() {
        // Reloading replaces what is held in memory with the file's contents, so a value that was
        // set but never written does not pass.
        engine::Settings::getInstance()->reload();
        return engine::Settings::getInstance();
    }

    // A fresh process's profile over the same store.
    GameHelper* restartedProfile() {
        // The old profile goes first, then the store is reread, and only then is a new profile
        // made, so that it starts from the file alone.
        delete GameHelper::sharedGame();
        storeOnDisk();
        return GameHelper::sharedGame();
    }

    // Counts "COINS_CHANGED_NOTIFICATION" and notes how many host calls had been made when
    // each one arrived.
    void listenForCoinEvents() {
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "COINS_CHANGED_NOTIFICATION",
            [this](engine::EventCustom*) { callsAtCoinEvents.push_back(RecordingHost::calls().size()); });
    }
    std::vector<size_t> callsAtCoinEvents;
};

TEST_F(GameHelperTest, AFreshInstallStartsWithTheDefaults) {
    GameHelper* p = profile();
    EXPECT_EQ(p->getCoins(), 25);
    EXPECT_EQ(p->getCoinsGrouped(), "25");
    EXPECT_TRUE(p->isSoundEnabled());
    EXPECT_TRUE(p->isAd());
    EXPECT_TRUE(p->isPushNotificationsEnabled());
    EXPECT_FALSE(p->isFBLogined());
    EXPECT_FALSE(p->isFBInvited());
    EXPECT_FALSE(p->isTweeted());
    EXPECT_EQ(p->getSolvedWithoutHintCount(), 0);
    EXPECT_EQ(p->getLastLetterRemovedPos(), -1);
    EXPECT_EQ(p->getOS(), 1);
    EXPECT_FALSE(p->consentPromptPending || p->splashFinished);
    EXPECT_TRUE(p->isFreeSolveHintEnabled());
    EXPECT_FALSE(p->isAdUsedToExposeLetter(0));
    // Reading defaults must not contact the host, and nothing is synced merely because the profile
    // was created.
    EXPECT_THAT(RecordingHost::calls(), IsEmpty());
}

TEST_F(GameHelperTest, SpendingWithNotifyPostsOnceThenSyncs) {
    listenForCoinEvents();
    // A new player's 25 coins less 5 leave 20, and the host receives that new balance as text
    // rather than the change.
    profile()->addCoins(-5, true);
    EXPECT_EQ(profile()->getCoins(), 20);
    EXPECT_EQ(storeOnDisk()->getInt("coins", 0), 20);
    EXPECT_THAT(callsAtCoinEvents, ElementsAre(0u));  // the event came before the sync
    EXPECT_THAT(RecordingHost::calls(), ElementsAre(HostCall{"sync", {"coins", "20"}}));

    // Turning notify off silences the event only; the sync with 21 still happens.
    profile()->addCoins(1, false);
    EXPECT_EQ(callsAtCoinEvents.size(), 1u);
    EXPECT_EQ(RecordingHost::calls().back(), (HostCall{"sync", {"coins", "21"}}));
}

TEST_F(GameHelperTest, SetCoinsStoresWithoutEventOrSync) {
    listenForCoinEvents();
    profile()->setCoins(480);
    EXPECT_EQ(restartedProfile()->getCoins(), 480);
    EXPECT_THAT(callsAtCoinEvents, IsEmpty());
    EXPECT_THAT(RecordingHost::calls(), IsEmpty());
}

TEST_F(GameHelperTest, CoinsSaturateAtTheThirtyTwoBitLimits) {
    profile()->setCoins(INT_MAX - 5);
    // The plain sum would be 5 past INT_MAX, which overflows a signed int; the balance stops at
    // the limit instead.
    profile()->addCoins(10, false);
    EXPECT_EQ(profile()->getCoins(), INT_MAX);
    EXPECT_EQ(storeOnDisk()->getInt("coins", 0), INT_MAX);
    profile()->setCoins(INT_MIN + 5);
    profile()->addCoins(-10, false);
    EXPECT_EQ(profile()->getCoins(), INT_MIN);
}

TEST_F(GameHelperTest, AStoredBalanceThatIsNotANumberReadsAsANewPlayers) {
    struct Case {
        const char* what;
        engine::Value stored;
        int coins;
    };
    const Case cases[] = {
        {"a word", engine::Value("lots"), 25},
        {"true", engine::Value(true), 25},
        {"NaN", engine::Value(std::nan("")), 25},
        {"a number as text", engine::Value("40"), 40},
        {"past the 32-bit range", engine::Value(1e12), INT_MAX},
        {"far below it", engine::Value(-1e12), INT_MIN},
    };
    for (const Case& c : cases) {
        engine::Settings* settings = engine::Settings::getInstance();
        // The file is written directly, bypassing the profile's setters, to plant values that they
        // could not store. The restart then reads it as it stands.
        ASSERT_TRUE(engine::Plist::writeFile(settings->getFilePath(), engine::Value(engine::ValueMap{{"coins", c.stored}})));
        // Values with no usable number fall back to 25, numeric text is converted, and numbers out
        // of range are clamped to the nearer limit.
        EXPECT_EQ(restartedProfile()->getCoins(), c.coins) << c.what;
    }
}

TEST_F(GameHelperTest, CoinsAreGroupedByThousands) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {25, "25"},           {999, "999"},         {1000, "1,000"},
        {123456, "123,456"}, {1234567, "1,234,567"}, {-1234, "-1,234"}, {INT_MAX, "2,147,483,647"},
    };
    // Groups are counted from the right and the sign is not a digit: -1234 becomes -1,234, and 999
    // gets no comma.
    for (const auto& [coins, text] : cases) {
        profile()->setCoins(coins);
        EXPECT_EQ(profile()->getCoinsGrouped(), text);
    }
}

TEST_F(GameHelperTest, OneTimeFlagsStoreUnderOneKeyAndSyncUnderAnother) {
    struct Case {
        void (GameHelper::*set)();
        bool (GameHelper::*get)() const;
        const char* storageKey;
        bool storedValue;
        const char* syncKey;
    };
    const Case cases[] = {
        {&GameHelper::setTweeted, &GameHelper::isTweeted, "tweeted", true, "tweeted"},
        {&GameHelper::setFBInviteSuccess, &GameHelper::isFBInvited, "fb-invited", true, "fb-shared"},
        {&GameHelper::setFBLoginSuccess, &GameHelper::isFBLogined, "fb-user", true, "fb-logined"},
        {&GameHelper::setNoAd, &GameHelper::isAd, "ads", false, "no-ads"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the check below sees exactly one call.
        RecordingHost::reset();
        (profile()->*c.set)();
        EXPECT_EQ((profile()->*c.get)(), c.storedValue) << c.storageKey;
        // The default passed is the opposite of what is expected, so a missing key cannot pass for
        // a stored value.
        EXPECT_EQ(storeOnDisk()->getBool(c.storageKey, !c.storedValue), c.storedValue) << c.storageKey;
        EXPECT_EQ((restartedProfile()->*c.get)(), c.storedValue) << c.storageKey;
        EXPECT_THAT(RecordingHost::calls(), ElementsAre(HostCall{"sync", {c.syncKey, "1"}})) << c.storageKey;
    }
}

TEST_F(GameHelperTest, SwitchesPersistAndPushTellsTheHostFirst) {
    profile()->setPushNotificationsEnabled(false);
    // Switching push sends the host its new state as 0 or 1, with no separate sync call.
    EXPECT_THAT(RecordingHost::calls(), ElementsAre(HostCall{"pushSettingsChanged", {"0"}}));
    profile()->setSoundEnabled(false);
    profile()->setLastLetterRemovedPos(42);
    GameHelper* restarted = restartedProfile();
    EXPECT_FALSE(restarted->isPushNotificationsEnabled());
    EXPECT_FALSE(restarted->isSoundEnabled());
    EXPECT_EQ(restarted->getLastLetterRemovedPos(), 42);
    restarted->setPushNotificationsEnabled(true);
    EXPECT_EQ(RecordingHost::calls().back(), (HostCall{"pushSettingsChanged", {"1"}}));
}

TEST_F(GameHelperTest, StreakAchievementsFireOnlyOnTheExactThresholds) {
    // Thresholds are 5, 10 and 15, matched by equality: 6, 14 and 16 do nothing, and setting 15 a
    // second time reports that achievement again.
    for (int count : {4, 5, 6, 10, 14, 15, 16, 15}) profile()->setSolvedWithoutCount(count);
    EXPECT_THAT(RecordingHost::calls(), ElementsAre(HostCall{"completeAchievement", {"Loves_Emojis"}},
                                                    HostCall{"completeAchievement", {"Emoji_Connoisseur"}},
                                                    HostCall{"completeAchievement", {"Emoji_Guru"}},
                                                    HostCall{"completeAchievement", {"Emoji_Guru"}}));
    EXPECT_EQ(restartedProfile()->getSolvedWithoutHintCount(), 15);
}

TEST_F(GameHelperTest, DayStreakStepsEveryOneToTwoDaysAndRewardsTheFifth) {
    const int64_t t = 1700000000;
    auto checkAt = [this](int64_t when) {
        engine::Clock::setFixed(when);
        profile()->checkPlayed5DaysInRow();
        return storeOnDisk()->getInt("playedDayCountInRow", -1);
    };
    EXPECT_EQ(checkAt(t), 1);
    // Each step is 90,000 seconds, or 25 hours: past the 86,400 of one day and below the 172,800
    // of two.
    EXPECT_EQ(checkAt(t + 90000), 2);
    EXPECT_EQ(checkAt(t + 180000), 3);
    EXPECT_EQ(checkAt(t + 270000), 4);
    EXPECT_THAT(RecordingHost::calls(), IsEmpty());
    // The fifth day earns the achievement and the stored count starts again at 1, so 5 is never
    // read back.
    EXPECT_EQ(checkAt(t + 360000), 1);
    EXPECT_THAT(RecordingHost::calls(), ElementsAre(HostCall{"completeAchievement", {"On_The_Fifth_Day"}}));
    EXPECT_EQ(storeOnDisk()->getInt("prevDayIncrementTime", 0), t + 360000);

    EXPECT_EQ(checkAt(t + 360000 + 172800), 2);  // exactly two days still counts
    // One second over two days since the last counted visit breaks the streak, so the count is 1
    // rather than 3.
    EXPECT_EQ(checkAt(t + 360000 + 172800 + 172801), 1);  // a gap of more than two days starts over
}

TEST_F(GameHelperTest, DayStreakIgnoresCallsWithinADayAndAClockGoingBack) {
    const int64_t t = 1700000000;
    engine::Clock::setFixed(t);
    profile()->checkPlayed5DaysInRow();
    // An hour later, one second short of a full day, and a clock set back. None may move the
    // stored time, or frequent visits would keep pushing the next day's step away.
    for (int64_t when : {t + 3600, t + 86399, t - 500000}) {
        engine::Clock::setFixed(when);
        profile()->checkPlayed5DaysInRow();
        EXPECT_EQ(storeOnDisk()->getInt("playedDayCountInRow", -1), 1);
        EXPECT_EQ(storeOnDisk()->getInt("prevDayIncrementTime", 0), t);
    }
}

TEST_F(GameHelperTest, FreeHintKeysPerPositionAndCounter) {
    // The position is part of the key, so each one has its own flag: 37 is used up while 38
    // remains free.
    profile()->setAdUsedToExposeLetter(37);
    EXPECT_TRUE(storeOnDisk()->getBool("ad_used_to_expose_letter_37", false));
    EXPECT_TRUE(profile()->isAdUsedToExposeLetter(37));
    EXPECT_FALSE(profile()->isAdUsedToExposeLetter(38));

    profile()->resetSolvedPuzzlesCountForFreeSolveHint();
    EXPECT_FALSE(profile()->isFreeSolveHintEnabled());
    // Fourteen solved puzzles are one short of the fifteen needed; the next call tips it.
    for (int i = 0; i < 14; ++i) profile()->incrSolvedPuzzlesCountForFreeSolveHint();
    EXPECT_FALSE(profile()->isFreeSolveHintEnabled());
    profile()->incrSolvedPuzzlesCountForFreeSolveHint();
    EXPECT_TRUE(profile()->isFreeSolveHintEnabled());
    // Reaching the threshold leaves the counter at 15; it goes back only through the reset call.
    EXPECT_EQ(storeOnDisk()->getInt("solved_puzzles_without_hints_for_free_solve_hint", 0), 15);
}

TEST_F(GameHelperTest, FreeVideoHintFollowsTheVideoAndThePerHintRules) {
    // The position hints are judged against the level helper's current position, so it is set
    // before asking.
    LevelHelper::sharedLevelHelper()->setPos(37);
    for (const char* placement : {"ExposeAnEmoji", "RemoveEmoji", "SolveTheQuestion"})
        EXPECT_FALSE(profile()->isFreeVideoHintEnabled(placement)) << "no video ready: " << placement;
    // The host is asked about the very placement that was passed in.
    EXPECT_EQ(RecordingHost::calls().front(), (HostCall{"isVideoAdReady", {"ExposeAnEmoji"}}));

    RecordingHost::answer("isVideoAdReady", "true");
    EXPECT_TRUE(profile()->isFreeVideoHintEnabled("ExposeAnEmoji"));
    EXPECT_TRUE(profile()->isFreeVideoHintEnabled("RemoveEmoji"));
    EXPECT_TRUE(profile()->isFreeVideoHintEnabled("SolveTheQuestion"));
    // A ready video is not enough: an unknown placement has no rule that allows it.
    EXPECT_FALSE(profile()->isFreeVideoHintEnabled("Other"));

    // Three separate rules are used up here, one for each placement: the flag of position 37, the
    // last position where letters were removed, and the solved-puzzle counter.
    profile()->setAdUsedToExposeLetter(37);
    profile()->setLastLetterRemovedPos(37);
    profile()->resetSolvedPuzzlesCountForFreeSolveHint();
    EXPECT_FALSE(profile()->isFreeVideoHintEnabled("ExposeAnEmoji"));
    EXPECT_FALSE(profile()->isFreeVideoHintEnabled("RemoveEmoji"));
    EXPECT_FALSE(profile()->isFreeVideoHintEnabled("SolveTheQuestion"));

    // Moving on frees the first two hints again, as they are tied to position 37. The solve hint
    // depends on the counter, which a change of position does not touch.
    LevelHelper::sharedLevelHelper()->setPos(38);
    EXPECT_TRUE(profile()->isFreeVideoHintEnabled("ExposeAnEmoji"));
    EXPECT_TRUE(profile()->isFreeVideoHintEnabled("RemoveEmoji"));
}

}  // namespace
