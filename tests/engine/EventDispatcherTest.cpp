/*
 * Sends touches, keys and custom events through the shared Director and checks which listeners
 * hear them and in what order. Boxes made by addBox write a line to one shared log for every touch
 * phase they receive, so comparing the whole log proves both the order of calls and the absence of
 * others. Tests of custom events and keys keep a local list or counter instead. Setup resets the
 * director and then runs a fresh scene, under which the test bodies hang their nodes.
 */
#include "engine/events/EventDispatcher.h"

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Node.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class EventDispatcherTest : public EngineTest {
protected:
    // The base reset has to come first: run after runScene, it would drop the scene that the tests
    // are about to fill.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }

    // A square node with a listener that claims touches inside it and logs every phase.
    Node* addBox(Node* parent, const std::string& name, Rect rect, int z, bool swallow = true) {
        // The rectangle is in the parent's coordinates. A box at (0, 0) sized 50 x 50 under a
        // parent at (100, 100) covers the world from (100, 100) to (150, 150).
        Node* box = Node::create();
        box->setName(name);
        box->setPosition(rect.origin);
        box->setContentSize(rect.size);
        parent->addChild(box, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name is captured by value because the handlers outlive this call. The node is taken
        // from the event, not captured, so that a clone of the listener tests the rectangle of the
        // node it is attached to.
        listener->onTouchBegan = [this, name](Touch* touch, Event* event) {
            Node* target = event->getCurrentTarget();
            // In the node's own space the content always starts at (0, 0), whatever the position
            // and scale of the node and its parents.
            Vec2 local = target->convertTouchToNodeSpace(touch);
            const Size& size = target->getContentSize();
            bool inside = Rect(0, 0, size.width, size.height).containsPoint(local);
            // Misses are logged too, which shows who was asked before the claimer. The returned
            // value is what claims the touch: a box that returns false gets no later phase of it.
            log.push_back(name + (inside ? " began" : " passed"));
            return inside;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, box);
        return box;
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, TopmostHitNodeClaimsAndSwallowsTheTouch) {
    // Drawn bottom to top: back (z -1), under (z 0), over (z 2), with a child of under at z 5
    // that is drawn above over's siblings of lower z but below over itself.
    addBox(scene, "back", Rect(0, 0, 640, 960), -1);
    Node* under = addBox(scene, "under", Rect(100, 100, 200, 200), 0);
    addBox(under, "under-child", Rect(0, 0, 50, 50), 5);
    addBox(scene, "over", Rect(150, 150, 100, 100), 2);

    // The point lies in over (150 to 250 on both axes), but also in under and back. Neither logs
    // even a pass, because over swallows the touch before they are asked.
    tap(200, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"over began", "over ended"}));
    log.clear();
    // Outside over, inside under-child, which spans 100 to 150 in the world. The child's z of 5
    // does not put it before over: z orders siblings, and under as a whole lies below over.
    tap(110, 110);
    EXPECT_EQ(log, (std::vector<std::string>{"over passed", "under-child began", "under-child ended"}));
    log.clear();
    // Inside under alone of the first three. A parent is asked after its child of positive z,
    // since the child is drawn on top of it.
    tap(290, 290);
    EXPECT_EQ(log, (std::vector<std::string>{"over passed", "under-child passed", "under began", "under ended"}));
    log.clear();
    tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"over passed", "under-child passed", "under passed", "back began",
                                             "back ended"}));
}

TEST_F(EventDispatcherTest, MovesAndEndsGoOnlyToTheClaimers) {
    // Neither of these two swallows, so both can claim the same touch. The third box does swallow,
    // but it misses the beginning and so stops nobody.
    addBox(scene, "below", Rect(0, 0, 100, 100), 0, false);
    addBox(scene, "above", Rect(0, 0, 100, 100), 1, false);
    addBox(scene, "elsewhere", Rect(300, 300, 10, 10), 2);
    director().dispatchTouch(Touch::Phase::Began, 3, {50, 50});
    // The move lands inside elsewhere and outside both claimers, yet it goes to the claimers: only
    // the Began phase decides who follows a touch.
    director().dispatchTouch(Touch::Phase::Moved, 3, {305, 305});
    director().dispatchTouch(Touch::Phase::Ended, 3, {305, 305});
    EXPECT_EQ(log, (std::vector<std::string>{"elsewhere passed", "above began", "below began", "above moved",
                                             "below moved", "above ended", "below ended"}));
    // Once ended, the touch must be forgotten, or its id would stay tied to the old claimers.
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, InvisibleSubtreesAndNodesOutsideTheSceneGetNoTouches) {
    // With z 10 this subtree would be asked before the shown box, so the missing log line can only
    // come from its being invisible.
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden, 10);
    addBox(hidden, "hidden", Rect(0, 0, 100, 100), 0);
    Node* loose = Node::create();
    // No parent holds this node, so the test keeps its own reference and gives it back at the end.
    loose->retain();
    addBox(loose, "loose", Rect(0, 0, 100, 100), 0);
    addBox(scene, "shown", Rect(0, 0, 100, 100), 0);
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"shown began", "shown ended"}));
    loose->release();
}

