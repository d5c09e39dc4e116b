/*
 * Checks the main hints dialog: which event each button reports, when it arrives, and when a
 * button must stay dead. A tap closes the dialog at once as far as ScreenState is concerned, but
 * the event is handed to the registered callback after the box has shrunk, so the tests advance
 * the clock before they look at events. The fixture keeps one dialog and one event list, and
 * openHints() can be called again and again within a test.
 */
#include <vector>

#include "DialogTest.h"
#include "catalogue/LevelHelper.h"
#include "dialogs/DialogLook.h"
#include "dialogs/HintChoose.h"
#include "dialogs/Hints.h"
#include "engine/text/Label.h"
#include "support/StandInDialog.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HintsTest : public DialogTest {
protected:
    // Builds the dialog and registers the callback on the first call, then just shows the same
    // object again. Setting hints to nullptr beforehand forces a new one.
    Hints* openHints() {
        if (!hints) {
            hints = add(Hints::createDialog());
            hints->registerCallback([this](Hints::EventType event) { events.push_back(event); });
        }
        hints->show();
        advance(0.3f);
        return hints;
    }

    Hints* hints = nullptr;
    std::vector<Hints::EventType> events;
};

TEST_F(HintsTest, EachChoiceClosesTheDialogAndReachesTheOwnerAfterTheShrink) {
    const struct {
        // A null target stands for a tap outside the box, which must report the same event as the
        // close button.
        const char* target;
        Hints::EventType event;
    } cases[] = {
        {"expose", Hints::HINT_EXPOSE},   {"remove", Hints::HINT_REMOVE},    {"solve", Hints::HINT_SOLVE},
        {"getCoins", Hints::HINT_GET_COINS}, {"close", Hints::HINT_CLOSE}, {nullptr, Hints::HINT_CLOSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target ? c.target : "outside");
        openHints();
        events.clear();
        tap(c.target ? centreOf(get(hints, c.target)) : outside());
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
        // Brackets the hand-over: nothing may have arrived 11/60 s (about 0.183 s) after the tap,
        // and the event must be there at 13/60 s (about 0.217 s). A change to the shrink time has
        // to keep within this window or move it.
        advance(11.0f / 60);
        EXPECT_THAT(events, IsEmpty());
        advance(2.0f / 60);
        EXPECT_THAT(events, ElementsAre(c.event));
    }
}

TEST_F(HintsTest, ATapOutsideBeforeTheBoxHasGrownReportsTheClose) {
    hints = add(Hints::createDialog());
    hints->registerCallback([this](Hints::EventType event) { events.push_back(event); });
    hints->show();
    // No time passes between show() and this tap, so the box is still at the start of its growth.
    tap(outside());
    advance(0.3f);
    EXPECT_THAT(events, ElementsAre(Hints::HINT_CLOSE));
}

TEST_F(HintsTest, TheRemoveButtonIsGreyAndDeadOnThePuzzleWhoseDecoysAreGoneAndGreenOnTheNext) {
    LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
    catalogue->setPos(40);
    // Both positions are 40, which marks the current puzzle as the one whose letters were already
    // removed.
    profile->setLastLetterRemovedPos(40);
    openHints();
    engine::Node* remove = get(hints, "remove");
    EXPECT_EQ(remove->getColor(), DialogLook::kGrey);
    tap(remove);
    advance(0.5f);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_HINTS);

    tap(outside());
    advance(0.3f);
    // The catalogue moves to 41 while the profile still says 40. The node pointer stays valid
    // because openHints() reuses the dialog, so the colour has to be worked out anew on each show.
    catalogue->setPos(41);
    events.clear();
    openHints();
    EXPECT_EQ(remove->getColor(), DialogLook::kGreen);
    tap(remove);
    advance(0.3f);
    EXPECT_THAT(events, ElementsAre(Hints::HINT_REMOVE));
}

TEST_F(HintsTest, WhileTheConfirmationIsOpenAboveItTheHintsButtonsAreInert) {
    openHints();
    tap(get(hints, "expose"));
    advance(0.3f);
    HintChoose* choose = add(HintChoose::createDialog());
    choose->show(HintChoose::TYPE_EXPOSE, false);
    advance(0.3f);
    // The hints box is shrunk; show it again under the confirmation's value to prove the rule.
    get(hints, "box")->setScale(1);
    events.clear();
    // Makes ScreenState name the confirmation as the open dialog, the value under which a tap on
    // the hints box must do nothing.
    testsupport::StandInDialog chooser(DIALOG_HINT_CHOOSE);
    tap(get(hints, "solve"));
    advance(0.3f);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_HINT_CHOOSE);
}

TEST_F(HintsTest, ButtonsSitAtTheirShareOfTheBoxHeightWithTheirPrices) {
    for (const auto& [type, height, boxHeight] :
         {std::tuple{SCREEN_854, 854.0f, 643.0f}, std::tuple{SCREEN_1136, 1136.0f, 743.0f}}) {
        useScreen(type, height);
        // Forces a new dialog for the new screen. The expected heights follow from the box:
        // "expose" sits at 643 * 0.62 = 398.66 on the shorter screen and at 743 * 0.62 = 460.66 on
        // the taller.
        hints = nullptr;
        openHints();
        const struct {
            const char* name;
            float share;
            const char* price;
        } buttons[] = {{"expose", 0.62f, "15"}, {"remove", 0.47f, "15"}, {"solve", 0.32f, "30"}};
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.name);
            engine::Node* button = get(hints, b.name);
            EXPECT_NEAR(button->getPositionY(), boxHeight * b.share, 1e-3);
            EXPECT_EQ(button->getContentSize(), engine::Size(482, 79));
            auto* price = dynamic_cast<engine::Label*>(button->getChildByTag(Hints::kPriceTag));
            // Stops the test here if the label is missing, since the next line dereferences it.
            ASSERT_NE(price, nullptr);
            EXPECT_EQ(price->getString(), b.price);
            EXPECT_NE(button->getChildByTag(Hints::kCoinTag), nullptr);
        }
        EXPECT_NEAR(get(hints, "getCoins")->getPositionY(), boxHeight * 0.15f, 1e-3);
        EXPECT_EQ(get(hints, "getCoins")->getColor(), DialogLook::kYellow);
    }
}

TEST_F(HintsTest, WithoutACallbackAChoiceIsDropped) {
    hints = add(Hints::createDialog());
    hints->show();
    advance(0.3f);
    takeCalls();
    tap(get(hints, "solve"));
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
    advance(0.3f);
    EXPECT_EQ(get(hints, "box")->getScale(), 0) << "the choice still closes the dialog";
    EXPECT_THAT(takeCalls(), IsEmpty());

    // Dropped means gone: a callback registered later never hears it, only its own choices.
    hints->registerCallback([this](Hints::EventType event) { events.push_back(event); });
    advance(0.3f);
    EXPECT_THAT(events, IsEmpty());
    hints->show();
    advance(0.3f);
    tap(get(hints, "expose"));
    advance(0.3f);
    EXPECT_THAT(events, ElementsAre(Hints::HINT_EXPOSE));
}

}  // namespace
