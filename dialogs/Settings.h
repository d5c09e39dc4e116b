#pragma once

#include "dialogs/DialogFrame.h"
#include "engine/base/Create.h"
#include "engine/nodes/Layer.h"

class GameHelper;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

// Two check boxes: sound effects and push notifications. Each tap flips the profile's setting
// at once; the dialog stays open until a tap outside, the close hotspot or the Back key. Kept by
// its scene; the boxes show the last change made here.
class Settings : public engine::Layer {
public:
    static Settings* createDialog();
    bool initOptions();
    void addEvents();

    void show();
    // Closes; nothing else happens.
    void hide();
    void onDialogTouchEvent(engine::Touch* touch, engine::Event* event);

protected:
    friend class engine::Creator;
    Settings() = default;

private:
    // A check box and its label on one row; false when the check frames are missing.
    bool addRow(engine::Sprite*& checkBox, engine::Label*& label, const char* textKey, bool on, float y,
                const char* name);
    static void showCheck(engine::Sprite* checkBox, bool on);

    DialogFrame _frame;
    GameHelper* _profile = nullptr;
    engine::Sprite* _soundCheckBox = nullptr;
    engine::Label* _soundLabel = nullptr;
    engine::Sprite* _pushCheckBox = nullptr;
    engine::Label* _pushLabel = nullptr;
};
