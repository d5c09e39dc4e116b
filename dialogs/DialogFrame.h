#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/base/Size.h"
#include "screen/ScreenState.h"

namespace engine {
class Event;
class FiniteTimeAction;
class LayerColor;
class Node;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine

// The part every modal dialog shares, held by each dialog (composition): a dim layer over the
// whole screen ("dim"), the panel (a 9-slice "box", or a picture "card" shown at the card scale
// of the screen class), an invisible blocker under the panel ("blocker") that swallows taps
// which hit no control, a square close hotspot in the panel's top-right corner ("close"), the
// touch rule, the show and hide animations with their sounds, and the reports to OpenDialog,
// which keeps the screen state's open-dialog value.
//
// Touch rule: the dim layer, the blocker, the close hotspot and each control get a swallowing
// one-touch listener that claims a touch only inside the target and only while the profile's
// open-dialog value names this dialog, so only the dialog shown last reacts and one covered by
// another stays inert. A touch that ends outside the target it began on does nothing.
class DialogFrame {
public:
    using TouchEnded = std::function<void(engine::Touch*, engine::Event*)>;

    static constexpr float kBoxWidth = 588;
    static constexpr float kHotspotSize = 90;
    // How long after the tap that closes a dialog its result is acted on.
    static constexpr float kResultDelaySeconds = 0.2f;

    // How the dim layer looks and moves. Defaults: the box dialogs'.
    struct Dim {
        engine::Color3B colour{0, 0, 0};
        // Opacity it fades to on show, and the fades' lengths.
        uint8_t opacity = 160;
        float fadeInSeconds = 0.22f;
        float fadeOutSeconds = 0.1f;
    };

    // The panel of one dialog. Defaults: the hints dialog's.
    struct Box {
        float baseHeight = 743;
        // Taken off the base height on the two short screen classes (SCREEN_854, SCREEN_960).
        float lessOnClass0 = 100;
        float lessOnClass1 = 60;
        // "dialog.png" (588 x 743 units) with cap insets (0, 100, 588, 643) when true, with the
        // default ones (the middle third) when false.
        bool standardSlices = true;
        // The blocker is the box less this much in each direction.
        float blockerInset = 23;
        Dim dim;
    };

    // A picture card as the panel, for the dialogs whose artwork is one picture.
    struct Card {
        const char* picture = nullptr;
        // The close hotspot's side.
        float hotspotSize = kHotspotSize;
        Dim dim;
    };

    // The box height of a panel on a screen class.
    static float boxHeightFor(const Box& box, int screenType);

    // Adds the dim layer (transparent) and the box (centred on the visible area, scale 0)
    // to `dialog`, the blocker to the dim layer and the close hotspot to the box. The box size
    // follows the screen class. False when the panel picture cannot be loaded.
    bool build(engine::Node* dialog, DIALOG id, const Box& box);
    // The same with the default panel.
    bool build(engine::Node* dialog, DIALOG id);
    // The same with a card: centred, scale 0, the blocker the card's size at the card scale.
    // False when the picture cannot be loaded.
    bool build(engine::Node* dialog, DIALOG id, const Card& card);

    // The scale a card is shown at on a screen class: 0.75176, 0.84507, 0.92253 on classes 0,
    // 1, 3, else 1.
    static float scaleForScreen(int screenType);

    // Installs the touch rule on the blocker, the dim layer, the close hotspot and `controls`;
    // `onEnded` hears a claimed touch that ends on its target, the event's current target.
    void addEvents(const std::vector<engine::Node*>& controls, TouchEnded onEnded);

    // Bounces the panel open to its scale, fades the dim layer in, names this dialog as the open
    // one and plays "Kivo_Window_Appear". Showing an open dialog replays the animation.
    void show();
    // The same with the panel's own entrance in place of the bounce.
    void show(engine::FiniteTimeAction* entrance);
    // Shrinks the panel over 0.1 s and fades the dim layer out, clears the open-dialog value and
    // plays "Kivo_Window_Disappear".
    void hide();
    // The same, and `result` runs on the dialog 0.2 s later (after the animation), unless a
    // dialog was shown meanwhile or the scene is no longer the running one (OpenDialog).
    void hide(std::function<void()> result);
    // The same, and `whenShrunk` runs as soon as the panel has shrunk, unless the dialog is
    // shown again first; it may remove the dialog.
    void hideThen(std::function<void()> whenShrunk);

    // Whether the target closes the dialog: the dim layer (a tap outside the panel) or the hotspot.
    bool isCloseTarget(const engine::Node* target) const;

    engine::LayerColor* dimLayer() const { return _dimLayer; }
    engine::Scale9Sprite* box() const { return _box; }
    engine::Sprite* card() const { return _card; }
    // The panel's scale when open: the card scale of the screen class, 1 for a box.
    float scaleFactor() const { return _scaleFactor; }
    engine::Sprite* blocker() const { return _blocker; }
    engine::Sprite* closeHotspot() const { return _closeHotspot; }
    float boxHeight() const { return _boxHeight; }
    float boxWidth() const { return _boxWidth; }

    // The pieces, for dialogs with a panel of their own (a picture card, a custom scale).
    //
    // One listener on the first target and a clone on each of the others (scene-graph
    // priority) with the touch rule above.
    static void listenForTaps(const std::vector<engine::Node*>& targets, DIALOG dialog, TouchEnded onEnded);
    // The opening bounce of a panel: to 1.05, 0.95 and 1.0 over 0.06, 0.08 and 0.08 s.
    static void bounce(engine::Node* panel);

private:
    // The dim layer, the panel placed and named, the blocker and the close hotspot.
    void addParts(engine::Node* panel, const char* name, const engine::Size& blockerSize, float hotspotSize);
    engine::Node* panel() const;
    // The bounce, ending at `scale`.
    static engine::FiniteTimeAction* bounceTo(float scale);
    // Runs `panelAction` (the shrink) on the panel, fades the dim layer out, reports and sounds.
    void shrink(engine::FiniteTimeAction* panelAction);

    engine::Node* _dialog = nullptr;  // the owner; it holds this frame, the scene graph holds it
    DIALOG _id = DIALOG_NONE;
    Dim _dim;
    engine::LayerColor* _dimLayer = nullptr;
    engine::Scale9Sprite* _box = nullptr;  // the panel is one of these two
    engine::Sprite* _card = nullptr;
    float _scaleFactor = 1.0f;
    engine::Sprite* _blocker = nullptr;
    engine::Sprite* _closeHotspot = nullptr;
    float _boxHeight = 0;
    float _boxWidth = 0;
};
