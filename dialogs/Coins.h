#pragma once

#include <array>

#include "dialogs/DialogFrame.h"
#include "engine/base/Create.h"
#include "engine/nodes/Layer.h"

class GameHelper;
namespace engine {
class Scale9Sprite;
}

// The coin store: five coin packs to buy and two one-time rewards (a tweet, a share). A choice
// reaches the host 0.2 s after the tap, once the dialog has closed; the coins come later through
// the host's callbacks. Kept by its scene.
class Coins : public engine::Layer {
public:
    enum class EventType {
        BUY_SKU1 = 1,
        BUY_SKU2 = 2,
        BUY_SKU3 = 3,
        BUY_SKU4 = 4,
        BUY_SKU5 = 5,
        TWEET = 6,
        FB_SHARE = 7,
        CLOSE = 8,
    };
    // The values also by their short names (Owner::VALUE), as every caller spells them.
    static constexpr EventType BUY_SKU1 = EventType::BUY_SKU1;
    static constexpr EventType BUY_SKU2 = EventType::BUY_SKU2;
    static constexpr EventType BUY_SKU3 = EventType::BUY_SKU3;
    static constexpr EventType BUY_SKU4 = EventType::BUY_SKU4;
    static constexpr EventType BUY_SKU5 = EventType::BUY_SKU5;
    static constexpr EventType TWEET = EventType::TWEET;
    static constexpr EventType FB_SHARE = EventType::FB_SHARE;
    static constexpr EventType CLOSE = EventType::CLOSE;
    static constexpr int kPacks = 5;

    static Coins* createDialog();
    bool initOptions();
    void addEvents();

    // Greys the tweet and share buttons whose reward the profile has paid, then opens.
    void show();
    // Closes; 0.2 s later buttonEvent(event), whatever happens meanwhile.
    void hide(EventType event);
    // Packs 1 to 5 start that purchase, TWEET tweets, FB_SHARE shares; other values do nothing.
    static void buttonEvent(EventType event);
    void onDialogTouchEvent(engine::Touch* touch, engine::Event* event);

protected:
    friend class engine::Creator;
    Coins() = default;

private:
    engine::Scale9Sprite* addRewardButton(const char* name, const char* textKey, float y);

    DialogFrame _frame;
    GameHelper* _profile = nullptr;
    std::array<engine::Scale9Sprite*, kPacks> _packButtons{};
    engine::Scale9Sprite* _tweetButton = nullptr;
    engine::Scale9Sprite* _shareButton = nullptr;
};
