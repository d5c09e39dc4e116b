#pragma once

#include <functional>
#include <vector>

#include "dialogs/DialogFrame.h"
#include "engine/base/Create.h"
#include "engine/nodes/Layer.h"
#include "engine/base/Vec2.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// Asks how to pay for the hint chosen in the hints menu: with a video ad (when one is on offer)
// or with coins. A coin choice goes to the owner's callback at once; a video choice goes to the
// host, whose reward callback grants the hint later. Kept by its scene and re-targeted on each
// show.
class HintChoose : public engine::Layer {
public:
    // What is being confirmed.
    enum class Type { TYPE_EXPOSE = 0, TYPE_REMOVE = 1, TYPE_SOLVE = 2 };
    // The values also by their short names (Owner::VALUE), as every caller spells them.
    static constexpr Type TYPE_EXPOSE = Type::TYPE_EXPOSE;
    static constexpr Type TYPE_REMOVE = Type::TYPE_REMOVE;
    static constexpr Type TYPE_SOLVE = Type::TYPE_SOLVE;
    enum class EventType { CHOOSE_CLOSE = 0, CHOOSE_VIDEO = 1, CHOOSE_COINS = 2 };
    // The values also by their short names (Owner::VALUE), as every caller spells them.
    static constexpr EventType CHOOSE_CLOSE = EventType::CHOOSE_CLOSE;
    static constexpr EventType CHOOSE_VIDEO = EventType::CHOOSE_VIDEO;
    static constexpr EventType CHOOSE_COINS = EventType::CHOOSE_COINS;

    static HintChoose* createDialog();
    bool initOptions();
    void addEvents();

    // Sets the title and price for the type, lays out one or two columns and opens.
    void show(Type type, bool videoAvailable);
    // Two columns (video left, coins right) when true; the coins column alone, centred, when false.
    void arrangeItems(bool videoAvailable);
    // Closes; CHOOSE_COINS calls the callback with the type, CHOOSE_VIDEO asks the host for the
    // type's video, CHOOSE_CLOSE does nothing more.
    void hide(EventType event);
    // Whether the dialog is open; the node itself stays visible while closed, so this is not
    // Node::isVisible.
    bool isOpen() const { return _shown; }
    void onDialogTouchEvent(engine::Touch* touch, engine::Event* event);

    // Coins shown and the video placement of a type; TYPE_SOLVE the dearest.
    static int priceOf(Type type);
    static const char* placementOf(Type type);
    static const char* titleOf(Type type);

    // The owner's handler of a coin choice, assigned directly; empty at construction.
    std::function<void(Type)> callback;

protected:
    friend class engine::Creator;
    HintChoose() = default;

private:
    // One column's four nodes at x: caption, icon, button, button caption.
    std::vector<engine::Node*> addColumn(float x, const std::string& caption, const char* icon,
                                         const char* buttonCaption);

    DialogFrame _frame;
    bool _shown = false;
    Type _type = TYPE_EXPOSE;
    engine::Vec2 _columnMargin{30, 52};
    engine::Label* _titleLabel = nullptr;
    engine::Label* _subtitleLabel = nullptr;
    engine::Scale9Sprite* _videoFrame = nullptr;
    engine::Scale9Sprite* _coinsFrame = nullptr;
    std::vector<engine::Node*> _videoItems;
    std::vector<engine::Node*> _coinsItems;
    engine::Node* _videoButton = nullptr;
    engine::Node* _videoIcon = nullptr;
    engine::Node* _coinsButton = nullptr;
    engine::Node* _coinIcon = nullptr;
};
