/*
 * Drives actions on nodes with frames of known length and checks where they stand after each step.
 * Three rules recur: time left over when an action ends goes to the next one in the sequence, a
 * finished action leaves its exact end value, and a finished action is no longer counted on its
 * node. The fixture supplies a running scene with one node in it, because actions wait while their
 * node is outside a running scene. With no length given, frames(n) steps n frames of 1/60 s.
 */
#include "engine/actions/Actions.h"

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/nodes/Node.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;

namespace {

class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTest, SequenceIsTimedToTheFrame) {
    // A placement: 0.3 s hop and scale, then 0.15 s hop, then a call; at 60 Hz the call
    // lands on frame 27 exactly.
    std::vector<int> calledAt;
    // Captured by reference and used as the loop counter, so the callback records the frame in
    // which it runs.
    int frame = 0;
    node->runAction(Sequence::create({
        Spawn::create({JumpTo::create(0.3f, Vec2(100, 200), 100, 1), ScaleTo::create(0.3f, 0.85f)}),
        JumpTo::create(0.15f, Vec2(100, 200), 40, 1),
        CallFunc::create([&] { calledAt.push_back(frame); }),
    }));
    for (frame = 1; frame <= 40; ++frame) {
        director().mainLoop(kFrame);
        // 0.3 s is 18 frames and 0.15 s is 9 more, which gives the 27 expected for the call.
        if (frame == 18) {
            // The second hop has just begun with the frame's left-over time.
            EXPECT_NEAR(node->getPositionX(), 100, 1e-3) << "the first hop ends on frame 18";
            EXPECT_NEAR(node->getPositionY(), 200, 1e-3);
            EXPECT_EQ(node->getScale(), 0.85f);
        }
    }
    EXPECT_EQ(calledAt, (std::vector<int>{27}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceCarriesTheRestOfAFrameIntoTheNextAction) {
    node->runAction(Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.1f, Vec2(0, 100))}));
    // One long frame of 0.15 s: the first move uses 0.1 s and the second gets the remaining 0.05
    // s, half its length, so y is 50.
    frames(1, 0.15f);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    frames(1, 0.05f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 100));
}

// The values are awkward in binary on purpose of the exact comparison: adding up steps would
// drift, so the last step has to set the end value itself.
TEST_F(ActionTest, FinishedActionsLeaveExactEndValues) {
    node->setPosition(0.1f, 0.7f);
    node->runAction(MoveTo::create(0.7f, Vec2(33.3f, -17.9f)));
    node->runAction(ScaleTo::create(0.7f, 0.33f, 1.7f));
    node->runAction(FadeTo::create(0.7f, 37));
    node->runAction(RotateBy::create(0.7f, 45));
    frames(7, 0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(33.3f, -17.9f));
    EXPECT_EQ(node->getScaleX(), 0.33f);
    EXPECT_EQ(node->getScaleY(), 1.7f);
    EXPECT_EQ(node->getOpacity(), 37);
    EXPECT_EQ(node->getRotation(), 45);
}

TEST_F(ActionTest, EasedActionsEndExactlyAndBounceStaysBelowTheEnd) {
    node->runAction(EaseBounceOut::create(MoveTo::create(1, Vec2(100, 0))));
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(EaseBackInOut::create(MoveTo::create(1, Vec2(100, 0))));
    float lowest = 0, highest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // A bounce touches the end and falls back but must not pass it, unlike the back easing of
        // the other node.
        EXPECT_LE(node->getPositionX(), 100.0f);
        lowest = std::min(lowest, other->getPositionX());
        highest = std::max(highest, other->getPositionX());
    }
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(other->getPosition(), Vec2(100, 0));
    EXPECT_LT(lowest, 0) << "backs up first";
    EXPECT_GT(highest, 100) << "overshoots before settling";
}

TEST_F(ActionTest, JumpHopsToTheHeightAndLands) {
    // Two hops in 1 s take 30 frames each, so the first peaks at frame 15 and lands at frame 30.
    node->runAction(JumpBy::create(1, Vec2(100, 0), 50, 2));
    float highest = 0;
    for (int i = 0; i < 15; ++i) {
        frames(1);
        highest = std::max(highest, node->getPositionY());
    }
    EXPECT_NEAR(highest, 50, 0.1) << "the top of the first hop, at a quarter";
    frames(15);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3) << "between the two hops";
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

