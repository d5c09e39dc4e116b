#pragma once

// The black strip under the host's banner advertisement, so that scene content does not
// show around the banner. It lives in the engine's notification node, above every scene
// and across scene changes.
class BannerBackdrop {
public:
    // Shows a strip of the visible width and the given height in design units at the
    // bottom of the screen, unless the notification node already holds a node.
    static void show(float height);
    static bool isShown();
    // Takes the strip away; nothing else that the notification node might hold.
    static void remove();
};
