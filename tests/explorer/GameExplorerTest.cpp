#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>
#include <rapidcheck/state.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "explorer/GameExplorer.h"
#include "screen/ScreenState.h"
#include "support/HostTest.h"

// The random-input explorer: RapidCheck plays random sequences of actions on the whole game
// with the recording host, GameExplorer checks the game after every action, and at the end of
// each sequence every visible button must react, at most eight Backs must reach the home scene
// or quit, and Play there must open the puzzle. A failing sequence is shrunk to a short one and
// printed with what reproduces it.
//
// RapidCheck takes its settings from RC_PARAMS. Without it the test plays what CI plays, a
// fixed seed and number of sequences; a longer run sets its own, e.g.
//   RC_PARAMS="seed=20261224 max_success=20000 max_size=100" build/tests/explorer/explorer_tests

namespace {

using Kind = ExplorerAction::Kind;

// Read by RapidCheck when the first property runs, after this.
const bool kCiParams = setenv("RC_PARAMS", "seed=1 max_success=1000 max_size=100", /*overwrite=*/0) == 0;

struct ExplorerModel {
    bool background = false;
};

// One action, drawn for the state the model says the game is in.
class Play : public rc::state::Command<ExplorerModel, GameExplorer> {
public:
    explicit Play(const ExplorerModel& model) {
        const auto any = rc::gen::arbitrary<uint32_t>();
        const Kind resume = model.background ? Kind::Foreground : Kind::Background;
        action.kind = *rc::gen::weightedElement<Kind>({{12, Kind::TapNode},
                                                      {3, Kind::TapPoint},
                                                      {2, Kind::DoubleTap},
                                                      {3, Kind::Back},
                                                      {1, resume},
                                                      {3, Kind::Host},
                                                      {1, Kind::ClockMove},
                                                      {6, Kind::Wait},
                                                      {1, Kind::KillAndRestart},
                                                      {1, Kind::WritesFail},
                                                      {1, Kind::WritesWork}});
        action.a = *any;
        action.b = *any;
    }

    void apply(ExplorerModel& model) const override {
        if (action.kind == Kind::Background) model.background = true;
        if (action.kind == Kind::Foreground || action.kind == Kind::KillAndRestart) model.background = false;
    }

    void run(const ExplorerModel&, GameExplorer& game) const override {
        const std::string broken = game.step(action);
        if (!broken.empty()) RC_FAIL("after " + action.describe() + ": " + broken);
    }

    void show(std::ostream& os) const override { os << action; }

private:
    ExplorerAction action;
};

class GameExplorerTest : public testsupport::HostTest {};

RC_GTEST_FIXTURE_PROP(GameExplorerTest, RandomPlayNeverFreezesLosesOrPaysTwice, ()) {
    GameExplorer game(*rc::gen::arbitrary<uint32_t>());
    rc::state::check(ExplorerModel{}, game, rc::state::gen::execOneOfWithArgs<Play>());
    const std::string broken = game.finishSequence();
    if (!broken.empty()) RC_FAIL(broken);
}

// Sequences the explorer once shrank to, played as they were found.
void expectClean(const std::vector<ExplorerAction>& actions) {
    GameExplorer game(0);
    for (const ExplorerAction& action : actions) EXPECT_EQ(game.step(action), "") << action;
    EXPECT_EQ(game.finishSequence(), "");
}

TEST_F(GameExplorerTest, BackInTheBackgroundBuildsTheHomeSceneWithItsDailyRewardBeforeItRuns) {
    expectClean({{Kind::TapPoint, 320, 511},  // play
                 {Kind::Wait, 14, 0},
                 {Kind::Background, 0, 0},
                 {Kind::ClockMove, 26, 0},
                 {Kind::Back, 0, 0}});
}

TEST_F(GameExplorerTest, ASecondSlideMenuRowTappedWhileThePanelSlidesAwayOpensNoDialogUnderTheMoreAppsPage) {
    expectClean({{Kind::TapPoint, 320, 511},   // play
                 {Kind::Wait, 45, 0},
                 {Kind::TapPoint, 590, 1086},  // the menu icon
                 {Kind::Wait, 25, 0},
                 {Kind::TapPoint, 465, 356},   // more apps
                 {Kind::TapPoint, 320, 568},   // daily rewards, a frame later
                 {Kind::Wait, 23, 0}});
}

TEST_F(GameExplorerTest, AMoreAppsPageOpenedWhileTheOverlayBringsTheDailyRewardCoversNoDialog) {
    expectClean({{Kind::ClockMove, 1, 0},  // an hour on
                 {Kind::KillAndRestart, 0, 0},
                 {Kind::TapPoint, 0, 0},    // closes the daily reward the home scene shows
                 {Kind::TapPoint, 38, 861},  // the messages tab
                 {Kind::TapPoint, 320, 568},
                 {Kind::TapPoint, 1, 896},   // the daily reward notice's claim
                 {Kind::TapPoint, 320, 409},  // more apps, while the overlay slides away
                 {Kind::Wait, 24, 0}});
}

TEST_F(GameExplorerTest, AMoreAppsPageOpenedDuringAHintChoiceHandOverCoversNoDialog) {
    const ExplorerAction secondTap{Kind::Wait, 1, 0};  // 0.05 s after the first
    expectClean({{Kind::TapPoint, 320, 511},  // play, twice
                 secondTap,
                 {Kind::TapPoint, 320, 511},
                 {Kind::Host, static_cast<uint32_t>(ExplorerAction::HostEvent::OpenMessages), 0},
                 {Kind::Wait, 10, 0},
                 {Kind::TapPoint, 590, 1086},  // the overlay's dim, then the menu icon under it
                 secondTap,
                 {Kind::TapPoint, 590, 1086},
                 {Kind::TapPoint, 475, 431},  // the hint button, while the menu slides open
                 {Kind::Wait, 9, 0},
                 {Kind::TapPoint, 320, 568},  // remove, then the menu's more-apps row under it
                 secondTap,
                 {Kind::TapPoint, 320, 568},
                 {Kind::Wait, 21, 0}});
}

TEST_F(GameExplorerTest, ATapWhileTheGameIsInTheBackgroundLeavesTheCoinStoreAsItWas) {
    GameExplorer game(0);
    for (const ExplorerAction& action : std::vector<ExplorerAction>{{Kind::TapPoint, 320, 306},  // the coin store
                                                                    {Kind::Wait, 11, 0},  // still bouncing open
                                                                    {Kind::Background, 0, 0},
                                                                    {Kind::TapPoint, 320, 568}})  // its dim
        EXPECT_EQ(game.step(action), "") << action;
    // Taken there, the tap closed the store while it stood frozen: on screen, with none open.
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_COINS);
    EXPECT_EQ(game.everyButtonReacts(), "");
}

}  // namespace
