/*
 * Checks when the director draws and how long its loop may sleep. The recording renderer counts
 * drawn frames, and secondsUntilNextFrame answers 0 for a frame wanted now, infinity for nothing
 * to wait for, or the time until a timer or the pump is due. Tests change something, run frames
 * and compare both. Where the real loop would sleep, they call passStillTime, which moves timers
 * on without drawing a frame.
 */
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/media/Image.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/drawing/Texture.h"
#include "engine/nodes/TransitionSlideInL.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;

namespace {

// What the director answers when nothing is due, so a loop could sleep until something wakes it.
constexpr double kForever = std::numeric_limits<double>::infinity();

// A scene of a coloured layer holding a textured sprite, drawn once and then left alone.
class StillFrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SetUp also runs again inside a test, so the count must go back to 0 for the check at its
        // end to hold.
        renderer = {};
        director().setRenderer(&renderer);
        scene = runScene();
        layer = LayerColor::create(Color4B(10, 20, 30, 255), 100, 100);
        scene->addChild(layer);
        texture = Texture::create(Image(4, 4));
        sprite = Sprite::createWithTexture(texture);
        layer->addChild(sprite);
        // The new scene is drawn once here; from then on a further drawn frame means that
        // something changed.
        frames(1);
        ASSERT_EQ(renderer.frames, 1);
    }
    void TearDown() override {
        // The renderer is a member of this fixture, so the director must let go of its address
        // before the fixture is destroyed.
        director().setRenderer(nullptr);
        EngineTest::TearDown();
    }
    // Frames drawn over `count` more frames.
    int drawnOver(int count) {
        // Only the difference is returned, so frames drawn earlier in the test don't matter.
        const int before = renderer.frames;
        frames(count);
        return renderer.frames - before;
    }

    enginetest::RecordingRenderer renderer;
    Scene* scene = nullptr;
    LayerColor* layer = nullptr;
    Texture* texture = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(StillFrameTest, AStillSceneIsNeitherDrawnNorWaitedFor) {
    EXPECT_EQ(drawnOver(120), 0);
    EXPECT_EQ(director().getDrawnFrames(), 1u);
    EXPECT_EQ(director().secondsUntilNextFrame(), kForever);
}

TEST_F(StillFrameTest, EachKindOfChangeDrawsOneFrame) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The lambdas capture this and not the nodes, because the scene is built anew for each case
    // and the members then point to other objects.
    const std::vector<Case> cases = {
        {"moved", [this] { sprite->setPosition(5, 6); }},
        {"scaled", [this] { sprite->setScaleY(2); }},
        {"turned", [this] { sprite->setRotation(30); }},
        {"hidden", [this] { sprite->setVisible(false); }},
        {"faded", [this] { layer->setOpacity(100); }},
        {"tinted", [this] { layer->setColor(Color3B(1, 2, 3)); }},
        {"reordered", [this] { sprite->setLocalZOrder(-1); }},
        {"flipped", [this] { sprite->setFlippedX(true); }},
        {"child added", [this] { layer->addChild(Node::create()); }},
        {"child removed", [this] { sprite->removeFromParent(); }},
        {"new texture", [this] { sprite->setTexture(Texture::create(Image(2, 2))); }},
        {"texture repainted", [this] { texture->setImage(Image(8, 8)); }},
        {"touch", [this] { tap(1, 1); }},
        {"key", [this] { director().dispatchKey(EventKeyboard::KeyCode::Back, true); }},
        {"notification node", [this] { director().setNotificationNode(Node::create()); }},
        {"scene replaced", [this] { director().replaceScene(Scene::create()); }},
    };
    for (const Case& c : cases) {
        // Each case needs an untouched scene. The fixture's own SetUp and TearDown run around the
        // loop as well, so both must stand being called twice in a row.
        SetUp();
        c.change();
        EXPECT_EQ(director().secondsUntilNextFrame(), 0) << c.what;
        // Ten frames are run and one is drawn: the change is shown once and then the scene counts
        // as still again.
        EXPECT_EQ(drawnOver(10), 1) << c.what;
        EXPECT_EQ(director().secondsUntilNextFrame(), kForever) << c.what;
        TearDown();
    }
}

TEST_F(StillFrameTest, QueuedWorkWakesTheLoopAndIsDrawn) {
    std::atomic<int> wakes{0};
    director().getMainThreadQueue()->setWaker([&wakes] { ++wakes; });
    // The work is posted from another thread. The join makes sure that the post and its wake call
    // are over before the checks below.
    std::thread([this] { director().getMainThreadQueue()->post([this] { sprite->setOpacity(7); }); }).join();
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(director().secondsUntilNextFrame(), 0);
    EXPECT_EQ(drawnOver(10), 1);
    EXPECT_EQ(sprite->getOpacity(), 7);
    // The waker refers to a local counter, so it has to be removed before the test returns.
    director().getMainThreadQueue()->setWaker(nullptr);
}

TEST_F(StillFrameTest, AnActionDrawsEveryFrameWhileItRunsAndNoneAfter) {
    sprite->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    EXPECT_EQ(director().secondsUntilNextFrame(), 0);
    // 0.5 s is 30 frames, and the sprite moves on each of them.
    EXPECT_EQ(drawnOver(30), 30);
    EXPECT_EQ(director().secondsUntilNextFrame(), kForever);
    EXPECT_EQ(drawnOver(30), 0);
    // A pause inside a sequence draws nothing, but its frames still run to the end.
    sprite->runAction(
        Sequence::create({DelayTime::create(0.25f), CallFunc::create([this] { sprite->setPositionX(31); })}));
    // The delay of 0.25 s lasts 15 frames, so the first 14 change nothing.
    EXPECT_EQ(drawnOver(14), 0);
    // Nothing was drawn, yet the director still wants frames at once, or the sequence would never
    // get to its end.
    EXPECT_EQ(director().secondsUntilNextFrame(), 0);
    // Two frames leave room for rounding in the summed frame times; the callback moves the sprite
    // in one of them.
    EXPECT_EQ(drawnOver(2), 1);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 31);
}

