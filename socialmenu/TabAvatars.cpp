/*
 * Makes a tab's avatar sprites and later fills in the pictures that were missing. A placeholder
 * carries its path as its name, and showArrivedPictures tries that path again until a picture
 * decodes; the tag tells which sprites still wait.
 */
#include "socialmenu/TabAvatars.h"

#include "engine/drawing/Texture.h"
#include "engine/media/Image.h"
#include "engine/nodes/Sprite.h"
#include "social/AvatarFiles.h"
#include "social/RoundCorneredSprite.h"
#include "social/SyncHelper.h"

namespace {

// The picture at `path` cut to the mask; null while there is none. A stored file that does
// not decode is deleted, so the next list fetches it again; a shipped one is the game's own.
engine::Sprite* maskedPicture(const std::string& path) {
    // With position 0, rfind can match only at the start, so this asks whether the path lies
    // outside the avatar folder. Such files are loaded directly and never deleted.
    if (path.rfind(AvatarFiles::folder(), 0) != 0) {
        engine::Sprite* picture = engine::Sprite::create(path);
        return picture ? RoundCorneredSprite::getMaskedSprite(picture->getTexture()) : nullptr;
    }
    const auto bytes = AvatarFiles::read(path);
    if (!bytes) return nullptr;
    auto image = engine::Image::decode(*bytes);
    if (!image) {
        AvatarFiles::remove(path);
        return nullptr;
    }
    engine::Texture* texture = engine::Texture::create(std::move(*image));
    return texture ? RoundCorneredSprite::getMaskedSprite(texture) : nullptr;
}

}  // namespace

// The tag must differ from SHOWN (3), or a placeholder would pass for a finished avatar.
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

engine::Sprite* TabAvatars::createFor(const std::string& id) {
    engine::Sprite* avatar = create(AvatarFiles::pathFor(id));
    // The tag is the only sign that create found no picture.
    if (avatar->getTag() != SHOWN) sharedSyncHelper()->fetchAvatarOf(id);
    return avatar;
}

void TabAvatars::showArrivedPictures() {
    for (const auto& avatar : _avatars) {
        // Filled avatars changed their tag to SHOWN, so repeated calls skip them.
        if (avatar->getTag() != _placeholderTag) continue;
        engine::Sprite* masked = maskedPicture(avatar->getName());
        if (!masked) continue;
        avatar->setTexture(masked->getTexture());
        // The rectangle must change with the texture, as the old one belongs to the placeholder's
        // image.
        avatar->setTextureRect(masked->getTextureRect());
        avatar->setFlippedY(true);
        avatar->setTag(SHOWN);
        avatar->setVisible(true);
    }
}
