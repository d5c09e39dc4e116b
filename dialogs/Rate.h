#pragma once

#include "dialogs/DialogFrame.h"
#include "engine/base/Create.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Scale9Sprite;
}

// Asks the player to rate the game; its button hands over to the host's store page at once,
// while the dialog shrinks. Kept by the puzzle scene.
class Rate : public engine::Layer {
public:
    static Rate* createDialog();
    bool initOptions();
    void addEvents();

    void show();
    // Closes; nothing else happens.
    void hide();
    void onDialogTouchEvent(engine::Touch* touch, engine::Event* event);

protected:
    friend class engine::Creator;
    Rate() = default;

private:
    DialogFrame _frame;
    engine::Scale9Sprite* _rateButton = nullptr;
};
