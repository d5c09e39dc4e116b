#pragma once

#include <string>

// The launch-time choice of screen class, design resolution and resource folder, made once
// from the frame size in pixels.
struct ScreenSetup {
    int screenType = 3;        // SCREENTYPE: 0 SCREEN_854, 1 SCREEN_960, 3 SCREEN_1048, 2 SCREEN_1136
    bool tallScreen = false;   // aspect 1.85 or more
    float designWidth = 640;   // design units
    float designHeight = 1048;
    std::string resourceFolder;  // "w800" or "w1600"
    float contentScale = 1.25f;  // pixels per design unit of the folder's pictures

    static ScreenSetup forFrame(int widthPixels, int heightPixels);
};
