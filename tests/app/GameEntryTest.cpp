#include "app/GameEntry.h"

#include <cstdlib>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/GameTest.h"

namespace {

class GameEntryTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A window without a display, as on a build machine.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(GameEntryTest, TheEntryRunsTheLaunchedGameInAWindowUntilTheGameEnds) {
    engine::Director* director = engine::Director::getInstance();
    int framesRun = 0;
    int sceneTag = -1;
    float frameWidth = 0;
    // Work posted before the entry runs in its first frame: the splash scene is up by then.
    director->getMainThreadQueue()->post([&] {
        ++framesRun;
        if (engine::Scene* running = director->getRunningScene()) sceneTag = running->getTag();
        frameWidth = director->getFrameSize().width;
        director->end();
    });
    EXPECT_EQ(runGame(480, 640), 0);
    EXPECT_EQ(framesRun, 1);
    EXPECT_EQ(sceneTag, 0);
    EXPECT_FLOAT_EQ(frameWidth, 480);
    // The entry leaves nothing running behind it.
    EXPECT_EQ(director->getRunningScene(), nullptr);
}

}  // namespace
