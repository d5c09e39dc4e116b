/*
 * Places the phrase, its box and two buttons at fixed horizontal positions, taking only the
 * heights from the layout. `build` adds the nodes to the parent and returns a struct of plain
 * pointers to them. `showButtons` works through those pointers, so it needs a row that came from
 * `build` and whose nodes still live.
 */
#include "puzzle/QuestionRow.h"

#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "puzzle/FrameSprite.h"
#include "puzzle/SceneLabel.h"
#include "screen/Strings.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

namespace {

const Color3B kButtonText{23, 135, 252};

}  // namespace

QuestionRow QuestionRow::build(engine::Node* parent, const BoardLayout& layout) {
    QuestionRow row;
    const float q = layout.questionRowY;
    row.box = frameSprite("question-box.png");
    row.box->setPosition(350, q);
    row.box->setName("questionBox");
    parent->addChild(row.box);
    // The phrase shares the box's position and is added after it, so it is drawn on top of the
    // box.
    row.phrase = sceneLabel("", 52, Vec2(0.5f, 0.5f));
    row.phrase->setTextColor(Color4B(kQuestionColour, 255));
    row.phrase->setAlignment(engine::TextAlignment::Center);
    row.phrase->setPosition(350, q);
    row.phrase->setName("question");
    parent->addChild(row.phrase);

    struct Button {
        engine::Sprite** sprite;
        const char* name;
        Vec2 anchor;
        float x;
        const char* icon;
        float iconX;
        const char* text;
        float textAt;
    };
    // Each entry carries the address of the row's field that the loop fills in. The anchors put
    // the first button's right edge at x = 315 and the second's left edge at x = 325, so the gap
    // stays 10 units whatever the width of the button picture.
    const Button buttons[] = {
        {&row.askFriendsButton, "askFriends", Vec2(1, 0.5f), 315, "ask-friend-icon.png", 55, "askfb", 0.57f},
        {&row.useHintButton, "useHint", Vec2(0, 0.5f), 325, "use-hint-icon.png", 70, "useahint", 0.55f},
    };
    for (const Button& b : buttons) {
        engine::Sprite* button = frameSprite("button-with-shadow.png");
        button->setAnchorPoint(b.anchor);
        button->setPosition(b.x, layout.buttonRowY);
        button->setName(b.name);
        const engine::Size size = button->getContentSize();
        engine::Sprite* icon = frameSprite(b.icon);
        icon->setPosition(b.iconX, size.height / 2);
        button->addChild(icon);
        engine::Label* label = sceneLabel(Strings::text(b.text), 24, Vec2(0.5f, 0.65f));
        label->setTextColor(Color4B(kButtonText, 255));
        label->setPosition(size.width * b.textAt, size.height / 2);
        button->addChild(label);
        parent->addChild(button);
        *b.sprite = button;
    }
    return row;
}

void QuestionRow::showButtons(bool shown) {
    askFriendsButton->setVisible(shown);
    useHintButton->setVisible(shown);
}