TEST_F(ActionTest, RepeatAndRepeatForeverRestartTheInnerAction) {
    node->runAction(Repeat::create(MoveBy::create(0.1f, Vec2(1, 0)), 3));
    Node* spinner = Node::create();
    scene->addChild(spinner);
    spinner->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    // At 0.25 s two moves of 0.1 s are complete and the third is half done, giving 2.5. The
    // spinner turns 180 degrees a second, so it reaches 90 at 0.5 s and 225 at 1.25 s.
    frames(1, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 2.5f, 1e-4);
    frames(1, 0.25f);
    EXPECT_EQ(node->getPositionX(), 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(spinner->getRotation(), 90, 1e-3);
    frames(1, 0.75f);
    EXPECT_NEAR(spinner->getRotation(), 225, 1e-3) << "the left-over time starts the next turn";
    EXPECT_EQ(spinner->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, StoppingActionsStopsThemAtOnce) {
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    Action* tagged = node->runAction(MoveBy::create(1, Vec2(0, 100)));
    tagged->setTag(5);
    frames(30);
    EXPECT_EQ(node->getActionByTag(5), tagged);
    // Takes away the vertical move alone; the untagged horizontal one runs on until
    // stopAllActions().
    node->stopActionByTag(5);
    float y = node->getPositionY();
    frames(10);
    EXPECT_EQ(node->getPositionY(), y);
    node->stopAllActions();
    Vec2 at = node->getPosition();
    frames(40);
    EXPECT_EQ(node->getPosition(), at);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallFuncThatRemovesItsOwnNodeEndsTheSequence) {
    int after = 0;
    node->runAction(Sequence::create({
        DelayTime::create(0.1f),
        CallFunc::create([target = node] { target->removeFromParent(); }),
        CallFunc::create([&] { ++after; }),
        MoveBy::create(0.1f, Vec2(10, 0)),
    }));
    node = nullptr;  // freed by the removal, at the end of the frame that runs the call
    frames(20);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, RemoveSelfInsideASequenceFreesTheNodeSafely) {
    Node* child = Node::create();
    node->addChild(child);
    child->runAction(Sequence::create({MoveBy::create(0.05f, Vec2(1, 1)), RemoveSelf::create(), MoveBy::create(0.05f, Vec2(1, 1))}));
    // One long frame crosses the removal and the next action.
    frames(1, 0.2f);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    // Further frames would show up a scheduler that still held the removed node.
    frames(3);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitAndCloneRunsIndependently) {
    Node* outside = Node::create();
    // A new node without a parent belongs to the autorelease pool and would be freed at the end of
    // the first frame. The extra reference is given back once the scene holds the node.
    outside->retain();
    auto* move = MoveBy::create(0.1f, Vec2(10, 0));
    outside->runAction(move);
    // Each node needs its own copy, since an action keeps the state of one run on one target.
    node->runAction(move->clone());
    frames(6);
    EXPECT_EQ(outside->getPositionX(), 0) << "paused while not running";
    EXPECT_EQ(node->getPositionX(), 10);
    scene->addChild(outside);
    outside->release();
    frames(6);
    EXPECT_EQ(outside->getPositionX(), 10);
}

TEST_F(ActionTest, AnActionStartedByACallbackStartsNextFrame) {
    Node* other = Node::create();
    scene->addChild(other);
    // The delay ends in frame 1 and starts a move two frames long. That move must not use up any
    // of frame 1, so x is 0, then 5, then 10.
    node->runAction(Sequence::create({DelayTime::create(kFrame), CallFunc::create([other] {
                                          other->runAction(MoveBy::create(2 * kFrame, Vec2(10, 0)));
                                      })}));
    frames(1);
    EXPECT_EQ(other->getPositionX(), 0);
    frames(1);
    EXPECT_NEAR(other->getPositionX(), 5, 1e-3);
    frames(1);
    EXPECT_EQ(other->getPositionX(), 10);
}

}  // namespace

namespace {

TEST_F(ActionTest, RepeatedSequencesCallBackOnExactFrames) {
    std::vector<int> calls;
    int frame = 0;
    node->runAction(Repeat::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { calls.push_back(frame); })}), 3));
    Node* other = Node::create();
    scene->addChild(other);
    std::vector<int> forever;
    other->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { forever.push_back(frame); })})));
    for (frame = 1; frame <= 60; ++frame) frames(1);
    // Each round of 0.1 s takes 6 frames and each of 0.25 s takes 15. No round may lose a frame at
    // the restart, or the later calls would slip.
    EXPECT_EQ(calls, (std::vector<int>{6, 12, 18}));
    EXPECT_EQ(forever, (std::vector<int>{15, 30, 45, 60}));
}

TEST_F(ActionTest, SpawnEndsEachPartOnItsOwnTime) {
    node->runAction(Spawn::create({MoveTo::create(0.1f, Vec2(50, 0)), FadeTo::create(0.3f, 0)}));
    // The move is done after 6 frames while the fade needs 18, so the spawn has to live until its
    // longest part ends.
    frames(6);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    EXPECT_GT(node->getOpacity(), 0);
    frames(12);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
