#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {
class Sprite;
}  // namespace engine

// The avatars one tab of the social overlay shows: a person's saved picture cut to the round
// mask, or, while the picture has not arrived, a hidden placeholder named after its path that
// fills in once it has. Each tab keeps its own, tagged apart.
class TabAvatars {
public:
    // The tag of an avatar showing its picture; a placeholder carries the tab's own tag.
    static constexpr int SHOWN = 3;

    explicit TabAvatars(int placeholderTag);
    ~TabAvatars();

    // The picture at `path` as a masked, flipped sprite tagged SHOWN, or a hidden placeholder
    // ("img/mask.png") with the tab's tag; either way named `path` and kept until `clear`.
    engine::Sprite* create(const std::string& path);
    // The same for the stored avatar of the person `id`, fetched when a placeholder shows.
    engine::Sprite* createFor(const std::string& id);
    // Puts each picture that has arrived since on its placeholder, which keeps its place and scale.
    void showArrivedPictures();
    // The tab's nodes are gone (the content layer was cleared).
    void clear();

private:
    int _placeholderTag;
    std::vector<engine::RefPtr<engine::Sprite>> _avatars;
};
