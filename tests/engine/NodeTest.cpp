/*
 * Checks the node tree: transforms, child order, enter and exit calls, cascading colour, drawing
 * and timers. Transform and ordering tests work on loose nodes, while tests of drawing and timers
 * need a running scene and step it with frames. Drawing is observed through a RecordingRenderer
 * lent to the director, which has to be taken back before the test returns.
 */
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/nodes/LayerColor.h"
#include "engine/base/RefPtr.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;

namespace {

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// Records enter/exit calls of a node by name.
class TracingNode : public Node {
public:
    // The node keeps only a pointer to the log, so the log must outlive the node's last enter or
    // exit call.
    static TracingNode* create(const std::string& name, std::vector<std::string>* log) {
        auto* node = new TracingNode;
        node->setName(name);
        node->_log = log;
        node->autorelease();
        return node;
    }
    // The base call comes first here and last in onExit. Since the base passes the call on to the
    // children, children log before their parent on entering and after it on leaving.
    void onEnter() override {
        Node::onEnter();
        _log->push_back("enter " + getName());
    }
    void onExit() override {
        _log->push_back("exit " + getName());
        Node::onExit();
    }

private:
    std::vector<std::string>* _log = nullptr;
};

using NodeTest = EngineTest;

TEST_F(NodeTest, TransformPlacesAnchorAtPositionAndScalesAboutIt) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    parent->addChild(child);

    // The child's centre sits on its position, which the parent doubles and shifts.
    expectNear(child->convertToWorldSpace(Vec2(20, 10)), Vec2(120, 70));
    // The lower left corner sits at (10 - 20, 10 - 10) = (-10, 0) in the parent, which maps it to
    // (100 - 20, 50 + 0).
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(80, 50));
    expectNear(child->convertToNodeSpace(Vec2(120, 70)), Vec2(20, 10));
    // The AR conversions measure from the anchor point instead of the lower left corner, so the
    // child's position itself becomes (0, 0).
    expectNear(child->convertToNodeSpaceAR(Vec2(120, 70)), Vec2(0, 0));
    expectNear(child->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(120, 70));
    // The bounding box is in the parent's coordinates, so the parent's scale of 2 does not show in
    // it.
    EXPECT_EQ(child->getBoundingBox(), Rect(-10, 0, 40, 20));
}

TEST_F(NodeTest, RotationIsClockwiseAboutTheAnchor) {
    Node* node = Node::create();
    node->setContentSize(Size(10, 10));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(50, 50);
    node->setRotation(90);
    // The right-middle point of the content turns to the bottom-middle.
    expectNear(node->convertToWorldSpace(Vec2(10, 5)), Vec2(50, 45));
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 45, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 55, 1e-3);
}

TEST_F(NodeTest, ConversionsInvertEachOtherUnderAFullTransform) {
    Node* outer = Node::create();
    outer->setPosition(13, -7);
    outer->setRotation(30);
    outer->setScale(1.5f, 0.5f);
    Node* inner = Node::create();
    inner->setContentSize(Size(30, 60));
    inner->setAnchorPoint(Vec2(0.25f, 0.75f));
    inner->setPosition(-4, 9);
    inner->setRotation(-75);
    inner->setScale(3);
    outer->addChild(inner);
    // Uneven scale, rotation and off-centre anchors are combined on two levels, so a wrong order
    // in either direction would fail to lead back to the starting point.
    for (Vec2 p : {Vec2(0, 0), Vec2(100, -20), Vec2(-33, 44)}) expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(p)), p);
}

TEST_F(NodeTest, ChildrenSortByZThenInsertionAndAreFoundByTagAndName) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1, 7);
    parent->addChild(b, -1, "back");
    parent->addChild(c, 1, "second");
    parent->addChild(d);
    // b has z -1, d the default 0, and a and c share z 1 in the order they were added.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, a, c}));
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("second"), c);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(parent->getChildByName("none"), nullptr);

    // Reordering to an equal z puts the child behind its new siblings.
    a->setLocalZOrder(1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, c, a}));
    parent->removeChildByTag(7);
    parent->removeChildByName("back");
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, c}));
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(NodeTest, ANodeWithAParentIsNotAddedTwice) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The second call is ignored rather than moving the child: it has to be removed from its first
    // parent before it can be added elsewhere.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    TracingNode* parent = TracingNode::create("parent", &log);
    parent->addChild(TracingNode::create("child", &log));
    scene->addChild(parent);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(parent->isRunning());

    director().runWithScene(scene);
    // Overrides log after the base has entered the children, and before it exits them.
    EXPECT_EQ(log, (std::vector<std::string>{"enter child", "enter parent"}));
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());

    TracingNode* late = TracingNode::create("late", &log);
    // Adding to a parent that already runs enters the child at once, without waiting for a frame.
    parent->addChild(late);
    EXPECT_TRUE(late->isRunning());
    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit parent", "exit child", "exit late"}));
    EXPECT_FALSE(late->isRunning());
}

