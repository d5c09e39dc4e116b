#include "app/ScreenSetup.h"

ScreenSetup ScreenSetup::forFrame(int widthPixels, int heightPixels) {
    ScreenSetup setup;
    // The aspect is computed in single precision; the middle thresholds compare it widened to
    // double, which moves frames whose float aspect sits exactly on 1.6 or 1.76 to the side
    // the shipped game puts them.
    const float aspect = static_cast<float>(heightPixels) / static_cast<float>(widthPixels);
    if (aspect >= 1.85f) {
        setup.screenType = 2;
        setup.tallScreen = true;
        setup.designHeight = aspect * 640.0f;
    } else if (static_cast<double>(aspect) >= 1.76) {
        setup.screenType = 2;
        setup.designHeight = 1136;
    } else if (static_cast<double>(aspect) >= 1.6) {
        setup.screenType = 3;
        setup.designHeight = 1048;
    } else if (aspect >= 1.5f) {
        setup.screenType = 1;
        setup.designHeight = 960;
    } else {
        setup.screenType = 0;
        setup.designHeight = 854;
    }
    if (widthPixels > 800) {
        setup.resourceFolder = "w1600";
        setup.contentScale = 2.5f;
    } else {
        setup.resourceFolder = "w800";
        setup.contentScale = 1.25f;
    }
    return setup;
}
