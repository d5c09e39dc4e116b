#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "profile/GameHelper.h"

namespace engine {
class Event;
class LayerColor;
class Node;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine

// The part every modal dialog shares, held by each dialog (composition): a dim layer over the
// whole screen, the panel ("box"), an invisible blocker under the box that swallows taps which
// hit no control, a 90 x 90 close hotspot in the box's top-right corner, the touch rule, the
// show and hide animations with their sounds, and the reports to OpenDialog, which keeps the
// profile's open-dialog value.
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
        // Opacity the dim layer fades to on show.
        uint8_t dimOpacity = 160;
    };

    // The box height of a panel on a screen class.
    static float boxHeightFor(const Box& box, int screenType);

    // Adds the dim layer (black, transparent) and the box (centred on the visible area, scale 0)
    // to `dialog`, the blocker to the dim layer and the close hotspot to the box. The box size
    // follows the profile's screen class. False when the panel picture cannot be loaded.
    bool build(engine::Node* dialog, DIALOG id, const Box& box);
    // The same with the default panel.
    bool build(engine::Node* dialog, DIALOG id);

    // Installs the touch rule on the blocker, the dim layer, the close hotspot and `controls`;
    // `onEnded` hears every claimed touch when it ends.
    void addEvents(const std::vector<engine::Node*>& controls, TouchEnded onEnded);

    // Bounces the box open, fades the dim layer in, names this dialog as the open one and plays
    // "Kivo_Window_Appear". Showing an open dialog replays the animation.
    void show();
    // Shrinks the box and fades the dim layer out over 0.1 s, clears the open-dialog value and
    // plays "Kivo_Window_Disappear".
    void hide();
    // The same, and `result` runs on the dialog 0.2 s later (after the animation), unless a
    // dialog was shown meanwhile or the scene is no longer the running one (OpenDialog).
    void hide(std::function<void()> result);

    // Whether the target closes the dialog: the dim layer (a tap outside the box) or the hotspot.
    bool isCloseTarget(const engine::Node* target) const;

    GameHelper* profile() const { return _profile; }
    engine::LayerColor* dimLayer() const { return _dimLayer; }
    engine::Scale9Sprite* box() const { return _box; }
    engine::Sprite* blocker() const { return _blocker; }
    engine::Sprite* closeHotspot() const { return _closeHotspot; }
    float boxHeight() const { return _boxHeight; }
    float boxWidth() const { return _boxWidth; }

    // The pieces, for dialogs with a panel of their own (a picture card, a custom scale).
    //
    // One listener on the first target and a clone on each of the others (scene-graph
    // priority) with the touch rule above.
    static void listenForTaps(const std::vector<engine::Node*>& targets, DIALOG dialog, TouchEnded onEnded);
    // The target of a touch-ended event when the touch ended inside it, else null.
    static engine::Node* tappedTarget(engine::Touch* touch, engine::Event* event);
    // The opening bounce of a panel shown at `scale`: 1.05, 0.95 and 1.0 of it over 0.06, 0.08
    // and 0.08 s.
    static void bounce(engine::Node* panel, float scale = 1.0f);

private:
    engine::Node* _dialog = nullptr;  // the owner; it holds this frame, the scene graph holds it
    DIALOG _id = DIALOG_NONE;
    uint8_t _dimOpacity = 160;
    GameHelper* _profile = nullptr;
    engine::LayerColor* _dimLayer = nullptr;
    engine::Scale9Sprite* _box = nullptr;
    engine::Sprite* _blocker = nullptr;
    engine::Sprite* _closeHotspot = nullptr;
    float _boxHeight = 0;
    float _boxWidth = 0;
};
