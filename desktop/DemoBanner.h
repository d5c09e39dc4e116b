#pragma once

// The demo host's stand-in for a phone's banner advertisement. A phone draws its banner over
// the game's black backdrop; the desktop has none, so the backdrop alone would read as a
// black band. While the backdrop shows, a light banner with a caption is drawn on it.
class DemoBanner {
public:
    // Dresses the banner backdrop when one shows and is not dressed yet; call once a frame.
    static void dressBackdrop();
};
