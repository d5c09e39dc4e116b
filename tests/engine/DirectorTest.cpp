/*
 * Checks how the director changes scenes, runs transitions and drains its work queue. Scene
 * changes are requested at any time but carried out in the next frame, so most tests make a
 * request, step one frame and then look at the running scene. NamedScene writes its entering,
 * arrival, exit and release to a log shared with the fixture, and the tests compare that log to
 * pin down the order. Transitions are measured in frames of 1/60 s on a screen 640 wide.
 */
#include "engine/nodes/Director.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/base/src/AutoreleasePool.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/TransitionSlideInL.h"
#include "engine/nodes/TransitionSlideInR.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;

namespace {

// A scene that logs its lifecycle by name.
class NamedScene : public Scene {
public:
    // The log has to be set before the scene is run, since onEnter() and the destructor write to
    // it without a null check.
    static NamedScene* create(const std::string& name, std::vector<std::string>* log) {
        auto* scene = new NamedScene;
        scene->init();
        scene->setName(name);
        scene->_log = log;
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        Scene::onEnter();
        _log->push_back("enter " + getName());
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        _log->push_back("arrived " + getName());
    }
    void onExit() override {
        _log->push_back("exit " + getName());
        Scene::onExit();
    }
    ~NamedScene() override { _log->push_back("freed " + getName()); }

private:
    // Not owned; it must outlive the scene, whose destructor still writes to it.
    std::vector<std::string>* _log = nullptr;
};

class DirectorTest : public EngineTest {
protected:
    std::vector<std::string> log;
};

TEST_F(DirectorTest, ReplaceTakesEffectInTheNextFrameAndFreesTheOldScene) {
    director().runWithScene(NamedScene::create("a", &log));
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "arrived a"}));
    log.clear();
    director().replaceScene(NamedScene::create("b", &log));
    // The request alone changes nothing; the old scene runs until the next frame.
    EXPECT_EQ(director().getRunningScene()->getName(), "a");
    frames(1);
    EXPECT_EQ(director().getRunningScene()->getName(), "b");
    // The old scene exits before the new one enters, but is freed after the new one has arrived.
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "enter b", "arrived b", "freed a"}));
}

TEST_F(DirectorTest, PushPausesTheCoveredSceneAndPopResumesIt) {
    Scene* a = NamedScene::create("a", &log);
    director().runWithScene(a);
    Node* mover = Node::create();
    a->addChild(mover);
    mover->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(10);
    director().pushScene(NamedScene::create("b", &log));
    frames(1);
    // Read after the frame that carried out the push, so that the mover has already stopped.
    float x = mover->getPositionX();
    frames(20);
    EXPECT_EQ(mover->getPositionX(), x) << "paused under b";
    EXPECT_EQ(director().getSceneStackSize(), 2u);
    director().popScene();
    frames(1);
    EXPECT_EQ(director().getRunningScene(), a);
    frames(1);
    EXPECT_GT(mover->getPositionX(), x);
    // A covered scene exits without being freed, and enters and arrives anew when it is uncovered.
    // The popped scene is freed last.
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "arrived a", "exit a", "enter b", "arrived b", "exit b",
                                             "enter a", "arrived a", "freed b"}));
    director().popScene();
    frames(1);
    EXPECT_EQ(director().getRunningScene(), a) << "the last scene stays";
}

TEST_F(DirectorTest, SlideInTransitionTimingInputBlockAndOldSceneExit) {
    Scene* a = NamedScene::create("a", &log);
    director().runWithScene(a);
    int taps = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Claims the touch; without true the listener would get no end event and taps would stay 0
    // even with input open.
    listener->onTouchBegan = [&](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch*, Event*) { ++taps; };
    director().getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    log.clear();

    Scene* b = NamedScene::create("b", &log);
    director().replaceScene(TransitionSlideInL::create(0.35f, b));
    frames(1);
    EXPECT_TRUE(director().isTransitionRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter b"})) << "b enters, a keeps running";
    // The first frame sets up the transition without moving it, so b stands a full screen width to
    // the left.
    EXPECT_EQ(b->getPositionX(), -640);
    EXPECT_TRUE(a->isRunning());

    frames(10);
    // The slide takes 0.35 * 60 = 21 frames. After 10 of them b has 11/21 of the way left, at
    // about -335.2.
    EXPECT_NEAR(b->getPositionX(), -640 * (1 - 10 / 21.0), 0.01) << "constant speed from the left";
    tap(320, 500);
    EXPECT_EQ(taps, 0) << "input is blocked";
    frames(10);
    // 20 of the 21 frames are done, which proves that the slide does not end early.
    EXPECT_TRUE(director().isTransitionRunning());
    EXPECT_TRUE(a->isRunning());
    frames(1);  // 21 frames = 0.35 s
    EXPECT_FALSE(director().isTransitionRunning());
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    // Unlike a plain replace, a enters no exit until the slide is over, and b arrives after that
    // exit.
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "exit a", "arrived b", "freed a"}));
    tap(320, 500);
    EXPECT_EQ(taps, 1);
}

