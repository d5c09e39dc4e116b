/*
 * Calls hitTest directly with world points, without a running scene or any touch, to settle when a
 * node counts as hit. The answer depends on the node's transformed rectangle and on the visibility
 * of the node and its parent.
 */
#include "engine/nodes/HitTest.h"

#include "EngineTestSupport.h"
#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

using HitTestTest = EngineTest;

// A 100 x 50 node at (200, 300) with its anchor at the lower left, under a plain parent.
struct Box {
    // This reference keeps the parent alive, and the parent keeps the node, so the plain pointer
    // below is good for as long as the Box.
    RefPtr<Node> parent{Node::create()};
    Node* node = Node::create();

    Box() {
        node->setContentSize(Size(100, 50));
        node->setPosition(200, 300);
        parent->addChild(node);
    }
};

TEST_F(HitTestTest, TheEdgesOfTheRectangleAreInsideAndJustBeyondThemIsNot) {
    Box box;
    const struct {
        Vec2 world;
        bool hit;
    } cases[] = {
        {Vec2(250, 325), true},  {Vec2(200, 300), true},  {Vec2(300, 350), true},  {Vec2(300, 300), true},
        {Vec2(199.9f, 320), false}, {Vec2(300.1f, 320), false}, {Vec2(250, 299.9f), false}, {Vec2(250, 350.1f), false},
    };
    // The node covers x 200 to 300 and y 300 to 350, and both ends count.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << ", " << c.world.y);
        EXPECT_EQ(hitTest(box.node, c.world), c.hit);
    }
}

TEST_F(HitTestTest, ANodeAtScaleZeroOrHiddenOrUnderAHiddenParentIsNeverHit) {
    Box shrunk;
    shrunk.node->setScale(0);
    // Its inverse would be taken as the identity: the world point (0, 0) must not count.
    EXPECT_FALSE(hitTest(shrunk.node, Vec2(0, 0)));
    EXPECT_FALSE(hitTest(shrunk.node, Vec2(200, 300)));

    Box hidden;
    hidden.node->setVisible(false);
    EXPECT_FALSE(hitTest(hidden.node, Vec2(250, 325)));

    Box underHidden;
    underHidden.parent->setVisible(false);
    EXPECT_FALSE(hitTest(underHidden.node, Vec2(250, 325)));

    EXPECT_FALSE(hitTest(static_cast<const Node*>(nullptr), Vec2(0, 0)));
}

TEST_F(HitTestTest, AScaledNodeIsHitWhereItIsDrawn) {
    Box box;
    box.node->setScale(2);
    // Scaling about the lower left corner doubles the node to x 200 to 400 and y 300 to 400, so
    // 390 is inside and 410 is not.
    EXPECT_TRUE(hitTest(box.node, Vec2(390, 390)));
    EXPECT_FALSE(hitTest(box.node, Vec2(410, 390)));
}

}  // namespace
