#pragma once

#include <string>

#include "engine/base/Create.h"
#include "engine/nodes/Layer.h"

namespace engine {
class ImageView;
class Node;
class Ref;
}  // namespace engine

// The two privacy actions of the slide menu: "My Data" asks the host for the data held on the
// player, "Change Consent" opens the ad-consent screen. Built from click widgets; made for
// each use, it removes itself when closed and acts only then, 0.15 s after the click. The
// buttons are named "my_data" and "change_consent", the panel "box".
class DataSettings : public engine::Layer {
public:
    static constexpr int TAG = 8;
    static constexpr int Z_ORDER = 999;

    // Builds the dialog and adds it to `parent` (z-order 999, tag 8), closed; null on failure.
    static DataSettings* createPopup(engine::Node* parent);
    bool init(engine::Node* parent);

    // Opens it unless it is open.
    void show();
    // Closes it unless it is closed; afterwards it leaves its parent and calls onHide().
    void hide();
    // Remembers the clicked widget's name and closes.
    void handleClick(engine::Ref* sender);
    // Acts on the name of the widget that closed the dialog.
    void onHide();

    bool isShowing() const { return _showing; }

protected:
    friend class engine::Creator;
    DataSettings() = default;

private:
    // Only init(parent) builds the dialog; the engine's own stays out of reach.
    using engine::Layer::init;

    engine::ImageView* addButton(const char* name, const char* caption, float y);

    std::string _clickedName;
    bool _showing = false;
    engine::ImageView* _background = nullptr;  // children of the dialog
    engine::ImageView* _box = nullptr;
};
