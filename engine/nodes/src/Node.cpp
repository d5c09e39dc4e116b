/*
 * The scene tree: each node owns a reference to its children, keeps them sorted for drawing, and
 * passes enter, exit and cleanup calls down to them. Adding goes through insertChild and removal
 * through detachChild, which keep the parent link, the reference count and the running state in
 * step. Transforms and displayed colours are worked out from the parent chain on demand, not
 * cached. Actions, timers and listeners live in the director's managers, keyed by the node, so
 * they must be removed before it dies. Setters that alter the picture mark the shared redraw flag.
 */
#include "engine/nodes/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Scheduler.h"
#include "engine/events/Touch.h"
#include "engine/base/RedrawFlag.h"

namespace engine {

namespace {
// One counter serves all nodes, so a later number means a later arrival whichever parent is
// involved. The first value is 1.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

Director& director() { return *Director::getInstance(); }
}  // namespace

Node::Node() : _orderOfArrival(nextOrderOfArrival()) {}

Node::~Node() {
    for (Node* child : _children) {
        // Cleared before the release because a child held elsewhere outlives this node and would
        // otherwise keep a dangling parent pointer.
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    // Nothing may call back into a node that is gone.
    director().getActionManager()->removeAllActionsFromTarget(this);
    director().getScheduler()->unscheduleAllForTarget(this);
    director().getEventDispatcher()->removeEventListenersForTarget(this);
}

Node* Node::create() { return Creator::create<Node>(); }

bool Node::init() { return true; }

void Node::setPosition(const Vec2& position) {
    _position = position;
    RedrawFlag::mark();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    RedrawFlag::mark();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    RedrawFlag::mark();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    RedrawFlag::mark();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

void Node::setRotation(float degrees) {
    _rotation = degrees;
    RedrawFlag::mark();
}

void Node::setVisible(bool visible) {
    _visible = visible;
    RedrawFlag::mark();
}

void Node::setOpacity(uint8_t opacity) {
    _opacity = opacity;
    RedrawFlag::mark();
}

void Node::setColor(const Color3B& color) {
    _color = color;
    RedrawFlag::mark();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    RedrawFlag::mark();
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    RedrawFlag::mark();
}

// Recurses upwards and stops at the first parent that does not cascade. An opacity of 128 under a
// cascading parent displayed at 128 gives 128 * 128 / 255 = 64, rounded down.
uint8_t Node::getDisplayedOpacity() const {
    if (!_parent || !_parent->_cascadeOpacity) return _opacity;
    return static_cast<uint8_t>(_opacity * _parent->getDisplayedOpacity() / 255);
}

// The same walk as for opacity, done per channel, but governed by the separate colour cascade
// flag.
Color3B Node::getDisplayedColor() const {
    if (!_parent || !_parent->_cascadeColor) return _color;
    Color3B p = _parent->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(_color.r * p.r / 255), static_cast<uint8_t>(_color.g * p.g / 255),
                   static_cast<uint8_t>(_color.b * p.b / 255));
}

// A node with a parent must go through reorderChild so that the sibling list stays sorted. Without
// one, the value is just stored, and addChild(child) uses it later.
void Node::setLocalZOrder(int z) {
    if (_parent) _parent->reorderChild(this, z);
    else _localZOrder = z;
}

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

// A null child, a child that already has a parent, or the node itself is ignored silently. To move
// a child, detach it from its old parent first.
void Node::addChild(Node* child, int localZOrder) {
    if (!child || child->_parent || child == this) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child->_parent || child == this) return;
    // Set after the checks, so a refused child keeps its old tag, and before insertion, so the
    // child's onEnter already sees the new one.
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->_parent || child == this) return;
    child->_name = name;
    insertChild(child, localZOrder);
}

