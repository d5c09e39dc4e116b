/*
 * Checks the rule that ScreenState names a dialog just as long as that dialog is really open on
 * the running scene. A table of factories lets the same steps run for each kind of dialog: show
 * it, take it off the screen in some way, then read openDialog(). The later tests turn to a
 * starting scene that inherits a stale value, and to a choice still waiting for the shrink when
 * something else takes the screen.
 */
#include <functional>
#include <vector>

#include "DialogTest.h"
#include "dialogs/Coins.h"
#include "dialogs/DailyRewards.h"
#include "dialogs/DataSettings.h"
#include "dialogs/FBLogin.h"
#include "dialogs/HintChoose.h"
#include "dialogs/Hints.h"
#include "dialogs/OpenDialog.h"
#include "dialogs/Rate.h"
#include "dialogs/Settings.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TransitionSlideInL.h"
#include "support/StandInDialog.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Every dialog, shown on the running scene as its scene shows it.
struct ShownDialog {
    const char* name;
    DIALOG id;
    // Builds a new dialog on each call, opens it on the given layer and returns it, so that a test
    // can remove it later.
    std::function<engine::Node*(engine::Node* layer)> show;
};

// Made by `create`, added to the layer with z-order 2 (and the tag, where it has one), opened.
template <typename T>
std::function<engine::Node*(engine::Node*)> shownBy(T* (*create)(), std::function<void(T*)> open = &T::show,
                                                    int tag = engine::Node::INVALID_TAG) {
    // Captures by copy, because the returned function outlives the arguments of shownBy().
    return [create, open, tag](engine::Node* layer) {
        T* dialog = create();
        layer->addChild(dialog, 2, tag);
        open(dialog);
        return dialog;
    };
}

// Rows that pass their own open function name the type explicitly: a lambda or member pointer is
// not a std::function, so T could not be deduced from it. HintChoose needs the lambda because its
// show() takes arguments.
std::vector<ShownDialog> everyDialog() {
    return {
        {"hints", DIALOG_HINTS, shownBy(&Hints::createDialog)},
        {"hint confirmation", DIALOG_HINT_CHOOSE,
         shownBy<HintChoose>(&HintChoose::createDialog, [](HintChoose* d) { d->show(HintChoose::TYPE_EXPOSE, false); })},
        {"coin store", DIALOG_COINS, shownBy(&Coins::createDialog)},
        {"settings", DIALOG_SETTINGS, shownBy(&Settings::createDialog)},
        {"rate", DIALOG_RATE, shownBy(&Rate::createDialog)},
        {"social login", DIALOG_FBLOGIN, shownBy<FBLogin>(&FBLogin::createDialog, &FBLogin::show, FBLogin::TAG)},
        {"daily rewards", DIALOG_DAILY_REWARDS,
         shownBy<DailyRewards>(&DailyRewards::createDialog, &DailyRewards::show, DailyRewards::TAG)},
        {"data settings", DIALOG_DATA_SETTINGS,
         [](engine::Node* layer) {
             DataSettings* dialog = DataSettings::createPopup(layer);  // it adds itself
             dialog->show();
             return dialog;
         }},
    };
}

class OpenDialogRuleTest : public DialogTest {};

TEST_F(OpenDialogRuleTest, ADialogThatLeavesTheScreenWhileOpenNoLongerNamesItself) {
    for (const ShownDialog& c : everyDialog()) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("removed");
            engine::Node* dialog = c.show(layer);
            advance(0.3f);
            // Proves that the dialog had claimed the value; without this, the check for
            // DIALOG_NONE below could pass on a dialog that never set it.
            ASSERT_EQ(ScreenState::current().openDialog(), c.id);
            dialog->removeFromParent();
            EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
        }
        {
            SCOPED_TRACE("its scene covered");
            c.show(layer);
            advance(0.3f);
            engine::Director::getInstance()->pushScene(engine::Scene::create());
            // The pushed scene takes over in the next frame, and the covered scene leaves the
            // screen with its dialog still a child of the layer.
            advance(1.0f / 60);
            EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
            engine::Director::getInstance()->popScene();
            advance(1.0f / 60);
            // Covering did not remove the dialog, so it is cleared here before the next row
            // starts.
            layer->removeAllChildren();
        }
    }
}

TEST_F(OpenDialogRuleTest, AnOlderDialogLeavingDoesNotClearTheValueOfTheOneShownAfterIt) {
    for (const ShownDialog& c : everyDialog()) {
        SCOPED_TRACE(c.name);
        engine::Node* older = c.show(layer);
        advance(0.3f);
        // In the settings row both dialogs carry the same id, so comparing ids is not enough: the
        // older one must know that the value now belongs to another object.
        auto* newer = add(Settings::createDialog());
        newer->show();
        older->removeFromParent();
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_SETTINGS);
        newer->hide();
        EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
        layer->removeAllChildren();
    }
}

TEST_F(OpenDialogRuleTest, AStartingSceneClearsAValueThatNamesNoneOfItsDialogs) {
    engine::Scene* next = engine::Scene::create();
    auto* own = Settings::createDialog();
    // This scene is never run; sceneStarted() is called by hand to judge the value against the
    // dialogs it contains.
    next->addChild(own, 2);
    own->show();
    ScreenState::current().sceneStarted(next);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_SETTINGS) << "its own dialog, shown while it was built";

    testsupport::StandInDialog leftOver(DIALOG_COINS);  // with no coin store anywhere
    ScreenState::current().sceneStarted(next);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);

    // This dialog goes to the fixture's layer and not to the scene passed below, so its value must
    // be cleared although the dialog exists.
    add(Hints::createDialog())->show();
    ScreenState::current().sceneStarted(next);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE) << "a dialog of another scene";
}

TEST_F(OpenDialogRuleTest, AHandOverIsDroppedWhenADialogOrPageShowsMeanwhileOrItsSceneStopsRunning) {
    std::vector<Hints::EventType> events;
    Hints* hints = add(Hints::createDialog());
    hints->registerCallback([&events](Hints::EventType event) { events.push_back(event); });
    // Ends right after the tap, with the box still shrinking and the event still on its way.
    auto choose = [&] {
        hints->show();
        advance(0.3f);
        tap(get(hints, "expose"));
    };

    choose();
    advance(0.1f);
    hints->show();  // the second tap of a double tap reopened it
    advance(0.3f);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_HINTS);

    choose();
    advance(0.1f);
    OpenDialog::pageShown();  // the more-apps page, drawn above every dialog
    advance(0.3f);
    EXPECT_THAT(events, IsEmpty());

    choose();
    advance(0.3f);
    EXPECT_THAT(events, ElementsAre(Hints::HINT_EXPOSE)) << "undisturbed, it arrives";

    // The event falls due about 0.2 s after the tap. By the check of isRunning() 0.25 s have
    // passed, so it came due during the slide, when the old scene still counted as running. Asking
    // the dialog's own isRunning() would therefore not be enough to drop it.
    events.clear();
    choose();
    advance(0.1f);
    // Replaced with a slide: the scene still runs while it slides out, but it is not the running one.
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(0.25f, engine::Scene::create()));
    advance(0.15f);
    EXPECT_TRUE(hints->isRunning()) << "still sliding out";
    advance(0.3f);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
}

}  // namespace
