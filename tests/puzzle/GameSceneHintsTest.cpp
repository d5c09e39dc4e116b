/*
 * Drives the EXPOSE, REMOVE and SOLVE hints through the real scene and checks what they cost, what
 * they do to tiles and slots, and what they leave in the profile and the host's call log. A test
 * stores a position, sets the balance in the shared profile, opens the scene, then acts by taps
 * and by stepping time. The position decides the shape of the puzzle, so it has to be set before
 * the scene opens. Random choices are either seeded just before the draw or checked as a range.
 */
#include <algorithm>
#include <random>

#include "HintSceneTest.h"
#include "catalogue/LevelHelper.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/storage/Plist.h"
#include "engine/base/Random.h"
#include "profile/GameHelper.h"
#include "screen/ScreenState.h"
#include "support/RecordingHost.h"

using testsupport::HostCall;
using testsupport::RecordingHost;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Fixture positions by shape (see PuzzleSceneTest::fixturePuzzle): one picture at multiples
// of 3, two at 3k + 1, three at 3k + 2; unordered at 4k + 1.
constexpr int kOnePicture = 3;
constexpr int kTwoPicturesOrdered = 4;
constexpr int kThreePicturesUnordered = 5;
constexpr int kThreePictures = 2;

std::string coinLabel(GameScene* game) {
    return static_cast<engine::Label*>(game->getChildByName("coinCount"))->getString();
}

// Makes the next slot draw of the hints pick `slot` among `count` open slots.
void seedSoThatNextSlotIs(int slot, int count) {
    // Tries seeds 1, 2, 3 and so on until a probe generator gives the wanted slot, then seeds the
    // engine with that number. This works only while the hint draws with the same generator and
    // the same 0 to count - 1 distribution, and while its slot draw is the first after seeding. A
    // slot outside 0 to count - 1 would keep the loop running for ever.
    for (unsigned seed = 1;; ++seed) {
        std::mt19937 probe(seed);
        if (std::uniform_int_distribution<int>(0, count - 1)(probe) == slot) {
            engine::Random::seed(seed);
            return;
        }
    }
}

class GameSceneHintsTest : public HintSceneTest {
protected:
    GameHelper* profile() const { return GameHelper::sharedGame(); }
    bool coinStoreOpens() {
        // Samples at 8/60 = 0.133 s and again at 10/60 = 0.167 s, so the store has to open between
        // the two. False means either too early or not by then.
        advance(8.0f / 60);
        if (openDialog() == DIALOG_COINS) return false;  // not before 0.15 s
        advance(2.0f / 60);
        return openDialog() == DIALOG_COINS;
    }
};

TEST_F(GameSceneHintsTest, EachHintIsPaidWhenTheBalanceCoversItElseTheCoinStoreOpens) {
    const struct {
        Hint hint;
        int price;
    } hints[] = {{EXPOSE, 15}, {REMOVE, 15}, {SOLVE, 30}};
    // The increment comes before use, so the nine cases run at 33, 36 and so on up to 57. All are
    // multiples of 3, hence one-picture puzzles, and no case meets the board or the hint record of
    // another.
    int position = 30;
    // 14 covers no hint, 15 pays exactly for the two cheaper ones, and 30 pays exactly for SOLVE.
    for (const int coins : {14, 15, 30}) {
        for (const auto& h : hints) {
            SCOPED_TRACE(std::string(buttonOf(h.hint)) + " with " + std::to_string(coins));
            startAt(position += 3);
            profile()->setCoins(coins);
            GameScene* game = openScene();
            payWithCoins(h.hint);
            if (coins < h.price) {
                EXPECT_TRUE(coinStoreOpens());
                EXPECT_EQ(profile()->getCoins(), coins);
                EXPECT_FALSE(game->isHintUsed());
                tapOutside();
                advance(0.3f);
            } else {
                // A hint that completes the answer has also earned the puzzle's coin by now.
                const int reward = game->board().getBoard().isRowRight() ? 1 : 0;
                // EXPOSE with 15 coins completes the single picture, so the profile holds 15 - 15
                // + 1 = 1 while the label still shows 0: the counter leaves the earned coin out
                // until the player continues. REMOVE completes nothing, so there the two agree.
                EXPECT_EQ(profile()->getCoins(), coins - h.price + reward);
                EXPECT_EQ(coinLabel(game), std::to_string(coins - h.price));
                EXPECT_TRUE(game->isHintUsed());
                advance(0.5f);
                EXPECT_NE(openDialog(), DIALOG_COINS);
            }
        }
    }
}