TEST_F(DirectorTest, SlideInFromTheRightStartsBeyondTheRightEdge) {
    director().runWithScene(Scene::create());
    Scene* b = Scene::create();
    director().replaceScene(TransitionSlideInR::create(0.5f, b));
    frames(1);
    EXPECT_EQ(b->getPositionX(), 640);
    // Half of the 30 frames, so b has covered half of 640.
    frames(15);
    EXPECT_NEAR(b->getPositionX(), 320, 0.01);
    frames(15);
    EXPECT_EQ(director().getRunningScene(), b);
}

TEST_F(DirectorTest, TransitionDrawsBothScenesAndTheNotificationNodeOnTop) {
    enginetest::RecordingRenderer renderer;
    director().setRenderer(&renderer);
    Scene* a = Scene::create();
    // The red values 1, 2 and 3 serve as labels for a, b and the notification node, so the draw
    // order can be read from the colours.
    a->addChild(LayerColor::create(Color4B(1, 0, 0, 255)));
    director().runWithScene(a);
    Node* notification = LayerColor::create(Color4B(3, 0, 0, 255), 10, 10);
    director().setNotificationNode(notification);
    Scene* b = Scene::create();
    b->addChild(LayerColor::create(Color4B(2, 0, 0, 255)));
    director().replaceScene(TransitionSlideInL::create(0.2f, b));
    frames(4);
    std::vector<int> order;
    for (const auto& draw : renderer.draws) order.push_back(draw.color.r);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // Four frames ran, but the first sets the start position, so 3 of the 12 slide frames count:
    // -640 * 0.75 = -480.
    EXPECT_EQ(renderer.draws[1].bounds.getMinX(), -640 * (1 - 3 / 12.0f));
    frames(20);
    order.clear();
    for (const auto& draw : renderer.draws) order.push_back(draw.color.r);
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
    // The renderer is a local object, so the director must let go of it before the test returns.
    director().setRenderer(nullptr);
}

TEST_F(DirectorTest, NotificationNodeRunsItsActionsAcrossSceneChanges) {
    director().runWithScene(Scene::create());
    Node* toast = Node::create();
    director().setNotificationNode(toast);
    toast->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
    frames(15);
    director().replaceScene(Scene::create());
    // 15 frames before the change and 15 after it make up the 0.5 s of the move, so the change may
    // not cost the toast a frame.
    frames(15);
    EXPECT_EQ(toast->getPositionX(), 100);
}

TEST_F(DirectorTest, StoppedLoopRunsOnlyTheQueueAndThePool) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    int queued = 0;
    director().stopAnimation();
    director().getMainThreadQueue()->post([&] { ++queued; });
    // Left to the autorelease pool, to show that the pool is still emptied while the loop is
    // stopped.
    Node::create();
    frames(10);
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
    // Stopped passes of the loop do not count as frames, and the waiting action has not moved.
    EXPECT_EQ(director().getTotalFrames(), 0u);
    director().startAnimation();
    frames(6);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(director().getTotalFrames(), 6u);
}

