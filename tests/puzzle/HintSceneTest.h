#pragma once

#include <string>

#include "PuzzleSceneTest.h"
#include "profile/GameHelper.h"
#include "screen/ScreenState.h"

// The puzzle scene driven through its dialogs: opening the hints menu, choosing a hint and
// paying for it by taps on the dialogs' own controls.
class HintSceneTest : public PuzzleSceneTest {
protected:
    enum Hint { EXPOSE, REMOVE, SOLVE };

    // The first node of that name under the running scene, depth first; fails the test when
    // there is none.
    engine::Node* node(const std::string& name) const;
    // A hint button of the hints menu ("expose", "remove", "solve").
    static const char* buttonOf(Hint hint);

    // Taps the use-a-hint button and waits for the hints menu to open.
    void openHints();
    // Opens the hints menu, taps the hint and waits for the confirmation to open.
    void chooseHint(Hint hint);
    // Chooses the hint and pays with coins; the hint runs during the tap.
    void payWithCoins(Hint hint);
    // Chooses the hint and asks for the video.
    void askForVideo(Hint hint);
    // The host's reward for a watched video.
    void rewardVideo(const std::string& placement);
    // The dialog the profile names as open.
    static DIALOG openDialog();
    // Tap outside every dialog box.
    void tapOutside();
    void pressBack();

    // The keypad tile in a slot, or null.
    Emoji* tileInSlot(int slot) const;
};