TEST_F(GameSceneHintsTest, ExposeIntoASlotHoldingAWrongTileSendsItHomeAndFliesIn0Point2SecondsLater) {
    startAt(kOnePicture);
    profile()->setCoins(100);
    GameScene* game = openScene();
    const std::string answer = fixturePuzzle(kOnePicture).images[0];
    Emoji* decoy = nullptr;
    // Keeps the last tile that is not the answer. The pointer is borrowed from the board, which
    // goes on owning the tile.
    for (const auto& t : game->board().getKeypadTiles()) {
        if (t->getId() != answer) decoy = t.get();
    }
    place(decoy->getId());
    advance(0.5f);  // the wrong answer shakes and settles
    ASSERT_EQ(tileInSlot(0), decoy);

    payWithCoins(EXPOSE);
    EXPECT_FALSE(decoy->getPlaced());
    EXPECT_EQ(decoy->getPosition(), decoy->getInitialPosition());
    Emoji* exposed = tile(answer);
    // 11/60 = 0.183 s is just short of the 0.2 s delay and 13/60 = 0.217 s just past it.
    advance(11.0f / 60);
    EXPECT_FALSE(exposed->getPlaced());
    advance(2.0f / 60);
    EXPECT_TRUE(exposed->getPlaced());
    EXPECT_TRUE(exposed->getExposed());
    // Slot states are 0 for empty, 1 for a tile the player placed and 2 for an exposed one.
    EXPECT_EQ(game->board().getSlotStates()[0], 2);
    EXPECT_THAT(sounds(), Contains("Kivo_Power_ExposeLetter"));
    EXPECT_THAT(RecordingHost::calls("completeAchievement"), Contains(HostCall{"completeAchievement", {"Exposed"}}));

    // The exposed tile completes the one-picture answer.
    advance(1.5f);
    EXPECT_TRUE(game->isAwaitingContinue());
}

TEST_F(GameSceneHintsTest, ExposingAMisplacedAnswerTileMovesItToItsOwnSlot) {
    startAt(kTwoPicturesOrdered);
    profile()->setCoins(100);
    GameScene* game = openScene();
    const std::vector<std::string> answer = fixturePuzzle(kTwoPicturesOrdered).images;
    place(answer[1]);
    // The tile went to the first empty slot, 0, although its own slot is 1.
    ASSERT_EQ(tileInSlot(0)->getId(), answer[1]);
    Emoji* misplaced = tileInSlot(0);

    // The hint is chosen and paid in two steps so that the seeding falls right before the tap that
    // draws the slot. The count is 2 because slot 0, filled but not exposed, is still a candidate
    // beside the empty slot 1.
    chooseHint(EXPOSE);
    seedSoThatNextSlotIs(1, 2);
    tap(centreOf(node("coinsButton")));
    EXPECT_EQ(game->board().getSlotStates()[0], 0);
    EXPECT_EQ(misplaced->getPlacedPosition(), 1);
    EXPECT_TRUE(misplaced->getExposed());
    EXPECT_EQ(game->board().getPlacedCount(), 1);
    advance(0.5f);
    EXPECT_TRUE(node("answers")->getChildByTag(0)->isVisible());
    EXPECT_FALSE(game->isAwaitingContinue());
}

