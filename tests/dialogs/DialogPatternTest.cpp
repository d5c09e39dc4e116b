/*
 * Runs the same checks over five dialogs: how they open and dim the screen, how they close, and
 * which touches they ignore. dialogCases() supplies a creator, a show call, one live control and
 * the expected sizes for each, so the tests themselves name no dialog class. Each case adds its
 * dialog, shows it, lets frames pass and removes it again, because the cases of a test share a
 * scene and a dialog left behind could take the next one's touches.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "DialogTest.h"
#include "dialogs/Coins.h"
#include "dialogs/HintChoose.h"
#include "dialogs/Hints.h"
#include "dialogs/Rate.h"
#include "dialogs/Settings.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "support/StandInDialog.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One dialog as its scene opens it.
struct DialogCase {
    const char* name;
    DIALOG id;
    std::function<engine::Node*()> create;
    std::function<void(engine::Node*)> show;
    // A control whose tap would act, and the box sizes on screen classes 0, 1 and 2/3.
    const char* control;
    float heights[3];
    uint8_t dimOpacity;
};

// The show calls are wrapped because they differ: the hint confirmation takes a type and a flag.
// The casts are unchecked, so create and show in one row must name the same class.
std::vector<DialogCase> dialogCases() {
    return {
        {"hints", DIALOG_HINTS, [] { return Hints::createDialog(); },
         [](engine::Node* d) { static_cast<Hints*>(d)->show(); }, "expose", {643, 683, 743}, 160},
        {"hint confirmation", DIALOG_HINT_CHOOSE, [] { return HintChoose::createDialog(); },
         [](engine::Node* d) { static_cast<HintChoose*>(d)->show(HintChoose::TYPE_REMOVE, true); }, "coinsButton",
         {643, 683, 743}, 188},
        {"coin store", DIALOG_COINS, [] { return Coins::createDialog(); },
         [](engine::Node* d) { static_cast<Coins*>(d)->show(); }, "pack1", {702, 742, 802}, 160},
        {"rate", DIALOG_RATE, [] { return Rate::createDialog(); }, [](engine::Node* d) { static_cast<Rate*>(d)->show(); },
         "rate", {639, 679, 699}, 160},
        {"settings", DIALOG_SETTINGS, [] { return Settings::createDialog(); },
         [](engine::Node* d) { static_cast<Settings*>(d)->show(); }, "soundCheck", {547, 587, 607}, 160},
    };
}

class DialogPatternTest : public DialogTest {
protected:
    engine::Node* open(const DialogCase& c) {
        engine::Node* dialog = add(c.create());
        c.show(dialog);
        // 18 frames, three more than the 15 in which the bounce ends, so the box is at full scale
        // before a test taps it.
        advance(0.3f);
        return dialog;
    }
    static engine::Node* box(engine::Node* dialog) { return get(dialog, "box"); }
    // A point on the box that no control covers.
    static engine::Vec2 bareBoxPoint(engine::Node* dialog) {
        engine::Node* panel = box(dialog);
        // 40 units in from the left edge at half height, converted through the box so that the
        // point follows its size and place.
        return panel->convertToWorldSpace(engine::Vec2(40, panel->getContentSize().height * 0.5f));
    }
};

TEST_F(DialogPatternTest, ShowingBouncesTheBoxOpenDimsTheScreenAndNamesTheDialog) {
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        engine::Node* dialog = add(c.create());
        // Adding the dialog must not show it yet: the box has no size and the dim layer is clear
        // until the show call.
        EXPECT_EQ(box(dialog)->getScale(), 0);
        EXPECT_EQ(get(dialog, "dim")->getOpacity(), 0);
        c.show(dialog);
        EXPECT_EQ(ScreenState::current().openDialog(), c.id);
        // dip starts at 2 to mean "not seen yet", and peak stops changing once dip has reached 1
        // or less. Scales of 0.6, 1.05, 0.95 and 1 give a peak of 1.05 and a dip of 0.95; the last
        // step back up changes neither.
        float peak = 0, dip = 2;
        for (int frame = 0; frame < 15; ++frame) {
            advance(1.0f / 60);
            const float scale = box(dialog)->getScale();
            if (dip > 1) peak = std::max(peak, scale);
            if (scale < peak) dip = std::min(dip, scale);
        }
        EXPECT_NEAR(peak, 1.05f, 0.01f);
        EXPECT_NEAR(dip, 0.95f, 0.01f);
        // Compared exactly, not nearly: the bounce must have come to rest within the 15 frames.
        EXPECT_EQ(box(dialog)->getScale(), 1);
        EXPECT_EQ(get(dialog, "dim")->getOpacity(), c.dimOpacity);
        EXPECT_EQ(sounds().back(), "sounds/Kivo_Window_Appear.mp3");
        dialog->removeFromParent();
    }
}

TEST_F(DialogPatternTest, ATapOutsideTheBoxOrOnTheCloseHotspotClosesEveryDialog) {
    for (const DialogCase& c : dialogCases()) {
        for (const bool onHotspot : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (onHotspot ? " by the hotspot" : " by a tap outside"));
            engine::Node* dialog = open(c);
            tap(onHotspot ? centreOf(get(dialog, "close")) : outside());
            EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
            EXPECT_EQ(sounds().back(), "sounds/Kivo_Window_Disappear.mp3");
            // 6 frames must be enough to shrink the box and clear the dim layer.
            advance(0.1f);
            EXPECT_EQ(box(dialog)->getScale(), 0);
            EXPECT_EQ(get(dialog, "dim")->getOpacity(), 0);
            // The coin store's choices reach the host about 0.2 s after the tap, so 0.1 + 0.3 s
            // leaves time for a call made by mistake to show up.
            advance(0.3f);
            EXPECT_THAT(takeCalls(), IsEmpty());
            dialog->removeFromParent();
        }
    }
}

TEST_F(DialogPatternTest, ATapOutsideBeforeTheBoxHasGrownClosesAndHitsNoControl) {
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        engine::Node* dialog = add(c.create());
        // Kept for comparison because one of the cases is the settings dialog, whose control is
        // soundCheck.
        const bool soundWas = profile->isSoundEnabled();
        c.show(dialog);  // the box is still at scale 0
        // Sent before any frame has run. A box at scale 0 covers no area, and a hit test that
        // divides by that scale could match a point anywhere.
        tap(outside());
        advance(0.3f);
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
        EXPECT_EQ(profile->isSoundEnabled(), soundWas);
        EXPECT_THAT(takeCalls(), IsEmpty());
        dialog->removeFromParent();
    }
}

TEST_F(DialogPatternTest, TheCloseHotspotIsTheBoxsTopRightCorner) {
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        engine::Node* dialog = open(c);
        const engine::Rect boxRect = worldRect(box(dialog));
        const engine::Rect hotspot = worldRect(get(dialog, "close"));
        // Equal right and top edges together with the size fix the hotspot completely: 90 by 90
        // units, lying inside the corner.
        EXPECT_NEAR(hotspot.getMaxX(), boxRect.getMaxX(), 1e-3);
        EXPECT_NEAR(hotspot.getMaxY(), boxRect.getMaxY(), 1e-3);
        EXPECT_NEAR(hotspot.size.width, 90, 1e-3);
        EXPECT_NEAR(hotspot.size.height, 90, 1e-3);
        dialog->removeFromParent();
    }
}

TEST_F(DialogPatternTest, ATapOnTheBoxBetweenControlsOrASlideOffAControlDoesNothing) {
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        engine::Node* dialog = open(c);
        const bool soundWas = profile->isSoundEnabled();
        // Counted after open(), so the opening sound is not mistaken for a reaction to the
        // touches.
        const size_t soundsBefore = sounds().size();
        tap(bareBoxPoint(dialog));
        // The slide begins on a live control and ends where a plain tap would close the dialog;
        // neither end may count on its own.
        slide(centreOf(get(dialog, c.control)), outside());
        advance(0.5f);
        EXPECT_EQ(ScreenState::current().openDialog(), c.id);
        EXPECT_EQ(box(dialog)->getScale(), 1);
        EXPECT_EQ(sounds().size(), soundsBefore);
        EXPECT_EQ(profile->isSoundEnabled(), soundWas);
        EXPECT_THAT(takeCalls(), IsEmpty());
        dialog->removeFromParent();
    }
}

TEST_F(DialogPatternTest, ADialogWhoseValueIsNotTheOpenOneIgnoresEveryTap) {
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        engine::Node* dialog = open(c);
        // Another dialog, shown later, owns the screen now (it lies below, so taps reach this one first).
        testsupport::StandInDialog later(c.id == DIALOG_HINTS ? DIALOG_HINT_CHOOSE : DIALOG_HINTS);
        const size_t soundsBefore = sounds().size();
        tap(get(dialog, c.control));
        tap(get(dialog, "close"));
        tap(outside());
        // Long enough for a closing animation or a delayed host call to become visible.
        advance(0.5f);
        EXPECT_EQ(box(dialog)->getScale(), 1);
        EXPECT_EQ(sounds().size(), soundsBefore);
        EXPECT_THAT(takeCalls(), IsEmpty());
        dialog->removeFromParent();
    }
}

TEST_F(DialogPatternTest, TheBoxIsShorterOnTheTwoShortScreenClasses) {
    const struct {
        SCREENTYPE type;
        float height;
        int column;
    } screens[] = {{SCREEN_854, 854, 0}, {SCREEN_960, 960, 1}, {SCREEN_1048, 1048, 2}, {SCREEN_1136, 1136, 2}};
    // column picks the entry in heights. The last two classes share column 2, so the hints box is
    // 743 high on both.
    for (const auto& screen : screens) {
        // Starts a new scene, so it has to run before open() adds the dialog.
        useScreen(screen.type, screen.height);
        for (const DialogCase& c : dialogCases()) {
            SCOPED_TRACE(std::string(c.name) + " on class " + std::to_string(screen.type));
            engine::Node* dialog = open(c);
            EXPECT_EQ(box(dialog)->getContentSize(), engine::Size(588, c.heights[screen.column]));
            // The centre of the 640-wide design: x is 640 / 2 = 320, and y is 427 on the 854
            // screen.
            EXPECT_EQ(box(dialog)->getPosition(), engine::Vec2(320, screen.height / 2));
            dialog->removeFromParent();
        }
    }
}

}  // namespace
