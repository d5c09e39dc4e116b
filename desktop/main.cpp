#include <cstdio>

#include "app/ScreenSetup.h"

int main() {
    ScreenSetup setup = ScreenSetup::forFrame(720, 1280);
    std::printf("Pictoria: design %gx%g from %s\n", setup.designWidth, setup.designHeight,
                setup.resourceFolder.c_str());
    return 0;
}
