#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"

namespace engine {

class EventListenerTouchOneByOne;

// A picture widget that can be clicked. With touch enabled (default off) a touch that begins
// on the picture is swallowed, and the click callback runs when it ends on the picture too.
// Default anchor (0.5, 0.5); the content size is the picture's.
class ImageView : public Node {
public:
    enum class TextureType { Local, Plist };  // a picture file, or a sprite-sheet frame

    // Nothing when the picture cannot be found.
    static ImageView* create(const std::string& image, TextureType type = TextureType::Local);

    void loadTexture(const std::string& image, TextureType type = TextureType::Local);
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void addClickEventListener(std::function<void(Ref*)> callback) { _onClick = std::move(callback); }

    const std::string& getImageName() const { return _image; }
    TextureType getTextureType() const { return _type; }
    Sprite* getRenderer() const { return _picture.get(); }

protected:
    friend class Creator;
    ImageView() = default;

private:
    RefPtr<Sprite> _picture;
    std::string _image;
    TextureType _type = TextureType::Local;
    bool _touchEnabled = false;
    EventListenerTouchOneByOne* _listener = nullptr;  // owned by the dispatcher
    std::function<void(Ref*)> _onClick;
};

}  // namespace engine
