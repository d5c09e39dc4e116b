/*
 * Schedules callbacks through nodes, or directly on the director's scheduler, then steps frames by
 * hand and counts the calls. A default frame lasts 1/60 s, so the expected counts follow from
 * intervals times 60. Several tests remove nodes or timers from inside a running callback, or drop
 * a callback that owns a node, to check that the scheduler copes with its timers changing while it
 * goes through them.
 */
#include "engine/nodes/Scheduler.h"

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;

namespace {

// Gives each test a running scene with one node in it. The scene holds the node, so removing it
// there can free it.
class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    // Runs frames one by one and returns the frame numbers (from 1) at which `count` changed.
    std::vector<int> framesWhereChanged(const int& count, int total) {
        // The counter is taken by reference, so the callbacks' changes to the test's own variable
        // are seen between frames.
        std::vector<int> at;
        for (int frame = 1; frame <= total; ++frame) {
            int before = count;
            frames(1);
            if (count != before) at.push_back(frame);
        }
        return at;
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(SchedulerTest, OnceRepeatAndDelayFireOnTheirFrames) {
    int once = 0, repeated = 0, delayed = 0;
    node->scheduleOnce([&](float) { ++once; }, 0.45f, "once");
    Node* other = Node::create();
    scene->addChild(other);
    // The third argument counts repeats after the first call, so 2 means three calls, and the 1
    // used below means two.
    other->schedule([&](float) { ++repeated; }, 0.1f, 2, 0, "three times");
    Node* third = Node::create();
    scene->addChild(third);
    third->schedule([&](float) { ++delayed; }, 0.2f, 1, 0.05f, "delayed");
    // 0.45 s at 60 frames a second is frame 27. The same 60 frames also run the other two timers
    // to their end.
    EXPECT_EQ(framesWhereChanged(once, 60), (std::vector<int>{27}));
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(delayed, 2);
}

TEST_F(SchedulerTest, RepeatingTimerCatchesUpOnALongFrameAndPassesItsInterval) {
    std::vector<float> gaps;
    node->schedule([&](float dt) { gaps.push_back(dt); }, 0.1f, "tick");
    // One frame of 0.35 s holds three whole intervals of 0.1 s, so three calls come in that frame,
    // each given 0.1 and not 0.35.
    frames(1, 0.35f);
    ASSERT_EQ(gaps.size(), 3u);
    for (float gap : gaps) EXPECT_NEAR(gap, 0.1f, 1e-5);
}

TEST_F(SchedulerTest, SameKeyReplacesAndUnscheduleInsideTheCallbackStopsIt) {
    int first = 0, second = 0, self = 0;
    node->schedule([&](float) { ++first; }, 0.1f, "k");
    node->schedule([&](float) { ++second; }, 0.1f, "k");
    node->schedule(
        [&](float) {
            ++self;
            node->unschedule("self");
        },
        0, "self");
    // 30 frames are 0.5 s, enough for five calls at 0.1 s. The interval of 0 would fire on all 30
    // frames if unschedule did not stop it.
    frames(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 5);
    EXPECT_EQ(self, 1);
}

TEST_F(SchedulerTest, TimerThatFreesAnotherNodeKeepsThatNodesTimerFromFiring) {
    Node* victim = Node::create();
    scene->addChild(victim);
    int victimCalls = 0;
    // Both timers fall due in the same frame and this one was scheduled first, so the victim
    // leaves when its own timer is just about to fire.
    node->scheduleOnce([victim](float) { victim->removeFromParent(); }, 0.1f, "kill");
    victim->scheduleOnce([&](float) { ++victimCalls; }, 0.1f, "late");
    frames(10);
    EXPECT_EQ(victimCalls, 0);
}

TEST_F(SchedulerTest, TimerRemovingItsOwnNodeIsSafe) {
    int calls = 0;
    node->schedule(
        [&](float) {
            ++calls;
            node->removeFromParent();
        },
        0.05f, "self-removal");
    // 20 frames are about 0.33 s, long enough for several more calls if the timer outlived its
    // node's removal.
    frames(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, TimerScheduledByATimerStartsWithTheNextFrame) {
    int inner = 0;
    // An interval of 0 is due at once, so the inner timer would run in the same frame if it were
    // not held back until the next.
    node->scheduleOnce([&](float) { node->scheduleOnce([&](float) { ++inner; }, 0, "inner"); }, 0, "outer");
    frames(1);
    EXPECT_EQ(inner, 0);
    frames(1);
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameWithTheFrameTime) {
    struct Ticker : Node {
        std::vector<float> seen;
        void update(float dt) override { seen.push_back(dt); }
    };
    auto* ticker = new Ticker;
    ticker->autorelease();
    scene->addChild(ticker);
    ticker->scheduleUpdate();
    frames(3, 0.02f);
    ticker->unscheduleUpdate();
    // These frames come after unscheduleUpdate and must add nothing to the recorded times.
    frames(2);
    EXPECT_EQ(ticker->seen, (std::vector<float>{0.02f, 0.02f, 0.02f}));
}

TEST_F(SchedulerTest, TimersWithoutATargetAlwaysRun) {
    int calls = 0;
    director().getScheduler()->schedule([&](float) { ++calls; }, nullptr, 0.5f, Scheduler::REPEAT_FOREVER, 0, "global");
    frames(60);
    EXPECT_EQ(calls, 2);
    // A timer is found by key and target together, so the null target has to be passed again here.
    director().getScheduler()->unschedule("global", nullptr);
    frames(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, RunOnceAfterFiresEachActionOnceOnItsFrameWhateverLeaves) {
    std::vector<std::string> ran;
    director().getScheduler()->runOnceAfter(0.2f, [&] { ran.push_back("first"); });
    director().getScheduler()->runOnceAfter(0.2f, [&] { ran.push_back("second"); });
    scene->removeChild(node);  // a node leaving takes no such timer with it
    // 0.2 s is 12 frames: nothing may run by the 11th, and both actions run on the 12th in the
    // order they were added.
    frames(11);
    EXPECT_TRUE(ran.empty());
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    frames(60);
    EXPECT_EQ(ran.size(), 2u);
}

}  // namespace

namespace {

TEST_F(SchedulerTest, DroppingATimerThatOwnsANodeWithTimersIsSafe) {
    int owned = 0;
    {
        RefPtr<Node> keeper = Node::create();
        // This node is never added to a scene, so its timer must not run, though it is registered
        // and has to go when the node is destroyed.
        keeper->schedule([&](float) { ++owned; }, 0.1f, "keeper's own");
        node->schedule([keeper](float) {}, 0.1f, "holds keeper");
        Node* other = Node::create();
        scene->addChild(other);
        other->schedule([keeper](float) {}, 0.1f, "holds keeper too");
        frames(1);  // the pool lets go; the two callbacks are the only owners
    }
    // Drops one callback and its copy of keeper; the copy held by other's callback still keeps the
    // node alive.
    node->unschedule("holds keeper");
    scene->removeAllChildren();  // the last owner goes with `other`'s timers
    frames(30);
    EXPECT_EQ(owned, 0) << "never running, and gone";
}

}  // namespace