TEST_F(GameSceneHintsTest, RemoveTakesEightToTwelveDecoysNeverAnAnswerTileAndFreesTheirSlots) {
    startAt(kOnePicture);
    profile()->setCoins(100);
    GameScene* game = openScene();
    const std::string answer = fixturePuzzle(kOnePicture).images[0];
    std::string decoyId;
    for (const auto& t : game->board().getKeypadTiles()) {
        if (t->getId() != answer) decoyId = t->getId();
    }
    place(decoyId);
    advance(0.5f);

    payWithCoins(REMOVE);
    const size_t left = game->board().getKeypadTiles().size();
    // Sixteen tiles less twelve or eight leave between 4 and 8.
    EXPECT_GE(left, 16u - 12u);
    EXPECT_LE(left, 16u - 8u);
    EXPECT_NE(tile(answer), nullptr);
    EXPECT_EQ(profile()->getLastLetterRemovedPos(), kOnePicture);
    advance(0.2f);
    EXPECT_EQ(node("keypad")->getChildrenCount(), left);
    EXPECT_TRUE(game->board().isInputReady());

    // The removal is saved at once.
    engine::ValueMap saved = engine::Plist::loadMap(savedBoardPath().string());
    // The file is read while the scene is still open, so a save made on leaving could not satisfy
    // this.
    EXPECT_EQ(saved["emojis"].asValueMap().size(), left);
}

TEST_F(GameSceneHintsTest, ARemoveWithFewerDecoysThanItDrawsTakesThemAllAndStops) {
    startAt(kThreePictures);
    profile()->setCoins(100);
    GameScene* game = openScene();
    // Three answers among 16 tiles leave 13 decoys. The first remove takes 8 to 12 of them, so 1
    // to 5 stay: enough to put one in a slot, yet fewer than the 8 a second remove draws at the
    // least.
    payWithCoins(REMOVE);
    advance(0.5f);
    ASSERT_GT(game->board().getKeypadTiles().size(), 3u);
    const std::vector<std::string> answer = fixturePuzzle(kThreePictures).images;
    for (const auto& t : game->board().getKeypadTiles()) {
        if (std::find(answer.begin(), answer.end(), t->getId()) == answer.end()) {
            place(t->getId());
            break;
        }
    }
    // With a decoy in the row, the second remove has to free a slot as well as clear the keypad.
    ASSERT_EQ(game->board().getSlotStates()[0], 1);
    rewardVideo("RemoveEmoji");  // a second remove finds at most five decoys left
    EXPECT_EQ(game->board().getKeypadTiles().size(), 3u);
    EXPECT_EQ(game->board().getSlotStates()[0], 0);
    EXPECT_EQ(game->board().getPlacedCount(), 0);
    EXPECT_TRUE(node("answers")->getChildByTag(0)->isVisible());
    for (const auto& t : game->board().getKeypadTiles()) EXPECT_THAT(answer, Contains(t->getId()));
}

TEST_F(GameSceneHintsTest, SolveOnAnUnorderedPuzzleFillsEachSlotWithItsListedPicture) {
    startAt(kThreePicturesUnordered);
    profile()->setCoins(30);
    GameScene* game = openScene();
    const std::vector<std::string> answer = fixturePuzzle(kThreePicturesUnordered).images;
    place(answer[2]);  // right picture, wrong slot: still fine in this puzzle, but solve reorders it
    payWithCoins(SOLVE);
    for (int s = 0; s < 3; ++s) {
        ASSERT_NE(tileInSlot(s), nullptr) << s;
        EXPECT_EQ(tileInSlot(s)->getId(), answer[s]) << s;
        EXPECT_TRUE(tileInSlot(s)->getExposed());
    }
    EXPECT_EQ(profile()->getCoins(), 1) << "the 30 paid, the puzzle's coin earned";
    EXPECT_THAT(sounds(), Contains("Kivo_Power_SolveQuestion"));
    EXPECT_THAT(RecordingHost::calls("completeAchievement"), Contains(HostCall{"completeAchievement", {"I_give_up"}}));
    advance(1.0f);
    EXPECT_TRUE(game->isAwaitingContinue());
    EXPECT_EQ(profile()->getSolvedWithoutHintCount(), 0);
}

