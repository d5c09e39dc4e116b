/*
 * Plays the sequence for a right answer on nodes that are created once and then shown and hidden.
 * build has to run first, because the other methods use its nodes without testing them; celebrate,
 * showContinue and collect then follow in that order. Each of them starts its timed actions and
 * returns at once, so the pauses between the calls are up to the caller. collect hides the nodes
 * again, and its callback tells the caller when the coin has arrived.
 */
#include "puzzle/CorrectScreen.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "puzzle/FrameSprite.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/SceneLabel.h"
#include "puzzle/TabsClearance.h"
#include "screen/Strings.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

namespace {

const Color4B kContinueShadow{0, 0, 0, 69};
// Where the reward stands, above the keypad row.
constexpr float kRewardRise = 96;
constexpr float kRewardLabelX = 370;
constexpr float kRewardCoinX = 280;

}  // namespace

void CorrectScreen::build(int coins) {
    const BoardLayout& layout = _board.getLayout();
    const float W = layout.width;
    const float K = layout.keypadRowY;
    _correctBanner = sceneLabel(Strings::text("you_are_correct"), 55, Vec2(0.5f, 0.65f));
    _correctBanner->setTextColor(Color4B(Color3B::white(), 255));
    _correctBanner->enableOutline(Color4B(0, 0, 0, 255), 5);
    _correctBanner->setPosition(W / 2, layout.questionRowY + 110);
    // The banner is hidden by a scale of 0, not by visibility, so that celebrate can grow it from
    // nothing; the other nodes use setVisible.
    _correctBanner->setScale(0);
    _correctBanner->setName("correctBanner");
    _layer->addChild(_correctBanner);

    _continueButton = frameSprite("button-yellow.png");
    _continueButton->setPosition(W / 2, K);
    _continueButton->setVisible(false);
    _continueButton->setName("continue");
    engine::Label* label = sceneLabel(Strings::text("continue"), 30, Vec2(0.5f, 0.65f));
    label->setTextColor(Color4B(Color3B::white(), 255));
    label->enableShadow(kContinueShadow, engine::Size(0, -1), 0);
    // The label is a child of the button, so its position is measured within the button, and half
    // the content size centres it.
    label->setPosition(_continueButton->getContentSize().width / 2, _continueButton->getContentSize().height / 2);
    _continueButton->addChild(label);
    _layer->addChild(_continueButton);

    _rewardLabel = sceneLabel("+ " + std::to_string(coins), 54, Vec2(0.5f, 0.65f));
    _rewardLabel->setTextColor(Color4B(Color3B::black(), 255));
    _rewardLabel->setPosition(kRewardLabelX, K + kRewardRise);
    _rewardLabel->setVisible(false);
    _rewardLabel->setName("reward");
    _layer->addChild(_rewardLabel);
    _rewardCoin = frameSprite("crown.png");
    _rewardCoin->setPosition(kRewardCoinX, K + kRewardRise);
    _rewardCoin->setVisible(false);
    _rewardCoin->setName("rewardCoin");
    _layer->addChild(_rewardCoin);
}

void CorrectScreen::celebrate(float delay, engine::Label* phrase) {
    const BoardModel& model = _board.getBoard();
    const std::vector<int> placed = model.placedTiles();  // slot order: they hop down left to right
    for (size_t k = 0; k < placed.size(); ++k) {
        const int slot = model.tiles()[placed[k]].slot;
        engine::Sprite* shadow = _board.getSlotShadows()[slot].get();
        // Each hop lasts 0.2 seconds and the next tile starts as it ends: three tiles start at
        // delay, delay + 0.2 and delay + 0.4, and the row is done at delay + 0.6.
        const float t = delay + 0.2f * static_cast<float>(k);
        const Vec2 down(0, 40);
        // The tile's target comes from the model's slot centre, so it lands 40 units below its
        // slot even if the sprite is not exactly at rest. The shadow's target below is taken from
        // where the shadow stands now.
        _board.tileSprite(placed[k])->runAction(engine::Sequence::create(
            {engine::DelayTime::create(t), engine::JumpTo::create(0.2f, model.slots()[slot].centre - down, 20, 2)}));
        shadow->runAction(engine::Sequence::create(
            {engine::DelayTime::create(t), engine::JumpTo::create(0.2f, shadow->getPosition() - down, 20, 2)}));
    }
    const BoardLayout& layout = _board.getLayout();
    _correctBanner->setPosition(layout.width / 2, layout.questionRowY + phrase->getBoundingBox().size.height / 2 + 10);
    // It grows to its full size, or less where the social tabs stand beside it.
    const float room = widthClearOfTheTabs(_layer, _correctBanner, layout.width);
    const float width = _correctBanner->getContentSize().width;
    // A banner 500 wide with room for 400 grows to 0.8. The content size is used because it is the
    // unscaled width, while the banner's own scale is still 0 here.
    const float scale = width > room && width > 0 ? room / width : 1;
    // The banner waits out the 0.15 seconds in which the phrase drops. Neither of these two moves
    // waits for delay, which holds back only the tiles and shadows.
    _correctBanner->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.15f), engine::ScaleTo::create(0.3f, scale)}));
    phrase->runAction(engine::MoveBy::create(0.15f, Vec2(0, -50)));
}

void CorrectScreen::showContinue() {
    _continueButton->setVisible(true);
    _rewardLabel->setVisible(true);
    _rewardCoin->setVisible(true);
    // One pulse takes 0.4 seconds and ends at full size, so four of them after the pause are over
    // 1.85 seconds after the call.
    auto* pulse = engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 1.15f), engine::ScaleTo::create(0.2f, 0.75f), engine::ScaleTo::create(0.1f, 1)});
    _rewardCoin->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.25f), engine::Repeat::create(pulse, 4)}));
}

void CorrectScreen::collect(const Vec2& coinTarget, std::function<void()> landed) {
    _continueButton->setVisible(false);
    // Growth still running has to stop first, or it would scale the banner up again after it is
    // set to 0.
    _correctBanner->stopAllActions();
    _correctBanner->setScale(0);
    _rewardLabel->setVisible(false);

    _rewardCoin->stopAllActions();
    _rewardCoin->runAction(engine::MoveTo::create(0.4f, coinTarget));
    const float K = _board.getLayout().keypadRowY;
    // The wait equals the coin's flight time. The coin is hidden before it is moved back, so the
    // jump is not seen, and landed runs last, when the coin is ready for the next reward. This
    // object must still exist by then, and landed must hold a callable.
    _board.runAfter(0.4f, [this, K, landed = std::move(landed)] {
        _rewardCoin->setVisible(false);
        _rewardCoin->setPosition(kRewardCoinX, K + kRewardRise);
        landed();
    });
}
