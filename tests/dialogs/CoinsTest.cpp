/*
 * Opens the coin store over a test scene, taps its buttons and compares the calls that arrive at
 * the recording host. A pack tap gives up the open-dialog state at once, while the host call
 * follows about 0.2 seconds later, so the tests move the virtual clock between tap and check.
 * open() comes before the taps, as it lets the opening animation end and discards the calls made
 * up to then.
 */
#include "DialogTest.h"
#include "dialogs/Coins.h"
#include "dialogs/DialogLook.h"

using testsupport::HostCall;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CoinsTest : public DialogTest {
protected:
    // Creates the store on first use and shows the same node again afterwards, so a loop can
    // reopen it. A screen change must come before the first call, since the node stays on the
    // layer it was added to.
    void open() {
        if (!coins) coins = add(Coins::createDialog());
        coins->show();
        advance(0.3f);
        takeCalls();
    }
    Coins* coins = nullptr;
};

TEST_F(CoinsTest, EachPackReachesTheHostPurchase0Point2SecondsAfterTheTap) {
    for (int pack = 1; pack <= Coins::kPacks; ++pack) {
        SCOPED_TRACE(pack);
        open();
        tap(get(coins, "pack" + std::to_string(pack)));
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
        // 0.2 s is 12 frames of 1/60 s: nothing may arrive after 11, and the call must be there
        // after 13.
        advance(11.0f / 60);
        EXPECT_THAT(takeCalls(), IsEmpty());
        advance(2.0f / 60);
        EXPECT_THAT(takeCalls(), ElementsAre(HostCall{"startPurchase", {std::to_string(pack)}}));
    }
}

// A choice is handed to the host, not to the next dialog: the store opened again (or its scene
// left) before the choice is due still lets it through, once.
TEST_F(CoinsTest, AChoiceReachesTheHostEvenWhenTheStoreOpensAgainAtOnce) {
    struct Case {
        const char* button;
        HostCall call;
    };
    for (const Case& c : {Case{"pack3", HostCall{"startPurchase", {"3"}}}, Case{"tweet", HostCall{"tweet", {}}},
                          Case{"share", HostCall{"shareFB", {}}}}) {
        SCOPED_TRACE(c.button);
        open();
        tap(get(coins, c.button));
        advance(0.1f);
        // Shown again after 6 frames, half-way to the 12 at which the choice is due.
        coins->show();
        advance(0.5f);
        // Contains, not ElementsAre, because a tweet or share also sends a trackEvent call.
        EXPECT_THAT(takeCalls(), testing::Contains(c.call));
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_COINS);
        coins->hide(Coins::CLOSE);
        advance(0.3f);
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
}

TEST_F(CoinsTest, PackButtonsSitAtTheirShareOfTheShortBoxOnClass0) {
    useScreen(SCREEN_854, 854);
    open();
    // Fractions of the box height, 702 units on this class: pack 1 sits at 702 * 0.73 = 512.46 and
    // pack 5 at 231.66.
    const float shares[] = {0.73f, 0.63f, 0.53f, 0.43f, 0.33f};
    for (int pack = 1; pack <= Coins::kPacks; ++pack) {
        engine::Node* button = get(coins, "pack" + std::to_string(pack));
        EXPECT_NEAR(button->getPositionY(), 702 * shares[pack - 1], 1e-3) << pack;
        EXPECT_EQ(button->getColor(), DialogLook::kYellow);
    }
}

TEST_F(CoinsTest, TweetAndShareWorkUntilTheirRewardIsPaidAndAreGreyAndDeadAfter) {
    const struct {
        const char* button;
        engine::Color3B colour;
        HostCall call;
        std::function<void(GameHelper*)> pay;
    } cases[] = {
        {"tweet", engine::Color3B(37, 158, 209), HostCall{"tweet", {}}, [](GameHelper* p) { p->setTweeted(); }},
        {"share", engine::Color3B(43, 77, 173), HostCall{"shareFB", {}}, [](GameHelper* p) { p->setFBInviteSuccess(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        open();
        EXPECT_EQ(get(coins, c.button)->getColor(), c.colour);
        tap(get(coins, c.button));
        advance(0.3f);
        EXPECT_THAT(takeCalls(), ElementsAre(c.call, HostCall{"trackEvent", {"Sharing"}}));

        c.pay(profile);
        // Shown again after the reward is marked as paid, and only then is the colour expected to
        // be grey.
        open();
        EXPECT_EQ(get(coins, c.button)->getColor(), DialogLook::kGrey);
        tap(get(coins, c.button));
        advance(0.3f);
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_COINS);
        EXPECT_THAT(takeCalls(), IsEmpty());
        coins->hide(Coins::CLOSE);
        advance(0.3f);
    }
}

TEST_F(CoinsTest, ClosingCallsNoHostOperation) {
    open();
    coins->hide(Coins::CLOSE);
    advance(0.3f);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

}  // namespace
