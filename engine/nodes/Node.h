#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class Renderer;
class Touch;

// The base of everything in the scene graph. A node has a transform relative to its parent,
// a tint and opacity that pass down to its children, and children it retains. While it is
// part of the running scene ("running") its actions and timers advance and its listeners hear
// events; outside it they are paused, and they go away with the node.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A new empty node, marked for automatic release.
    static Node* create();
    // Second construction step of every create(); false means the node is unusable.
    virtual bool init();

    // Position of the anchor point in the parent's space; default (0, 0).
    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(x, _position.y); }
    void setPositionY(float y) { setPosition(_position.x, y); }

    // Anchor as a fraction of the content size (0,0 bottom-left .. 1,1 top-right); it is the
    // point placed at the position and the pivot of scale and rotation. Default (0, 0).
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;

    // Size of the node's own rectangle in its own space, before scaling; default (0, 0).
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    // Scale factors; default 1. getScale() is the x scale.
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Rotation in degrees, clockwise; default 0.
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    // An invisible node draws nothing, nor does its subtree, and its subtree gets no touches.
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // Own opacity 0..255 (default 255). What is drawn is the displayed opacity: the own
    // opacity times the parent's displayed opacity / 255 when the parent cascades.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const;
    // Own tint (default white); the displayed colour multiplies in the parent's like opacity.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _color; }
    Color3B getDisplayedColor() const;
    // Whether this node's displayed opacity / colour pass to its children; default true.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // Draw order among siblings: lower first; equal z keeps insertion order. Default 0.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }

    // Children. Adding retains the child (and enters it when this node is running); a child
    // that already has a parent is not added.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // Direct children in draw order.
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    // First direct child with the tag / name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    Node* getParent() const { return _parent; }

    // Removal exits the child and releases it; with cleanup its actions, timers and listeners
    // (and those of its subtree) are dropped for good.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Moves a child to another z, behind its new z-siblings.
    void reorderChild(Node* child, int localZOrder);

    // Entering and leaving the running scene. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return _running; }
    // Runs at the end of every onExit: when the node leaves the running scene, by its own
    // removal or its scene's. One callback a node (a new one replaces it); none by default.
    void setOnExitCallback(std::function<void()> callback) { _onExitCallback = std::move(callback); }
    // Stops actions, timers and listeners of this node and its subtree.
    virtual void cleanup();

    // Transforms. Node-to-parent maps this node's space (origin at its content's bottom-left)
    // into its parent's; world is the space of the scene's parent (the screen, design units).
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with the node point measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle mapped into the parent's space (axis-aligned hull).
    Rect getBoundingBox() const;

    // Drawing. visit() draws the subtree when visible: children with z < 0, this node, then
    // the others. draw() draws this node alone; `world` maps its space to the screen.
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& world);

    // Actions: the node retains the action and runs it from the next frame on; returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Timers, on virtual time, paused while the node is not running and gone with it.
    // A timer's key names it on this node: scheduling the same key again replaces it.
    using TimerCallback = std::function<void(float)>;
    // Once, `delay` seconds from now.
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    // Every `interval` seconds (every frame for 0), forever.
    void schedule(TimerCallback callback, float interval, const std::string& key);
    // `repeat` + 1 calls, the first after `delay`, then every `interval`.
    void schedule(TimerCallback callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

protected:
    friend class Creator;
    Node();
    ~Node() override;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    void sortChildren();

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    bool _visible = true;
    uint8_t _opacity = 255;
    Color3B _color;
    bool _cascadeOpacity = true;
    bool _cascadeColor = true;
    int _tag = INVALID_TAG;
    std::string _name;
    int _localZOrder = 0;
    uint64_t _orderOfArrival = 0;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    bool _running = false;
    std::function<void()> _onExitCallback;
};

}  // namespace engine
