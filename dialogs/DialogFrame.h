#pragma once

#include <functional>
#include <vector>

#include "profile/GameHelper.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

// The touch rule and the opening bounce that every dialog shares. A dialog's touch targets
// (its dim layer, its blocker, its close hotspot and its controls) each get a swallowing
// one-touch listener that claims a touch only inside the target and only while the profile's
// open-dialog value names that dialog, so only the dialog shown last reacts.
class DialogFrame {
public:
    using TouchEnded = std::function<void(engine::Touch*, engine::Event*)>;

    // One listener on the first target and a clone on each of the others (scene-graph
    // priority); `onEnded` receives every claimed touch when it ends.
    static void listenForTaps(const std::vector<engine::Node*>& targets, DIALOG dialog, TouchEnded onEnded);
    // The target of a touch-ended event when the touch ended inside it, else null (a touch
    // that slid off a control does nothing).
    static engine::Node* tappedTarget(engine::Touch* touch, engine::Event* event);
    // Whether a point in world space lies inside the node's own rectangle.
    static bool contains(const engine::Node* node, const engine::Touch* touch);
    // The opening bounce on a panel shown at `scale`: 1.05, 0.95 and 1.0 of it over 0.06,
    // 0.08 and 0.08 s.
    static void bounce(engine::Node* panel, float scale = 1.0f);
};
