// The fast drawing paths (SDL's fills and blits, the compositor's rectangles filled row by row
// and unfiltered when unscaled) against the general one (every shape as triangles, pictures
// always filtered) on the game's own screens: the same picture within a small tolerance.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/drawing/CpuRenderer.h"
#include "engine/nodes/Director.h"
#include "engine/media/Image.h"
#include "engine/backend/sdl/SoftwareScreen.h"
#include "puzzle/GameScene.h"
#include "scenes/SceneTest.h"

namespace {

// The launch, the SDL screen and the compositor all use this size, so the pictures compared have
// the same number of pixels.
constexpr int kWidth = 800;
constexpr int kHeight = 1280;

struct Difference {
    double meanPerChannel = 0;  // 0..255
    double shareOver32 = 0;     // of the pixels, any channel off by more than 32
};

Difference compare(const engine::Image& a, const engine::Image& b) {
    Difference d;
    // Pictures that cannot be compared get the largest possible difference, which fails both
    // limits. Checking one of them for emptiness is enough, as their sizes are equal by then.
    if (a.width() != b.width() || a.height() != b.height() || a.empty()) return {255, 1};
    long long sum = 0, over = 0;
    for (size_t i = 0; i < a.pixels().size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c) {
            const int delta = std::abs(a.pixels()[i + c] - b.pixels()[i + c]);
            sum += delta;
            worst = std::max(worst, delta);
        }
        // A pixel counts once, by its worst channel: differences of 40, 2, 0 and 0 add 42 to the
        // sum and 1 here. A difference of exactly 32 is not counted.
        over += worst > 32;
    }
    const double pixels = static_cast<double>(a.pixels().size() / 4);
    // If that were the only differing pixel among 100, the mean would be 42 / 400 = 0.105 and the
    // share 0.01.
    d.meanPerChannel = static_cast<double>(sum) / (pixels * 4);
    d.shareOver32 = static_cast<double>(over) / pixels;
    return d;
}

// Draws the Director's current roots on a new screen without advancing time, so two calls in a row
// show the same moment and differ only in the drawing path.
engine::Image onScreen(bool fastPaths) {
    engine::Director* director = engine::Director::getInstance();
    engine::SoftwareScreen screen(kWidth, kHeight, director->getVisibleSize());
    screen.setFastPaths(fastPaths);
    screen.drawFrame(director->getDrawRoots());
    return screen.capture();
}

engine::Image composited(bool fastPaths) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size design = director->getVisibleSize();
    engine::Image picture(kWidth, kHeight);
    // The negative y scale and the shift by kHeight turn the upward y axis of the scene into the
    // downward rows of the picture.
    engine::CpuRenderer renderer(picture,
                                 engine::AffineTransform(kWidth / design.width, 0, 0, -kHeight / design.height, 0, kHeight));
    renderer.setFastPaths(fastPaths);
    for (engine::Node* root : director->getDrawRoots()) root->visit(renderer, engine::AffineTransform::identity());
    return picture;
}

}  // namespace

class DrawingPaths : public SceneTest {
protected:
    // The mean catches a slight shift over the whole picture, the share a strong error in a small
    // place. With 800 x 1280 = 1024000 pixels, fewer than 5120 may be off by more than 32.
    void expectBothRenderersAgree(const std::string& screen) {
        const Difference sdl = compare(onScreen(true), onScreen(false));
        EXPECT_LT(sdl.meanPerChannel, 1.0) << screen << " on SDL";
        EXPECT_LT(sdl.shareOver32, 0.005) << screen << " on SDL";
        const Difference cpu = compare(composited(true), composited(false));
        EXPECT_LT(cpu.meanPerChannel, 1.0) << screen << " on the compositor";
        EXPECT_LT(cpu.shareOver32, 0.005) << screen << " on the compositor";
    }
};

TEST_F(DrawingPaths, AgreeOnTheHomePuzzleAndMenuScreens) {
    launchPastSplash(kWidth, kHeight);
    expectBothRenderersAgree("home");
    engine::Director::getInstance()->replaceScene(GameScene::createScene());
    // Gives the new scene a second of frames before it is drawn; the slide menu below gets the
    // same time to open.
    advance(1);
    expectBothRenderersAgree("puzzle");
    tap(centreOf(find("menuArea")));
    advance(1);
    expectBothRenderersAgree("puzzle with the slide menu open");
}