TEST_F(StillFrameTest, ATimerIsWaitedForAndTheTimeSleptPassesForIt) {
    int fired = 0;
    scene->scheduleOnce(
        [this, &fired](float) {
            ++fired;
            sprite->setOpacity(9);
        },
        0.5f, "later");
    frames(6);  // 0.1 s
    // 0.5 s less the 0.1 s already run. The tolerance allows for float frame times adding up
    // inexactly.
    EXPECT_NEAR(director().secondsUntilNextFrame(), 0.4, 1e-4);
    EXPECT_EQ(renderer.frames, 1);
    // The loop sleeps the time out, then runs a frame.
    director().passStillTime(director().secondsUntilNextFrame());
    // The timer fired during passStillTime itself, before any frame was run; the opacity it set is
    // drawn by the next one.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(drawnOver(1), 1);
    EXPECT_EQ(director().secondsUntilNextFrame(), kForever);
    // A timer that changes nothing on the screen draws nothing.
    scene->schedule([&fired](float) { ++fired; }, 1, "ticks");
    // The new timer's interval is 1 s, so this passes the whole second in one step.
    director().passStillTime(director().secondsUntilNextFrame());
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(drawnOver(1), 0);
    // A per-frame timer keeps the frames coming.
    scene->schedule([](float) {}, 0, "every frame");
    // An interval of 0 is due on each frame, so there is never time to sleep.
    EXPECT_EQ(director().secondsUntilNextFrame(), 0);
}

TEST_F(StillFrameTest, TheFramePumpIsWaitedForUntilItsWorkIsDueAndDrawsNothingItself) {
    double due = kForever;
    float pumped = 0;
    // The first function receives the time passed, the second tells how long the pump can wait.
    // Both refer to locals, so the test can change the answer through due.
    director().setFramePump([&pumped](float dt) { pumped += dt; }, [&due] { return due; });
    EXPECT_EQ(director().secondsUntilNextFrame(), kForever);
    due = 0.25;
    EXPECT_EQ(director().secondsUntilNextFrame(), 0.25);
    // The pump runs in these five frames, but as nothing in the scene changes, none of them is
    // drawn.
    EXPECT_EQ(drawnOver(5), 0);
    // The time slept reaches the pump too.
    director().passStillTime(0.5);
    // The sum covers the five undrawn frames as well as the half second slept, so no time is lost
    // to the pump.
    EXPECT_NEAR(pumped, 5 * kFrame + 0.5, 1e-5);
    // A pump that cannot tell runs every frame.
    director().setFramePump([](float) {});
    // Without a second function there is no due time to sleep until, so the answer has to be 0.
    EXPECT_EQ(director().secondsUntilNextFrame(), 0);
}

TEST_F(StillFrameTest, ATransitionAndLiveParticlesAskForFramesUntilTheyEnd) {
    director().replaceScene(TransitionSlideInL::create(0.2f, Scene::create()));
    // 0.2 s is 12 frames, and one more is drawn before the director comes to rest.
    EXPECT_EQ(drawnOver(13), 13);
    EXPECT_EQ(director().secondsUntilNextFrame(), kForever);

    const ValueMap burst{{"maxParticles", Value(5)},
                         {"particleLifespan", Value(0.25f)},
                         {"duration", Value(0.1f)},
                         {"startParticleSize", Value(4)}};
    // Held here: a finished burst removes itself from the scene.
    RefPtr<ParticleSystem> particles(ParticleSystem::createWithDictionary(burst, ""));
    ASSERT_NE(particles.get(), nullptr);
    director().getRunningScene()->addChild(particles.get());
    int drawn = 0;
    // Stops as soon as the director no longer wants a frame at once; the cap of 60 keeps a burst
    // that never ends from hanging the test.
    for (int frame = 0; frame < 60 && director().secondsUntilNextFrame() == 0; ++frame) drawn += drawnOver(1);
    EXPECT_EQ(particles->getParticleCount(), 0u);
    EXPECT_GE(drawn, 15);  // emitting for 0.1 s, the last living 0.25 s more
    // 0.1 s and 0.25 s make 0.35 s, which is 21 frames, with two spare for rounding and the last
    // redraw.
    EXPECT_LE(drawn, 23);
    EXPECT_EQ(director().secondsUntilNextFrame(), kForever);
    particles->resetSystem();
    // The reset alone must ask for frames again, as no frame has run since the burst ended.
    EXPECT_EQ(director().secondsUntilNextFrame(), 0);
}

TEST_F(StillFrameTest, AStoppedLoopWaitsOnlyForQueuedWork) {
    scene->schedule([](float) {}, 0, "every frame");
    director().stopAnimation();
    // The timer above would make this 0 in a running loop; while stopped, it doesn't count.
    EXPECT_EQ(director().secondsUntilNextFrame(), kForever);
    director().getMainThreadQueue()->post([] {});
    EXPECT_EQ(director().secondsUntilNextFrame(), 0);
    // Runs the posted work while the animation is still stopped, so the 0 checked after the start
    // comes from the timer and not from the queue.
    frames(1);
    director().startAnimation();
    EXPECT_EQ(director().secondsUntilNextFrame(), 0);
}

}  // namespace
