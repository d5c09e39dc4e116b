/*
 * Checks the hint confirmation dialog by tapping its nodes and watching three places: the owner's
 * callback, the calls made to the host, and the open-dialog value in ScreenState. The fixture adds
 * one dialog and records its callbacks in chosen; open() then shows it for a type, with or without
 * the video column. takeCalls() hands over the host calls recorded so far, so a test drains it
 * before the step it measures.
 */
#include <vector>

#include "DialogTest.h"
#include "dialogs/HintChoose.h"
#include "engine/text/Label.h"

using testsupport::HostCall;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HintChooseTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        choose = add(HintChoose::createDialog());
        choose->callback = [this](HintChoose::Type type) { chosen.push_back(type); };
    }
    // Moves 0.3 s on after show(), so that the box has grown before a test taps its nodes.
    void open(HintChoose::Type type, bool video) {
        choose->show(type, video);
        advance(0.3f);
    }
    std::string text(const char* name) { return static_cast<engine::Label*>(get(choose, name))->getString(); }

    HintChoose* choose = nullptr;
    std::vector<HintChoose::Type> chosen;
};

TEST_F(HintChooseTest, WithoutAVideoOnlyTheCoinsColumnShowsCentred) {
    open(HintChoose::TYPE_SOLVE, false);
    EXPECT_EQ(static_cast<engine::Label*>(get(choose, "box")->getChildByName("hint-cost"))->getString(), "30 Coins");
    EXPECT_TRUE(choose->isOpen());
    for (const char* name : {"videoButton", "videoIcon", "videoFrame"}) EXPECT_FALSE(get(choose, name)->isVisible()) << name;
    for (const char* name : {"coinsButton", "coinIcon", "hint-cost"}) {
        EXPECT_TRUE(get(choose, name)->isVisible()) << name;
        // 294 is half of the box width of 588, so the single column stands in the middle.
        EXPECT_EQ(get(choose, name)->getPositionX(), 294) << name;
    }
    EXPECT_NEAR(centreOf(get(choose, "coinsFrame")).x, 320, 1e-3);
    takeCalls();
    tap(get(choose, "videoButton"));  // hidden: the tap falls to the blocker
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_HINT_CHOOSE);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

// The same dialog object serves both layouts, so show() has to undo the hidden nodes and centred
// positions left by the earlier use.
TEST_F(HintChooseTest, AVideoOfferAfterAOneColumnUseBringsTheVideoColumnBack) {
    open(HintChoose::TYPE_SOLVE, false);
    tap(outside());
    advance(0.2f);
    open(HintChoose::TYPE_REMOVE, true);
    EXPECT_EQ(text("hint-cost"), "15 Coins");
    for (const char* name : {"videoButton", "videoIcon", "videoFrame"}) EXPECT_TRUE(get(choose, name)->isVisible()) << name;
    engine::Node* coinsFrame = get(choose, "coinsFrame");
    // The coins frame is placed by its right edge, 30 short of the box's 588. With a frame 200
    // wide, the coins button belongs at 558 - 100 = 458 and the video button at 30 + 100 = 130.
    EXPECT_EQ(coinsFrame->getPositionX(), 588 - 30);
    const float coinsX = 588 - 30 - coinsFrame->getContentSize().width / 2;
    EXPECT_EQ(get(choose, "coinsButton")->getPositionX(), coinsX);
    EXPECT_EQ(get(choose, "videoButton")->getPositionX(), 30 + get(choose, "videoFrame")->getContentSize().width / 2);
}

TEST_F(HintChooseTest, TheTitleAndPriceFollowTheType) {
    const struct {
        // Held as an int so that the table can include 7, a value beyond the 0 to 2 of the other
        // rows; it must give the same title and price as 2.
        int type;
        const char* title;
        const char* price;
    } cases[] = {{0, "Expose an Emoji?", "15 Coins"}, {1, "Remove Emoji?", "15 Coins"}, {2, "Solve It?", "30 Coins"},
                 {7, "Solve It?", "30 Coins"}};
    for (const auto& c : cases) {
        open(static_cast<HintChoose::Type>(c.type), true);
        bool found = false;
        for (engine::Node* child : get(choose, "box")->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) found = found || label->getString() == c.title;
        }
        EXPECT_TRUE(found) << c.title;
        EXPECT_EQ(text("hint-cost"), c.price);
    }
}

TEST_F(HintChooseTest, TheVideoButtonOrIconAsksTheHostForTheTypesVideo) {
    for (const char* target : {"videoButton", "videoIcon"}) {
        open(HintChoose::TYPE_REMOVE, true);
        takeCalls();
        tap(get(choose, target));
        EXPECT_THAT(takeCalls(), ElementsAre(HostCall{"watchVideoAd", {"RemoveEmoji"}})) << target;
        EXPECT_FALSE(choose->isOpen());
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
        // Lets the shrink end before the next round shows the same dialog again.
        advance(0.3f);
    }
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(HintChooseTest, TheCoinsButtonOrIconReachesTheOwnerDuringTheTap) {
    for (const char* target : {"coinsButton", "coinIcon"}) {
        chosen.clear();
        open(HintChoose::TYPE_EXPOSE, false);
        tap(get(choose, target));
        // Checked before time moves on, because the callback has to run inside the tap and not
        // after the shrink.
        EXPECT_THAT(chosen, ElementsAre(HintChoose::TYPE_EXPOSE)) << target;
        EXPECT_GT(get(choose, "box")->getScale(), 0);  // the shrink has only begun
        advance(0.3f);
    }
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(HintChooseTest, ClosingWithoutAChoiceCallsNeitherTheOwnerNorTheHost) {
    open(HintChoose::TYPE_SOLVE, true);
    takeCalls();
    choose->hide(HintChoose::CHOOSE_CLOSE);
    advance(0.3f);
    EXPECT_FALSE(choose->isOpen());
    EXPECT_THAT(chosen, IsEmpty());
    EXPECT_THAT(takeCalls(), IsEmpty());
}

}  // namespace
