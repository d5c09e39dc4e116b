#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/nodes/Node.h"

namespace engine {

class Event;
class Touch;

// A plain node the size of the visible area, anchored bottom-left; what a scene's content
// and the dialogs derive from. The handler functions below do nothing until overridden; a
// subclass binds them to listeners it registers (e.g. a keyboard listener calling
// onKeyReleased).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(EventKeyboard::KeyCode key, Event* event);
    virtual void onKeyReleased(EventKeyboard::KeyCode key, Event* event);
};

}  // namespace engine
