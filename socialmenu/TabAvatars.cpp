#include "socialmenu/TabAvatars.h"

#include "engine/storage/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "social/RoundCorneredSprite.h"

namespace {

// The saved picture at `path` cut to the mask; null while there is none.
engine::Sprite* maskedPicture(const std::string& path) {
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return nullptr;
    engine::Sprite* picture = engine::Sprite::create(path);
    return picture ? RoundCorneredSprite::getMaskedSprite(picture->getTexture()) : nullptr;
}

}  // namespace

TabAvatars::TabAvatars(int placeholderTag) : _placeholderTag(placeholderTag) {}

TabAvatars::~TabAvatars() = default;

void TabAvatars::clear() { _avatars.clear(); }

engine::Sprite* TabAvatars::create(const std::string& path) {
    engine::Sprite* avatar = maskedPicture(path);
    if (avatar) {
        avatar->setFlippedY(true);
        avatar->setTag(SHOWN);
    } else {
        avatar = engine::Sprite::create("img/mask.png");
        if (!avatar) avatar = engine::Sprite::create();
        avatar->setVisible(false);
        avatar->setTag(_placeholderTag);
    }
    avatar->setName(path);
    _avatars.emplace_back(avatar);
    return avatar;
}

void TabAvatars::showArrivedPictures() {
    for (const auto& avatar : _avatars) {
        if (avatar->getTag() != _placeholderTag) continue;
        engine::Sprite* masked = maskedPicture(avatar->getName());
        if (!masked) continue;
        avatar->setTexture(masked->getTexture());
        avatar->setTextureRect(masked->getTextureRect());
        avatar->setFlippedY(true);
        avatar->setTag(SHOWN);
        avatar->setVisible(true);
    }
}
