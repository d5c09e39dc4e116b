#pragma once

#include <cstdint>
#include <functional>

#include "screen/ScreenState.h"

namespace engine {
class Node;
}

// The one writer of the screen state's open-dialog value (DIALOG). A dialog reports here when
// it shows and when it hides, and the value names it from its show until it hides, leaves its
// scene, or its scene stops running (covered or replaced), whichever comes first; a scene that
// starts clears a value that names no dialog of its own (ScreenState::sceneStarted). So the
// value never outlives its dialog, and a scene never starts frozen by a dialog that is not on
// screen.
//
// A dialog's result that waits for its closing animation is a hand-over: it is delivered only
// while nothing has moved on meanwhile, that is no dialog was shown since it was taken and
// the owner's scene is still the running one (not sliding out, covered or gone), and no page
// took the screen.
class OpenDialog {
public:
    // `dialog` is on screen and takes the touches from now on: the value becomes `id`.
    static void shown(engine::Node* dialog, DIALOG id);
    // `dialog` closes: the value goes back to DIALOG_NONE while it names this dialog.
    static void hidden(const engine::Node* dialog);
    // A page drawn above every dialog (a web view) took the screen: like a dialog shown, it
    // ends the hand-overs taken before it, so no dialog opens under the page.
    static void pageShown();

    // A hand-over taken now, for `owner`.
    class Handover {
    public:
        explicit Handover(const engine::Node* owner);
        // Whether the result may still be delivered (see above).
        bool isDue() const;

    private:
        const engine::Node* _owner;  // only compared and walked while the caller holds it
        uint64_t _showsAtStart;
    };
    // Runs `result` on `owner` after `delay` seconds of virtual time if the hand-over taken
    // now is still due then.
    static void deliverLater(engine::Node* owner, float delay, std::function<void()> result);

    // Whether `node` is part of the running scene (and not of a scene sliding out or covered).
    static bool isInRunningScene(const engine::Node* node);
};