TEST_F(EventDispatcherTest, RemovedNodesListenersNeverFire) {
    Node* box = addBox(scene, "box", Rect(0, 0, 100, 100), 0);
    // The box claims the touch here and is then removed while the finger is still down. The end of
    // the touch must not reach it, and neither must a new tap after the node is freed.
    director().dispatchTouch(Touch::Phase::Began, 1, {50, 50});
    box->removeFromParent();
    director().dispatchTouch(Touch::Phase::Ended, 1, {50, 50});
    frames(1);  // frees the box
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"box began"}));
}

TEST_F(EventDispatcherTest, ListenerRemovedDuringDispatchHearsNothingMore) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::string> heard;
    // Declared before the first listener because its handler captures this pointer by reference;
    // it is filled in below, before anything is dispatched.
    EventListenerCustom* second = nullptr;
    auto* first = EventListenerCustom::create("PING", [&](EventCustom*) {
        heard.push_back("first");
        dispatcher().removeEventListener(second);
        // Added now, it hears the next event only.
        dispatcher().addCustomEventListener("PING", [&](EventCustom*) { heard.push_back("late"); });
    });
    dispatcher().addEventListenerWithFixedPriority(first, 1);
    second = dispatcher().addCustomEventListener("PING", [&](EventCustom*) { heard.push_back("second"); });
    dispatcher().dispatchCustomEvent("PING");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    // Without this the second dispatch would run the first handler again, removing a listener
    // already gone and adding another late one. The list is not cleared, so the last check sees
    // both dispatches together.
    dispatcher().removeEventListener(first);
    dispatcher().dispatchCustomEvent("PING");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventDispatcherTest, TouchListenerRemovingItselfAndItsNodeInItsHandlerIsSafe) {
    Node* box = addBox(scene, "box", Rect(0, 0, 100, 100), 1);
    addBox(scene, "below", Rect(0, 0, 100, 100), 0);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [box](Touch*, Event*) {
        box->removeFromParent();
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, box);
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"box began", "box ended"}));
}