TEST_F(GameSceneHintsTest, FreeHintsComeFromTheHostsVideoRewardAndTheRulesKeysChangeAfter) {
    // The host has to report a video as ready before the scene opens, or the free choice is not
    // offered.
    RecordingHost::answer("isVideoAdReady", "true");
    const struct {
        Hint hint;
        const char* placement;
        int position;
    } cases[] = {{EXPOSE, "ExposeAnEmoji", kTwoPicturesOrdered},
                 {REMOVE, "RemoveEmoji", kOnePicture},
                 {SOLVE, "SolveTheQuestion", kThreePictures}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement);
        startAt(c.position);
        profile()->setCoins(0);
        GameScene* game = openScene();
        ASSERT_TRUE(profile()->isFreeVideoHintEnabled(c.placement));
        askForVideo(c.hint);
        EXPECT_THAT(RecordingHost::calls("watchVideoAd"), Contains(HostCall{"watchVideoAd", {c.placement}}));
        EXPECT_FALSE(game->isHintUsed());  // nothing until the host says the video was watched
        rewardVideo(c.placement);
        EXPECT_TRUE(game->isHintUsed());
        // Only SOLVE completes its row here. EXPOSE fills one of two slots and REMOVE fills none,
        // so those two leave the balance at 0.
        EXPECT_EQ(profile()->getCoins(), game->board().getBoard().isRowRight() ? 1 : 0) << "nothing paid but the puzzle's coin";
        EXPECT_FALSE(profile()->isFreeVideoHintEnabled(c.placement));
        advance(1.0f);
    }
    // Checked after the loop to show that the three records are independent: a later hint on
    // another puzzle does not undo an earlier one.
    EXPECT_TRUE(profile()->isAdUsedToExposeLetter(kTwoPicturesOrdered));
    EXPECT_EQ(profile()->getLastLetterRemovedPos(), kOnePicture);
    EXPECT_FALSE(profile()->isFreeSolveHintEnabled());
}

TEST_F(GameSceneHintsTest, WithoutAFreeVideoTheConfirmationOffersCoinsOnly) {
    startAt(kOnePicture);
    openScene();
    chooseHint(SOLVE);
    EXPECT_EQ(openDialog(), DIALOG_HINT_CHOOSE);
    EXPECT_FALSE(node("videoButton")->isVisible());
    EXPECT_TRUE(node("coinsButton")->isVisible());
}

TEST_F(GameSceneHintsTest, HintUsedIsTrackedForEveryChoiceAndCloseButNotForTheCoinStore) {
    startAt(kOnePicture);
    openScene();
    openHints();
    tapOutside();
    advance(0.3f);
    // Merely opening and closing the hint list counts as one event.
    EXPECT_THAT(RecordingHost::calls("trackEvent"), ElementsAre(HostCall{"trackEvent", {"Hint Used"}}));

    chooseHint(EXPOSE);
    pressBack();  // cancels the confirmation: the choice was tracked all the same
    advance(0.3f);
    EXPECT_EQ(RecordingHost::calls("trackEvent").size(), 2u);

    openHints();
    tap(centreOf(node("getCoins")));
    advance(0.3f);
    EXPECT_EQ(openDialog(), DIALOG_COINS);
    // Going on to the store adds no third event to the two already logged.
    EXPECT_EQ(RecordingHost::calls("trackEvent").size(), 2u);
}

TEST_F(GameSceneHintsTest, TheRemoveButtonGreysAfterARemoveOnThisPuzzleAndIsGreenOnTheNext) {
    startAt(kOnePicture);
    profile()->setCoins(100);
    openScene();
    payWithCoins(REMOVE);
    advance(0.5f);
    openHints();
    EXPECT_EQ(node("remove")->getColor(), engine::Color3B(128, 128, 128));
    tapOutside();
    advance(0.3f);

    // The answer tile outlives the remove, so the puzzle can still be solved. Continuing moves to
    // another position, which the recorded remove no longer matches.
    solve();
    tapContinue();
    advance(0.5f);
    openHints();
    EXPECT_EQ(node("remove")->getColor(), engine::Color3B(89, 157, 39));
}

TEST_F(GameSceneHintsTest, AVideoRewardArrivingOnTheCorrectScreenChangesNothing) {
    startAt(kOnePicture);
    GameScene* game = openScene();
    solve();
    // Counted after solving, so that any change can come only from the rewards. "Other" stands for
    // a placement that belongs to no hint.
    const size_t tiles = game->board().getKeypadTiles().size();
    for (const char* placement : {"ExposeAnEmoji", "RemoveEmoji", "SolveTheQuestion", "Other"}) rewardVideo(placement);
    EXPECT_EQ(game->board().getKeypadTiles().size(), tiles);
    EXPECT_FALSE(game->isHintUsed());
}

}  // namespace