TEST_F(NodeTest, OpacityAndColourCascadeToChildren) {
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 128, 0));
    Node* child = Node::create();
    child->setOpacity(128);
    child->setColor(Color3B(128, 255, 255));
    parent->addChild(child);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64. Colour does the same
    // per channel, so red is 255 * 128 / 255 = 128 and blue is 0.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    EXPECT_EQ(child->getOpacity(), 128);

    // The switch is on the parent and acts on children already attached, which go back to showing
    // their own values.
    parent->setCascadeOpacityEnabled(false);
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
}

TEST_F(NodeTest, ColourLayersDoNotDimWhatLiesOnThem) {
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 160));
    LayerColor* panel = LayerColor::create(Color4B(182, 235, 255, 255), 350, 100);
    // With cascading, the panel would take on the layer's opacity of 160 and its black colour.
    dim->addChild(panel);
    EXPECT_EQ(panel->getDisplayedOpacity(), 255);
    EXPECT_EQ(panel->getDisplayedColor(), Color3B(182, 235, 255));
}

TEST_F(NodeTest, VisitDrawsNegativeZChildrenThenTheNodeThenTheRest) {
    enginetest::RecordingRenderer renderer;
    director().setRenderer(&renderer);
    Scene* scene = runScene();
    // The red value serves as the label of each layer and gives its expected place in the drawing
    // order.
    LayerColor* middle = LayerColor::create(Color4B(2, 0, 0, 255), 10, 10);
    scene->addChild(middle);
    middle->addChild(LayerColor::create(Color4B(3, 0, 0, 255), 10, 10), 1);
    middle->addChild(LayerColor::create(Color4B(1, 0, 0, 255), 10, 10), -1);
    middle->addChild(LayerColor::create(Color4B(4, 0, 0, 255), 10, 10), 1);
    LayerColor* hidden = LayerColor::create(Color4B(9, 0, 0, 255), 10, 10);
    hidden->setVisible(false);
    hidden->addChild(LayerColor::create(Color4B(9, 0, 0, 255), 10, 10));
    middle->addChild(hidden);
    // Visible but fully transparent, this layer is expected to produce no draw at all.
    LayerColor* clear = LayerColor::create(Color4B(8, 0, 0, 0), 10, 10);
    middle->addChild(clear);

    frames(1);
    std::vector<int> order;
    for (const auto& draw : renderer.draws) order.push_back(draw.color.r);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    // The renderer is a local of this test, while the director lives on and is reset afterwards,
    // so it must not keep the pointer.
    director().setRenderer(nullptr);
}

TEST_F(NodeTest, DrawGetsTheWorldTransformAndDisplayedColour) {
    enginetest::RecordingRenderer renderer;
    director().setRenderer(&renderer);
    Scene* scene = runScene();
    Node* holder = Node::create();
    holder->setPosition(100, 200);
    holder->setScale(2);
    holder->setOpacity(128);
    scene->addChild(holder);
    LayerColor* square = LayerColor::create(Color4B(10, 20, 30, 255), 10, 10);
    square->setPosition(5, 5);
    holder->addChild(square);
    frames(1);
    ASSERT_EQ(renderer.draws.size(), 1u);
    // The square's corner lands at 100 + 2 * 5 = 110 and 200 + 2 * 5 = 210, and its side of 10
    // doubles to 20.
    EXPECT_EQ(renderer.draws[0].bounds, Rect(110, 210, 20, 20));
    EXPECT_EQ(renderer.draws[0].color, Color4B(10, 20, 30, 128));
    director().setRenderer(nullptr);
}

TEST_F(NodeTest, TimersRunOnlyWhileTheNodeRuns) {
    Scene* scene = runScene();
    // Held by a reference because frames run before the node has a parent to keep it alive.
    RefPtr<Node> node = Node::create();
    int calls = 0;
    node->scheduleOnce([&](float) { ++calls; }, 0.1f, "once");
    frames(10);
    EXPECT_EQ(calls, 0) << "not in the scene yet";
    scene->addChild(node.get());
    // Time spent outside the scene does not count towards the delay: the ten frames above exceed
    // 0.1 s, yet five more, about 0.083 s, are still too few.
    frames(5);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1) << "the sixth frame reaches 0.1 s";
    frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, RemovedNodeLosesItsTimersAndActions) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    // An interval of 0 means one call per frame.
    node->schedule([&](float) { ++calls; }, 0, "tick");
    frames(2);
    EXPECT_EQ(calls, 2);
    // The extra reference carries the node over the gap between its two stays in the scene. Adding
    // it back must not revive the timer that its removal dropped.
    node->retain();
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("tick"));
    scene->addChild(node);
    node->release();
    frames(2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
