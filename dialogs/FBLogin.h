#pragma once

#include "dialogs/DialogFrame.h"
#include "engine/base/Create.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Event;
class Sprite;
class Touch;
}  // namespace engine

// The card shown before the social-network login: it says the game needs two permissions and
// offers the login and a way out. Made for each use (added with local z-order 2 and tag TAG),
// it removes itself when closed; a login starts once the card has shrunk away. The card is
// named "card", its areas "login" and "close".
class FBLogin : public engine::Layer {
public:
    static constexpr int TAG = 5;
    static constexpr const char* TEXT = "Pictoria requires two Facebook permissions.";

    enum class EventType { CLOSE = 0, LOGIN = 1 };
    // The values also by their short names (Owner::VALUE), as every caller spells them.
    static constexpr EventType CLOSE = EventType::CLOSE;
    static constexpr EventType LOGIN = EventType::LOGIN;

    static FBLogin* createDialog();
    bool initOptions();
    void addEvents();

    void show();
    // Shrinks and removes the dialog; with LOGIN, then hands the login to the host.
    void hide(EventType event);
    void onDialogTouchEvent(engine::Touch* touch, engine::Event* event);

protected:
    friend class engine::Creator;
    FBLogin() = default;

private:
    DialogFrame _frame;  // the dim layer, the card at its scale, the blocker and the close hotspot
    engine::Sprite* _loginArea = nullptr;
    EventType _event = CLOSE;
};
