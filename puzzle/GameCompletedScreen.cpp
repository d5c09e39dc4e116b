/*
 * Builds the end-of-game screen once, straight onto the scene's layer, and answers taps on its
 * three buttons. Vertical positions hang off two rows of the board's layout: the texts step down
 * from the question row and the buttons step up from the keypad row. Each button's node name ties
 * the halves together, since it is set while building and read back to pick the host call. The
 * owner must turn board input on after showing the screen, or touches on the buttons are declined.
 */
#include "puzzle/GameCompletedScreen.h"

#include <string>

#include "dialogs/DialogLook.h"
#include "engine/base/Rect.h"
#include "engine/events/Event.h"
#include "engine/events/TapListener.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/ScaleToFit.h"
#include "engine/text/Label.h"
#include "host/HostCalls.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/SceneLabel.h"
#include "puzzle/TabsClearance.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"
#include "screen/Strings.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

namespace {

const Color4B kCongratsShadow{66, 141, 169, 255};

}  // namespace

// The flag is set at the end and is not cleared here, so a second call returns before it can add
// duplicate nodes or listeners.
void GameCompletedScreen::show() {
    if (_shown) return;
    const BoardLayout& layout = _board.getLayout();
    const float W = layout.width;
    const float Q = layout.questionRowY;
    const float K = layout.keypadRowY;

    enum class Look { Glowing, Dark, Black };
    struct Line {
        const char* key;
        float size;
        float y;
        Look look;
    };
    // Only the large title glows: white text at 36 is lost in the glow on the pale sky.
    const Line lines[] = {
        {"congratulations", 64, Q, Look::Glowing},
        {"beat_the_game", 36, Q - 62, Look::Dark},
        {"more_level_add_msg", 34, Q - 170, Look::Black},
    };
    for (const Line& line : lines) {
        std::string text = Strings::text(line.key);
        if (line.look == Look::Black) text = DialogLook::withLineBreak(text);
        engine::Label* label = sceneLabel(text, line.size, Vec2(0.5f, 0.5f));
        label->setPosition(W / 2, line.y);
        label->setAlignment(engine::TextAlignment::Center);
        if (line.look == Look::Glowing) {
            label->setTextColor(Color4B(Color3B::white(), 255));
            label->enableShadow(kCongratsShadow, engine::Size(3, -3), 40);
            label->enableGlow(kCongratsShadow);
        } else {
            label->setTextColor(Color4B(line.look == Look::Dark ? kQuestionColour : Color3B::black(), 255));
        }
        label->setName(line.key);
        _layer->addChild(label);
        // Comes last because the free width is worked out from the layer and the label, which by
        // now has its text, position and parent.
        keepClearOfTheTabs(label);
    }

    struct Button {
        const char* name;
        float y;
        Color3B colour;
        const char* text;
        Color3B textColour;
    };
    const Button buttons[] = {
        {"rate", K + 200, Color3B::white(), "rate_app", Color3B(41, 119, 225)},
        {"share", K + 100, Color3B(53, 100, 163), "share_on_fb_capital", Color3B::white()},
        {"tweet", K, Color3B(22, 174, 201), "share_on_twitter_capital", Color3B::white()},
    };
    for (const Button& b : buttons) {
        engine::Node* button = engine::Scale9Sprite::createWithSpriteFrameName(
            "base-button.png", engine::Rect(10, 10, 180, 30));
        if (!button) {
            button = engine::Node::create();  // a sheet without the frame: still a button
            button->setAnchorPoint(Vec2(0.5f, 0.5f));
        }
        // Set after both branches, so the plain node used when the frame is missing gets the same
        // 508 by 82 area. Buttons stand 100 apart, which leaves 18 between neighbours.
        button->setContentSize(engine::Size(508, 82));
        button->setColor(b.colour);
        button->setPosition(W / 2, b.y);
        button->setName(b.name);
        engine::Label* label = sceneLabel(Strings::text(b.text), 36, Vec2(0.5f, 0.65f));
        label->setTextColor(Color4B(b.textColour, 255));
        // Relative to the button, so (254, 41) is its centre. The label's 0.65 anchor lands there,
        // putting the text's middle 0.15 of its height below it.
        label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(label);
        _layer->addChild(button);
        addCongratsButton(button);
    }
    _shown = true;
}

void GameCompletedScreen::keepClearOfTheTabs(engine::Label* label) {
    engine::scaleToFit(label, engine::Size(widthClearOfTheTabs(_layer, label, _board.getLayout().width), 0));
}

void GameCompletedScreen::addCongratsButton(engine::Node* button) {
    // Both callbacks capture this object, so it must outlive the button's listeners; the scene
    // keeps it as a member.
    engine::addNodeTapListeners({button},
                                {[this](engine::Touch* t, engine::Event* e) { return onCongratsTouchBegan(t, e); },
                                 [this](engine::Touch* t, engine::Event* e) { onClickCongratsButtons(t, e); }});
}

bool GameCompletedScreen::onCongratsTouchBegan(engine::Touch*, engine::Event*) {
    return _board.isInputReady() && ScreenState::current().openDialog() == DIALOG_NONE && _shown;
}

void GameCompletedScreen::onClickCongratsButtons(engine::Touch*, engine::Event* event) {
    engine::Node* button = event->getCurrentTarget();
    // A name that matches none of the three makes no host call, but the click still sounds.
    const std::string& name = button->getName();
    if (name == "rate") PCRateApp();
    else if (name == "share") PCFBShare();
    else if (name == "tweet") PCTweet();
    Sounds::play("Kivo_ButtonClick");
}
