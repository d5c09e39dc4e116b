#pragma once

namespace engine {
class Scene;
}

// A scene of engine nodes that shows the drawing at work until the game's scenes exist:
// sprite-sheet frames, a nine-slice button, labels with shadow, outline and glow, a gradient,
// a progress bar, confetti, a masked picture, an emoji picture and running actions. The
// coin button (node "clicker") counts its clicks in the label named "clicks".
class DemoScene {
public:
    static engine::Scene* createScene();
};