TEST_F(DirectorTest, WorkPostedFromOtherThreadsRunsOnTheNextFrameInOrder) {
    std::vector<int> ran;
    std::atomic<int> posted{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                // The number carries both thread and order: thread 2 posting its item 37 gives
                // 2037. Posting is shared between threads, but ran is changed just when the queue
                // runs, in the frame.
                director().getMainThreadQueue()->post([&ran, t, i] { ran.push_back(t * 1000 + i); });
                ++posted;
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";
    director().getMainThreadQueue()->post([&] {
        director().getMainThreadQueue()->post([&] { ran.push_back(-1); });
    });
    frames(1);
    // 4 threads with 100 items each. The nested item is not among them, because it was posted
    // while the queue was running.
    ASSERT_EQ(ran.size(), 400u);
    for (int t = 0; t < 4; ++t) {
        int last = -1;
        for (int value : ran)
            if (value / 1000 == t) {
                // Order is promised within one thread; items of different threads may mix.
                EXPECT_GT(value, last);
                last = value;
            }
    }
    frames(1);
    EXPECT_EQ(ran.back(), -1) << "work posted by work waits a frame";
}

TEST_F(DirectorTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    director().runWithScene(NamedScene::create("kept", &log));
    // Nobody keeps this scene, so the pool holds the last reference and frees it at the end of the
    // frame.
    NamedScene::create("loose", &log);
    EXPECT_TRUE(log.size() == 2u);
    frames(1);
    EXPECT_EQ(log.back(), "freed loose");
    EXPECT_EQ(director().getRunningScene()->getName(), "kept");
}

}  // namespace

namespace {

TEST_F(DirectorTest, SceneChangeDuringATransitionExitsBothOfItsScenes) {
    Scene* a = NamedScene::create("a", &log);
    director().runWithScene(a);
    Scene* b = NamedScene::create("b", &log);
    director().replaceScene(TransitionSlideInR::create(1, b));
    // The slide lasts 60 frames, so the next replace catches it with both scenes still running.
    frames(5);
    log.clear();
    director().replaceScene(NamedScene::create("c", &log));
    frames(1);
    EXPECT_EQ(director().getRunningScene()->getName(), "c");
    // The transition blocked input and never finished, so its block has to be lifted when it is
    // cut off.
    EXPECT_FALSE(director().getEventDispatcher()->isInputBlocked());
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "exit b", "enter c", "arrived c", "freed a", "freed b"}));
}

TEST_F(DirectorTest, ResetExitsEverythingAndClearsTheQueue) {
    Scene* a = NamedScene::create("a", &log);
    director().runWithScene(a);
    director().pushScene(NamedScene::create("b", &log));
    frames(1);
    bool ran = false;
    director().getMainThreadQueue()->post([&] { ran = true; });
    // Sets a request that can be read back; the scenes are torn down by reset().
    director().end();
    EXPECT_TRUE(director().isEndRequested());
    director().reset();
    EXPECT_FALSE(director().isEndRequested());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getSceneStackSize(), 0u);
    EXPECT_FALSE(director().getMainThreadQueue()->hasPending());
    // A frame after the reset proves that the posted work was dropped and not merely delayed.
    frames(1);
    EXPECT_FALSE(ran);
    // The count of one guards against a second exit of a scene during the teardown.
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit b"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "freed a"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "freed b"), 1);
}

}  // namespace

namespace {

TEST_F(DirectorTest, CoveredSceneKeepsItsActionsThroughAPushWithATransition) {
    Scene* a = NamedScene::create("a", &log);
    director().runWithScene(a);
    Node* mover = Node::create();
    a->addChild(mover);
    mover->runAction(MoveBy::create(2, Vec2(120, 0)));
    director().pushScene(TransitionSlideInR::create(0.1f, NamedScene::create("b", &log)));
    // The slide takes 6 frames, so after 8 it is over and b itself is the running scene.
    frames(8);
    EXPECT_EQ(director().getRunningScene()->getName(), "b");
    EXPECT_FALSE(a->isRunning());
    director().popScene();
    frames(2);
    EXPECT_EQ(director().getRunningScene(), a);
    // The 120-frame move cannot have ended by now, so a count of 0 would mean that the push had
    // cleaned up the covered scene.
    EXPECT_EQ(mover->getNumberOfRunningActions(), 1u) << "not cleaned up while covered";
}

TEST_F(DirectorTest, ReplacingAPushedSceneBeforeItRunsKeepsTheCoveredOne) {
    Scene* a = NamedScene::create("a", &log);
    director().runWithScene(a);
    Node* mover = Node::create();
    a->addChild(mover);
    mover->runAction(MoveBy::create(2, Vec2(120, 0)));
    director().pushScene(NamedScene::create("b", &log));
    // Both requests fall in the same frame, before b has run. c has to take the place of b and
    // leave a beneath it, which gives a stack of 2; replacing a instead would lose its actions.
    director().replaceScene(NamedScene::create("c", &log));
    frames(1);
    EXPECT_EQ(director().getRunningScene()->getName(), "c");
    EXPECT_EQ(director().getSceneStackSize(), 2u);
    EXPECT_EQ(mover->getNumberOfRunningActions(), 1u);
}

}  // namespace