TEST_F(EventDispatcherTest, CustomEventsCarryUserDataAndRunSynchronously) {
    int payload = 41;
    std::vector<std::string> heard;
    Node* node = Node::create();
    scene->addChild(node);
    auto* onNode = EventListenerCustom::create("COINS_CHANGED_NOTIFICATION", [&](EventCustom* event) {
        heard.push_back("node");
        // The node's handler raises the payload from 41 to 42 before the fixed listener prints it,
        // so the text "fixed 42" proves the order as well as the sharing of the data.
        ++*static_cast<int*>(event->getUserData());
    });
    dispatcher().addEventListenerWithSceneGraphPriority(onNode, node);
    dispatcher().addCustomEventListener("COINS_CHANGED_NOTIFICATION", [&](EventCustom* event) {
        heard.push_back("fixed " + std::to_string(*static_cast<int*>(event->getUserData())));
    });
    dispatcher().addCustomEventListener("OTHER", [&](EventCustom*) { heard.push_back("other"); });
    auto* early = EventListenerCustom::create("COINS_CHANGED_NOTIFICATION", [&](EventCustom*) { heard.push_back("early"); });
    // Added last but heard first: negative fixed priorities run before listeners tied to nodes,
    // and those run before the fixed listener added above.
    dispatcher().addEventListenerWithFixedPriority(early, -1);

    dispatcher().dispatchCustomEvent("COINS_CHANGED_NOTIFICATION", &payload);
    // The payload is a local passed by address. It can be checked at once, as the handlers have
    // finished when the dispatch returns.
    EXPECT_EQ(payload, 42);
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "node", "fixed 42"}));

    heard.clear();
    // Removal by name takes the listener tied to the node as well as the fixed ones.
    dispatcher().removeCustomEventListeners("COINS_CHANGED_NOTIFICATION");
    dispatcher().dispatchCustomEvent("COINS_CHANGED_NOTIFICATION", &payload);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, KeyboardListenersHearTheBackKeyTopmostFirst) {
    std::vector<std::string> heard;
    Node* layer = Node::create();
    scene->addChild(layer);
    Node* menu = Node::create();
    layer->addChild(menu, 1);
    for (auto [node, name] : {std::pair<Node*, std::string>{layer, "layer"}, {menu, "menu"}}) {
        auto* keys = EventListenerKeyboard::create();
        // The name is copied into the handler, since the loop's own copy is gone by the time a key
        // is sent.
        keys->onKeyReleased = [&heard, name = name](EventKeyboard::KeyCode key, Event*) {
            if (key == EventKeyboard::KeyCode::Back) heard.push_back(name);
        };
        dispatcher().addEventListenerWithSceneGraphPriority(keys, node);
    }
    director().dispatchKey(EventKeyboard::KeyCode::Back, true);
    EXPECT_TRUE(heard.empty()) << "only releases are listened to";
    director().dispatchKey(EventKeyboard::KeyCode::Back, false);
    // The menu is a child with z 1 and so lies above the layer. Hearing the key does not consume
    // it: the layer gets the same release afterwards.
    EXPECT_EQ(heard, (std::vector<std::string>{"menu", "layer"}));
}

TEST_F(EventDispatcherTest, ClonedListenerServesAnotherNode) {
    Node* a = addBox(scene, "a", Rect(0, 0, 100, 100), 0);
    Node* b = Node::create();
    b->setPosition(200, 0);
    b->setContentSize(Size(100, 100));
    scene->addChild(b);
    auto listeners = dispatcher().getListenersForTarget(a);
    ASSERT_EQ(listeners.size(), 1u);
    // The clone brings the handlers and the swallowing along, but not the node, which is given
    // anew here.
    dispatcher().addEventListenerWithSceneGraphPriority(listeners[0]->clone(), b);
    // The point is inside b (200 to 300) and outside a (0 to 100). Had the clone not swallowed the
    // touch, a's own listener would have added "a passed".
    tap(250, 50);
    // The clone logs under a's name but tests b's rectangle, and b is drawn above a.
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "a ended"}));
}

}  // namespace

namespace {

TEST_F(EventDispatcherTest, NodeShrunkToScaleZeroIsNeverHit) {
    Node* box = addBox(scene, "box", Rect(0, 0, 100, 100), 0);
    box->setScale(0);
    tap(0, 0);
    // The box is still asked, so each tap logs a pass. This point would count as a hit if the
    // conversion fell back to leaving points unchanged, because (50, 50) is inside the unscaled
    // content.
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"box passed", "box passed"}));
}

}  // namespace

namespace {

TEST_F(EventDispatcherTest, CoveredSceneHearsNoCustomEventsAndTheNotificationNodeIsTouchedFirst) {
    int heard = 0;
    Node* node = Node::create();
    scene->addChild(node);
    auto* listener = EventListenerCustom::create("SCORE_LOADED_NOTIFICATION", [&](EventCustom*) { ++heard; });
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    director().pushScene(Scene::create());
    // A frame runs after each push and pop, so that the change of scene is complete before the
    // event goes out.
    frames(1);
    dispatcher().dispatchCustomEvent("SCORE_LOADED_NOTIFICATION");
    EXPECT_EQ(heard, 0);
    director().popScene();
    frames(1);
    dispatcher().dispatchCustomEvent("SCORE_LOADED_NOTIFICATION");
    // The listener stayed registered while its scene was covered: it hears again after the pop
    // without being added anew.
    EXPECT_EQ(heard, 1);

    Node* notification = Node::create();
    director().setNotificationNode(notification);
    // Even z 100 does not help this box, because the notification node is not part of the scene
    // and comes before all of it. The toast swallows the touch, so the box is not asked.
    addBox(scene, "scene box", Rect(0, 0, 100, 100), 100);
    addBox(notification, "toast", Rect(0, 0, 100, 100), 0);
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"toast began", "toast ended"}));
}

}  // namespace
