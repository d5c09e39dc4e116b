#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