// Callers have already checked the child. The reference taken here is the one detachChild or the
// destructor gives back.
void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    _children.push_back(child);
    sortChildren();
    RedrawFlag::mark();
    // Runs last, when the child is linked and sorted, since its callbacks may use the tree. A
    // child joining a running parent gets both enter calls at once; otherwise they come when the
    // parent enters.
    if (_running && !child->_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Orders by z, then by arrival: (z 0, arrival 5), (z -1, arrival 7), (z 0, arrival 3) becomes
// arrivals 7, 3, 5. visit relies on negative z values coming first.
void Node::sortChildren() {
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    // A fresh arrival number puts the child after siblings of equal z, even when its z has not
    // changed.
    child->_orderOfArrival = nextOrderOfArrival();
    sortChildren();
    RedrawFlag::mark();
}

// Looks at direct children only. When tags repeat, the first in draw order wins; getChildByName
// works the same way.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

// Exit calls and cleanup run while the child is still linked, so its callbacks can reach the
// parent. Without cleanup, its actions and timers stay registered, which suits a child that will
// be added again. The index must be valid on entry.
void Node::detachChild(size_t index, bool cleanup) {
    Node* child = _children[index];
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // onExit may have changed the list; find the child again.
    auto it = std::find(_children.begin(), _children.end(), child);
    // A callback has already removed the child, and that removal gave back the reference; a second
    // release would be one too many.
    if (it == _children.end()) return;
    _children.erase(it);
    child->_parent = nullptr;
    // May destroy the child, so nothing touches it afterwards.
    child->release();
    RedrawFlag::mark();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) detachChild(static_cast<size_t>(it - _children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

// Taking the last child each time avoids shifting the rest, and rereading the size copes with
// callbacks that change the list.
void Node::removeAllChildren(bool cleanup) {
    while (!_children.empty()) detachChild(_children.size() - 1, cleanup);
}

// The parent may hold the last reference, so the node may be gone when this returns.
void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::onEnter() {
    // Set before the children are visited: a sibling added during a child's onEnter is then
    // entered by insertChild, and the check on _running below keeps any child from entering twice.
    _running = true;
    // A copy: a child's onEnter may add or remove siblings.
    std::vector<Node*> children = _children;
    // All are retained before the first callback, so a sibling removed by one of them remains a
    // valid object until its turn, when the parent check skips it.
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this && !child->_running) child->onEnter();
        child->release();
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
        child->release();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this) child->onExitTransitionDidStart();
        child->release();
    }
}

// Children leave first, while this node still counts as running; the callback comes last and sees
// it stopped.
void Node::onExit() {
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this && child->_running) child->onExit();
        child->release();
    }
    _running = false;
    // A copy: the callback may replace itself.
    if (_onExitCallback) {
        // Assigning to _onExitCallback during the call would otherwise destroy the function being
        // executed.
        std::function<void()> callback = _onExitCallback;
        callback();
    }
}

// Strips actions, timers and listeners from the whole subtree but leaves the nodes linked. Unlike
// the enter and exit walks, it does not check that a copied child is still attached.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    director().getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<Node*> children = _children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        child->cleanup();
        child->release();
    }
}

AffineTransform Node::getNodeToParentTransform() const {
    // Scale and rotate about the anchor, then place the anchor at the position.
    Vec2 anchor = getAnchorPointInPoints();
    // The steps apply in the order written. With size 100 by 50, anchor (0.5, 0.5), scale 2, no
    // rotation and position (200, 100), the corner (0, 0) goes to (-50, -25), then (-100, -50),
    // then (100, 50).
    return AffineTransform::translation(-anchor.x, -anchor.y)
        .then(AffineTransform::scaling(_scaleX, _scaleY))
        .then(AffineTransform::rotationClockwise(_rotation))
        .then(AffineTransform::translation(_position.x, _position.y));
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Appends each ancestor from the nearest outwards, so the cost grows with depth on every call.
    for (const Node* p = _parent; p; p = p->_parent) t = t.then(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// The result is measured from the anchor point instead of the bottom-left corner;
// convertToWorldSpaceAR adds the same offset back.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

// The box is in the parent's space and follows scale and rotation, but covers this node's own
// content size, not its children.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

// An invisible node hides its whole subtree. Children with negative z draw behind this node and
// the others in front, which works because the list is kept sorted.
void Node::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    if (!_visible) return;
    AffineTransform world = getNodeToParentTransform().then(parentWorld);
    // Drawing never adds, removes or reorders nodes, so the children are walked where they are.
    size_t i = 0;
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) _children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < _children.size(); ++i) _children[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

Action* Node::runAction(Action* action) {
    director().getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAllActions() { director().getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    // The target check keeps one node from stopping an action that runs on another.
    if (action && action->getTarget() == this) director().getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { director().getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return director().getActionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return director().getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    director().getScheduler()->schedule(std::move(callback), this, 0, 0, delay, key);
}

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    director().getScheduler()->schedule(std::move(callback), this, interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    director().getScheduler()->schedule(std::move(callback), this, interval, repeat, delay, key);
}

void Node::unschedule(const std::string& key) { director().getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
    return director().getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() { director().getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdate() { director().getScheduler()->scheduleUpdate(this); }

void Node::unscheduleUpdate() { director().getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

}  // namespace engine
