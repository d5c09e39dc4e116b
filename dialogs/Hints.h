#pragma once

#include <functional>

#include "dialogs/DialogFrame.h"
#include "engine/base/Create.h"
#include "engine/nodes/Layer.h"

class GameHelper;
namespace engine {
class Scale9Sprite;
}

// The hints menu of the puzzle scene: expose, remove and solve with their prices, and the way
// into the coin store. It spends nothing itself; the owner hears the choice 0.2 s after the tap,
// once the dialog has shrunk. Kept by its scene for the scene's lifetime.
class Hints : public engine::Layer {
public:
    enum class EventType { HINT_EXPOSE = 0, HINT_REMOVE = 1, HINT_SOLVE = 2, HINT_GET_COINS = 3, HINT_CLOSE = 4 };
    // The values also by their short names (Owner::VALUE), as every caller spells them.
    static constexpr EventType HINT_EXPOSE = EventType::HINT_EXPOSE;
    static constexpr EventType HINT_REMOVE = EventType::HINT_REMOVE;
    static constexpr EventType HINT_SOLVE = EventType::HINT_SOLVE;
    static constexpr EventType HINT_GET_COINS = EventType::HINT_GET_COINS;
    static constexpr EventType HINT_CLOSE = EventType::HINT_CLOSE;
    using Callback = std::function<void(EventType)>;

    // Tags of the price label and the coin icon inside each hint button.
    static constexpr int kPriceTag = 178;
    static constexpr int kCoinTag = 177;

    static Hints* createDialog();
    bool initOptions();
    void addEvents();

    // Greys the remove button when the wrong emojis of this puzzle are already gone, then opens.
    void show();
    // Closes; the callback hears the event 0.2 s later.
    void hide(EventType event);
    // Replaces the callback; without one a choice is dropped.
    void registerCallback(Callback callback);
    void onDialogTouchEvent(engine::Touch* touch, engine::Event* event);

protected:
    friend class engine::Creator;
    Hints() = default;

private:
    // The remove hint was used on the puzzle on screen.
    bool isRemoveUsed() const;
    engine::Scale9Sprite* addHintButton(const char* name, const char* textKey, const char* price, float y);

    DialogFrame _frame;
    GameHelper* _profile = nullptr;
    engine::Scale9Sprite* _exposeButton = nullptr;
    engine::Scale9Sprite* _removeButton = nullptr;
    engine::Scale9Sprite* _solveButton = nullptr;
    engine::Scale9Sprite* _getCoinsButton = nullptr;
    Callback _callback;
};
