#include "puzzle/GameScene.h"

#include <algorithm>
#include <cstdio>

#include "catalogue/LevelHelper.h"
#include "dialogs/OpenDialog.h"
#include "dialogs/Rate.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EaseBounceOut.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/FileUtils.h"
#include "engine/HitTest.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Plist.h"
#include "engine/Random.h"
#include "engine/RemoveSelf.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleToFit.h"
#include "engine/Scene.h"
#include "engine/TapListener.h"
#include "engine/Touch.h"
#include "engine/TransitionSlideInL.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"
#include "profile/GameHelper.h"
#include "puzzle/FrameSprite.h"
#include "puzzle/KeypadShuffle.h"
#include "puzzle/QuestionFit.h"
#include "puzzle/saved/SavedGameState.h"
#include "scenes/HomeScene.h"
#include "scenes/PuzzleScene.h"
#include "social/menu/SocialMenu.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

namespace {

const char* const kFont = "fonts/Gotham-Rounded-Bold.ttf";
const Color4B kContinueShadow{0, 0, 0, 69};
const Color3B kButtonText{23, 135, 252};
const Color3B kQuestionColour{4, 66, 89};
const Color4B kCongratsShadow{66, 141, 169, 255};
const char* const kConfettiFile = "animations/cenfetti/cenfetti-falling.plist";
const int kRatePromptPosition = 14;
// Space kept between the end-of-game texts and the social tabs.
const float kTabsMargin = 8;
constexpr int kDialogZOrder = 2;
constexpr float kHomeTransitionSeconds = 0.25f;
constexpr float kExposeAfterSendingHome = 0.2f;
constexpr float kRemoveSeconds = 0.15f;

int uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine::Random::generator());
}

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

engine::Label* makeLabel(const std::string& text, float size, const Vec2& anchor) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    label->setAnchorPoint(anchor);
    return label;
}

// A localized text used as a format with one string argument: the "%s" becomes a line break.
// The text comes from a file, so it is never handed to printf as a format.
std::string withLineBreak(const std::string& format) {
    std::string text = format;
    size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

GameScene::GameScene() : PuzzleBoard(DecoyRule::puzzleScene()) {}

engine::Scene* createPuzzleScene() { return GameScene::createScene(); }

engine::Scene* GameScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    GameScene* layer = GameScene::create();
    if (!scene || !layer) return nullptr;
    layer->setName("parent");
    scene->addChild(layer);
    scene->setTag(kSceneTag);
    return scene;
}

GameScene* GameScene::create() {
    return engine::create<GameScene>();
}

bool GameScene::init() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!initWithColor(Color4B(255, 255, 255, 255), visible.width, visible.height)) return false;

    profile = GameHelper::sharedGame();
    catalogue = LevelHelper::sharedLevelHelper();
    completedShown = false;
    inputReady = false;
    addKeyListener();
    initBoard(BoardLayout::forScreen(profile->getScreenType(), profile->tallScreen, visible.width,
                                     visible.height));
    puzzleReward = 1;
    solvedStreak = profile->getSolvedWithoutHintCount();

    addBackground();

    header = SceneHeader::build(this, layout, SceneHeader::Style(), profile->getCoinsGrouped(),
                                profile->getLocalizedString("level"));
    buildQuestionAndButtons();
    addChild(answerContainer);
    addChild(keypadContainer);
    addOverlays([this](SlideMenu::EventType event) { slideMenuActionCallback(event); });

    PCRefreshMessagesAndFriends();
    // The correct screen exists before the first puzzle: a restored row that is already right is
    // judged as it is shown.
    loadYouAreCorrectScreen();
    populateQuestion();
    return true;
}

void GameScene::buildQuestionAndButtons() {
    const float q = layout.questionRowY;
    questionBox = frameSprite("question-box.png");
    questionBox->setPosition(350, q);
    questionBox->setName("questionBox");
    addChild(questionBox);
    questionLabel = makeLabel("", 52, Vec2(0.5f, 0.5f));
    questionLabel->setTextColor(Color4B(kQuestionColour, 255));
    questionLabel->setAlignment(engine::TextAlignment::Center);
    questionLabel->setPosition(350, q);
    questionLabel->setName("question");
    addChild(questionLabel);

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
    const Button buttons[] = {
        {&askFriendsButton, "askFriends", Vec2(1, 0.5f), 315, "ask-friend-icon.png", 55, "askfb", 0.57f},
        {&useHintButton, "useHint", Vec2(0, 0.5f), 325, "use-hint-icon.png", 70, "useahint", 0.55f},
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
        engine::Label* label = makeLabel(profile->getLocalizedString(b.text), 24, Vec2(0.5f, 0.65f));
        label->setTextColor(Color4B(kButtonText, 255));
        label->setPosition(size.width * b.textAt, size.height / 2);
        button->addChild(label);
        addChild(button);
        *b.sprite = button;
    }
}

void GameScene::loadYouAreCorrectScreen() {
    const float W = layout.width;
    const float K = layout.keypadRowY;
    correctBanner = makeLabel(profile->getLocalizedString("you_are_correct"), 55, Vec2(0.5f, 0.65f));
    correctBanner->setTextColor(Color4B(Color3B::white(), 255));
    correctBanner->enableOutline(Color4B(0, 0, 0, 255), 5);
    correctBanner->setPosition(W / 2, layout.questionRowY + 110);
    correctBanner->setScale(0);
    correctBanner->setName("correctBanner");
    addChild(correctBanner);

    continueButton = frameSprite("button-yellow.png");
    continueButton->setPosition(W / 2, K);
    continueButton->setVisible(false);
    continueButton->setName("continue");
    engine::Label* label = makeLabel(profile->getLocalizedString("continue"), 30, Vec2(0.5f, 0.65f));
    label->setTextColor(Color4B(Color3B::white(), 255));
    label->enableShadow(kContinueShadow, engine::Size(0, -1), 0);
    label->setPosition(continueButton->getContentSize().width / 2,
                       continueButton->getContentSize().height / 2);
    continueButton->addChild(label);
    addChild(continueButton);

    rewardLabel = makeLabel("+ " + std::to_string(puzzleReward), 54, Vec2(0.5f, 0.65f));
    rewardLabel->setTextColor(Color4B(Color3B::black(), 255));
    rewardLabel->setPosition(370, K + 96);
    rewardLabel->setVisible(false);
    rewardLabel->setName("reward");
    addChild(rewardLabel);
    rewardCoin = frameSprite("crown.png");
    rewardCoin->setPosition(280, K + 96);
    rewardCoin->setVisible(false);
    rewardCoin->setName("rewardCoin");
    addChild(rewardCoin);
    awaitingContinue = false;
}

void GameScene::onEnter() {
    PuzzleBoard::onEnter();
    OpenDialog::sceneStarted(this);
    addHeaderTouchEvents();
    addSceneEventListeners();
    header.showCoins(profile->getCoinsGrouped());
    // A profile restored while another scene covered this one.
    followCataloguePosition();
    PCShowAd();
}

void GameScene::onExit() {
    removeSceneEventListeners();
    PCHideAd();
    saveGameState(currentPos);
    PuzzleBoard::onExit();
}

void GameScene::addHeaderTouchEvents() {
    addTapListeners({header.rightArea, header.coinCounterBackground, header.leftArea, askFriendsButton,
                     useHintButton, continueButton});
}

bool GameScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return isTapAllowed(event->getCurrentTarget(), touch);
}

void GameScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Node* node = event->getCurrentTarget();
    if (engine::hitTest(node, touch)) onHeaderTapped(node);
}

void GameScene::resetPuzzleConfig() {
    hintUsed = false;
    resetBoard();
}

void GameScene::updateProgress() {
    header.showProgress(catalogue->getPos());
}

void GameScene::populateQuestion() {
    resetPuzzleConfig();
    updateProgress();
    currentPos = catalogue->getPos();
    if (currentPos >= catalogue->getTotalQuestions()) {
        showGameCompletedDialog();
        return;
    }
    questionBox->setVisible(true);
    questionLabel->setString(catalogue->getDataString(currentPos, "answer"));
    questionLabel->setAnchorPoint(catalogue->isQueMultiLine(currentPos) ? Vec2(0.5f, 0.5f)
                                                                        : Vec2(0.5f, 0.65f));
    fitQuestion(questionLabel, questionBox);
    loadAnswerFrame();
    if (!restoreGameState(currentPos)) loadEmojiKeyPad();
    inputReady = true;
    // A board saved full and right (by an older version) would otherwise never be judged.
    if (board.isRowRight()) checkCorrectAnswer();
}

bool GameScene::isAnswerOrdered() const { return catalogue->isEmojisOrdered(currentPos); }

// From the shared catalogue, not the pointer cached at build time: this is also asked while the
// scene leaves, by which time a test may have started the catalogue afresh.
bool GameScene::isPuzzlePaid() const {
    return LevelHelper::sharedLevelHelper()->getPos() > currentPos;
}

void GameScene::checkCorrectAnswer() {
    if (!board.isRowFull()) return;
    inputReady = false;
    if (board.isRowRight()) {
        showYouAreCorrect(0.45f);
    } else {
        runAfterOnThisBoard(0.45f, [this] { showYouAreIncorrect(0); });
    }
}

void GameScene::showYouAreIncorrect(float) {
    runAfter(0.1f, [this] { inputReady = true; });
    profile->playSound("Kivo_Incorrect");
    for (int tile : board.placedTiles()) {
        auto* shake = engine::Sequence::create(
            {engine::MoveBy::create(0.1f, Vec2(-15, 0)), engine::MoveBy::create(0.1f, Vec2(15, 0))});
        slotShadows[board.tiles()[tile].slot]->runAction(shake->clone());
        tileSprite(tile)->runAction(shake);
    }
}

void GameScene::showYouAreCorrect(float delay) {
    // A right row is paid once; a late second way to the same answer (a hint arriving after the
    // last tile) shows nothing more.
    if (isPuzzlePaid()) return;
    commitSolvedPuzzle();
    // The next puzzle's tiles decode while this one's celebration plays.
    prefetchKeypad(catalogue->getPos());
    profile->playSound("Kivo_Correct");
    askFriendsButton->setVisible(false);
    useHintButton->setVisible(false);
    questionBox->setVisible(false);
    questionLabel->setPosition(320, layout.questionRowY);
    freezeTiles();
    const std::vector<int> placed = board.placedTiles();  // slot order: they hop down left to right
    for (size_t k = 0; k < placed.size(); ++k) {
        const int slot = board.tiles()[placed[k]].slot;
        engine::Sprite* shadow = slotShadows[slot].get();
        const float t = delay + 0.2f * static_cast<float>(k);
        const Vec2 down(0, 40);
        tileSprite(placed[k])->runAction(engine::Sequence::create(
            {engine::DelayTime::create(t), engine::JumpTo::create(0.2f, board.slots()[slot].centre - down, 20, 2)}));
        shadow->runAction(engine::Sequence::create(
            {engine::DelayTime::create(t),
             engine::JumpTo::create(0.2f, shadow->getPosition() - down, 20, 2)}));
    }
    correctBanner->setPosition(layout.width / 2,
                               layout.questionRowY + questionLabel->getBoundingBox().size.height / 2 + 10);
    correctBanner->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.15f), engine::ScaleTo::create(0.3f, 1)}));
    questionLabel->runAction(engine::MoveBy::create(0.15f, Vec2(0, -50)));
    runAfter(0.3f, [this] { showContinueButton(); });
}

void GameScene::commitSolvedPuzzle() {
    // Settled in the frame the row is found right, so leaving, going to the background or being
    // killed before the continue button shows loses nothing. The counter still waits for the
    // flying coin. The position is stored first: a process killed between the two writes has
    // then lost a coin at worst, never kept a puzzle it would be paid for again.
    catalogue->incrementPos();
    profile->addCoins(puzzleReward, false);
    if (hintUsed) {
        solvedStreak = 0;
    } else {
        ++solvedStreak;
        profile->incrSolvedPuzzlesCountForFreeSolveHint();
    }
    profile->setSolvedWithoutCount(solvedStreak);
    PCTrackEvent("Puzzle Complete");
}

void GameScene::showContinueButton() {
    awaitingContinue = true;
    inputReady = true;
    continueButton->setVisible(true);
    rewardLabel->setVisible(true);
    rewardCoin->setVisible(true);
    auto* pulse = engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.15f),
                                            engine::ScaleTo::create(0.2f, 0.75f),
                                            engine::ScaleTo::create(0.1f, 1)});
    rewardCoin->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.25f), engine::Repeat::create(pulse, 4)}));
}

void GameScene::handleContinueClick() {
    const float W = layout.width;
    const float K = layout.keypadRowY;
    continueButton->setVisible(false);
    correctBanner->stopAllActions();
    correctBanner->setScale(0);
    rewardLabel->setVisible(false);
    askFriendsButton->setVisible(true);
    useHintButton->setVisible(true);
    answerContainer->setPosition(W / 2, layout.answerRowY);
    questionLabel->setString("");
    questionLabel->setPosition(350, layout.questionRowY);

    rewardCoin->stopAllActions();
    // Onto the header's coin symbol, wherever the screen class puts the header row.
    rewardCoin->runAction(engine::MoveTo::create(0.4f, header.coinSymbol->getPosition()));
    runAfter(0.4f, [this, K] {
        rewardCoin->setVisible(false);
        rewardCoin->setPosition(280, K + 96);
        header.showCoins(profile->getCoinsGrouped());
    });

    populateQuestion();

    const int p = catalogue->getPos();
    if (p % 10 != 0) {
        profile->playSound("Kivo_CoinFly");
    } else {
        showParticleAnimation();
        profile->playSound("Kivo_LevelUp");
        PCTrackEvent("Level Up");
    }
    if (p == kRatePromptPosition) showRateApp();
    awaitingContinue = false;
}

void GameScene::showParticleAnimation() {
    if (engine::ParticleSystem* confetti = engine::ParticleSystem::create(kConfettiFile)) {
        confetti->setName("confetti");
        addChild(confetti);
    }
}

void GameScene::showGameCompletedDialog() {
    if (completedShown) return;
    const float W = layout.width;
    const float Q = layout.questionRowY;
    const float K = layout.keypadRowY;
    askFriendsButton->setVisible(false);
    useHintButton->setVisible(false);
    questionBox->setVisible(false);

    struct Line {
        const char* key;
        float size;
        float y;
        bool glowing;
    };
    const Line lines[] = {
        {"congratulations", 64, Q, true},
        {"beat_the_game", 36, Q - 62, true},
        {"more_level_add_msg", 34, Q - 170, false},
    };
    for (const Line& line : lines) {
        std::string text = profile->getLocalizedString(line.key);
        if (!line.glowing) text = withLineBreak(text);
        engine::Label* label = makeLabel(text, line.size, Vec2(0.5f, 0.5f));
        label->setPosition(W / 2, line.y);
        label->setAlignment(engine::TextAlignment::Center);
        if (line.glowing) {
            label->setTextColor(Color4B(Color3B::white(), 255));
            label->enableShadow(kCongratsShadow, engine::Size(3, -3), 40);
            label->enableGlow(kCongratsShadow);
        } else {
            label->setTextColor(Color4B(Color3B::black(), 255));
        }
        label->setName(line.key);
        addChild(label);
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
        button->setContentSize(engine::Size(508, 82));
        button->setColor(b.colour);
        button->setPosition(W / 2, b.y);
        button->setName(b.name);
        engine::Label* label = makeLabel(profile->getLocalizedString(b.text), 36, Vec2(0.5f, 0.65f));
        label->setTextColor(Color4B(b.textColour, 255));
        label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(label);
        addChild(button);
        addCongratsButton(button);
    }
    completedShown = true;
    inputReady = true;
}

void GameScene::keepClearOfTheTabs(engine::Label* label) {
    auto* social = dynamic_cast<SocialMenu*>(getChildByName("socialMenu"));
    if (!social) return;
    const engine::Rect tabs = social->getClosedTabsBox();
    const engine::Rect text = label->getBoundingBox();
    if (text.getMaxY() < tabs.getMinY() || text.getMinY() > tabs.getMaxY()) return;
    // Centred, so the room is what the tabs leave on both sides.
    engine::scaleToFit(label, engine::Size(layout.width - 2 * (tabs.getMaxX() + kTabsMargin), 0));
}

void GameScene::addCongratsButton(engine::Node* button) {
    engine::addTapListeners({button}, {[this](engine::Touch* t, engine::Event* e) { return onCongratsTouchBegan(t, e); },
                                       [this](engine::Touch* t, engine::Event* e) { onClickCongratsButtons(t, e); }});
}

bool GameScene::onCongratsTouchBegan(engine::Touch* touch, engine::Event* event) {
    return engine::hitTest(event->getCurrentTarget(), touch) && inputReady &&
           profile->getDialogInfo() == DIALOG_NONE && completedShown;
}

void GameScene::onClickCongratsButtons(engine::Touch* touch, engine::Event* event) {
    engine::Node* button = event->getCurrentTarget();
    if (!engine::hitTest(button, touch)) return;
    const std::string& name = button->getName();
    if (name == "rate") PCRateApp();
    else if (name == "share") PCFBShare();
    else if (name == "tweet") PCTweet();
    profile->playSound("Kivo_ButtonClick");
}

bool GameScene::saveGameState(int pos) {
    // A paid puzzle is over: the file never holds a finished board.
    if (awaitingContinue || completedShown || isPuzzlePaid()) return false;
    return engine::Plist::writeFile(
        engine::FileUtils::getInstance()->getWritablePath() + SavedGameState::kFileName,
        board.toSaved(pos).toValue());
}

bool GameScene::restoreGameState(int pos) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + SavedGameState::kFileName;
    if (!files->isFileExist(path)) return false;
    SavedGameState state = SavedGameState::fromValue(engine::Value(engine::Plist::loadMap(path)));
    if (state.pos != pos || state.version != SavedGameState::kVersion) return false;
    if (!showSavedBoard(state)) return false;
    const auto& tiles = board.tiles();
    if (std::any_of(tiles.begin(), tiles.end(), [](const BoardModel::Tile& tile) { return tile.exposed; }) ||
        profile->getLastLetterRemovedPos() == pos) {
        hintUsed = true;
    }
    return true;
}

void GameScene::addSceneEventListeners() {
    coinsChangedListener = GameEvents::listen(GameEvents::COINS_CHANGED, [this] { coinsChangedCallback(); });
    goingBackgroundListener = GameEvents::listen(GameEvents::GOING_BACKGROUND, [this] { goingBackgroundCallback(); });
    profileRestoredListener = GameEvents::listen(GameEvents::PROFILE_RESTORED, [this] { profileRestoredCallback(); });
    // Lives as long as the scene; entering again must not add a second one (two hints per video).
    if (!freeHintListenerAdded) {
        dispatcher()->addEventListenerWithSceneGraphPriority(
            GameEvents::listener(GameEvents::FREE_HINT_BY_AD,
                                 [this](const std::string& placement) { hints.onFreeHint(placement); }),
            this);
        freeHintListenerAdded = true;
    }
}

void GameScene::removeSceneEventListeners() {
    for (engine::EventListenerCustom** listener :
         {&coinsChangedListener, &goingBackgroundListener, &profileRestoredListener}) {
        if (*listener) dispatcher()->removeEventListener(*listener);
        *listener = nullptr;
    }
}

void GameScene::coinsChangedCallback() { header.showCoins(profile->getCoinsGrouped()); }

void GameScene::goingBackgroundCallback() { saveGameState(currentPos); }

void GameScene::profileRestoredCallback() {
    header.showCoins(profile->getCoinsGrouped());
    followCataloguePosition();
}

void GameScene::followCataloguePosition() {
    // A puzzle being solved gives way to the catalogue's at once; a solved one leads there through
    // continue, and the end of the game has no puzzle to change.
    if (completedShown || board.isRowRight() || catalogue->getPos() == currentPos) return;
    populateQuestion();
}

void GameScene::onHeaderTapped(engine::Node* node) {
    if (node == header.rightArea) {
        // The slide menu opens itself from its own area over the menu icon.
        profile->playSound("Kivo_Window_Appear");
    } else if (node == header.coinCounterBackground) {
        showCoins(0);
    } else if (node == askFriendsButton) {
        profile->playSound("Kivo_ButtonClick");
        PCAskFriends(currentPos);
    } else if (node == useHintButton) {
        showHints();
    } else if (node == header.leftArea) {
        goHome();
    } else if (node == continueButton && awaitingContinue) {
        handleContinueClick();
    }
}

void GameScene::showCoins(float) { dialogs.showCoins(); }

void GameScene::showSettings() { dialogs.showSettings(); }

void GameScene::showDailyCoins() { dialogs.showDailyRewards(); }

void GameScene::showRateApp() {
    if (!rateDialog) {
        rateDialog = Rate::createDialog();
        if (!rateDialog) return;
        rateDialog->setName("rateDialog");
        addChild(rateDialog, kDialogZOrder);
    }
    rateDialog->show();
}

void GameScene::slideMenuActionCallback(SlideMenu::EventType event) { dialogs.onSlideMenuChoice(event); }

void GameScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    const int open = profile->getDialogInfo();
    if (dialogs.closeForBack(open) || hints.closeForBack(open)) return;
    switch (open) {
        case DIALOG_RATE:
            if (rateDialog) rateDialog->hide();
            break;
        case DIALOG_NONE:
            if (overlaysAtRest()) goHome();
            break;
        default:
            break;
    }
}

void GameScene::goHome() {
    engine::Scene* home = HomeScene::createScene();
    if (!home) return;
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(kHomeTransitionSeconds, home));
    profile->playSound("Kivo_ButtonClick");
    PCShowFullscreenAd();
}

void GameScene::showHints() { hints.showHints(); }

void GameScene::performHintActionCallback(Hints::EventType event) { hints.onHintsChoice(event); }

void GameScene::showHintChoose(HintChoose::Type type) { hints.showHintChoose(type); }

void GameScene::performHintChooseActionCallback(HintChoose::Type type) { hints.payWithCoins(type); }

void GameScene::onClickExpose(bool paid) { hints.expose(paid); }

void GameScene::onClickRemove(bool paid) { hints.remove(paid); }

void GameScene::onClickSolve(bool paid) { hints.solve(paid); }

Emoji* GameScene::answerTileFor(int slot) const {
    const int tile = board.answerTileFor(slot);
    return tile < 0 ? nullptr : tileSprite(tile);
}

Emoji* GameScene::findEmojiFromPlaced(int slot) const {
    const int tile = board.tileInSlot(slot);
    return tile < 0 ? nullptr : tileSprite(tile);
}

void GameScene::exposeRandomSlot(bool paid) {
    const std::vector<int> candidates = board.openSlots();
    if (candidates.empty()) return;
    const int s = candidates[uniform(0, static_cast<int>(candidates.size()) - 1)];
    engine::RefPtr<Emoji> tile(answerTileFor(s));
    if (!tile) return;
    inputReady = false;

    // The answer tile may sit in some slot already: it leaves it where it is and flies from there.
    takeOutOfSlot(tile.get());
    if (Emoji* occupant = findEmojiFromPlaced(s)) {
        placeEmojiBack(occupant, false, false);
        runAfterOnThisBoard(kExposeAfterSendingHome, [this, tile, s, paid] { exposeEmoji(tile.get(), s, paid); });
    } else {
        exposeEmoji(tile.get(), s, paid);
    }
}

void GameScene::exposeEmoji(Emoji* tile, int slot, bool paid) {
    // The slot may have been taken meanwhile (another hint): then this one has nothing to do.
    if (flyIntoSlot(tile, slot, true)) hints.tileExposed(paid);
}

std::vector<engine::RefPtr<Emoji>> GameScene::findIncorrectEmojis() {
    std::vector<engine::RefPtr<Emoji>> tiles = keypadTiles;
    shuffleKeypad(tiles);
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(),
                               [this](const engine::RefPtr<Emoji>& tile) { return board.isAnswerPicture(tile->getId()); }),
                tiles.end());
    return tiles;
}

void GameScene::removeDecoys(int count) {
    std::vector<engine::RefPtr<Emoji>> candidates = findIncorrectEmojis();
    // A long answer leaves fewer decoys than the draw asks for: then every decoy goes.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const auto pick = candidates.begin() + uniform(0, static_cast<int>(candidates.size()) - 1);
        engine::RefPtr<Emoji> tile = *pick;
        candidates.erase(pick);
        removeIncorrectEmoji(tile.get());
    }
}

void GameScene::removeIncorrectEmoji(Emoji* tile) {
    engine::RefPtr<Emoji> hold(tile);
    inputReady = false;
    tile->stopAllActions();
    tile->runAction(engine::Sequence::create(
        {engine::EaseBounceOut::create(engine::ScaleTo::create(kRemoveSeconds, 0)), engine::RemoveSelf::create()}));
    runAfter(kRemoveSeconds, [this] { inputReady = true; });
    if (const int slot = dropTile(tile); slot >= 0) {
        stillShadow(slot)->runAction(engine::ScaleTo::create(kRemoveSeconds, 0));
    }
}

void GameScene::solveOpenSlots() {
    const std::vector<int> open = board.openSlots();
    for (int s : open) {
        if (Emoji* occupant = findEmojiFromPlaced(s)) placeEmojiBack(occupant, false, true);
    }
    for (int s : open) {
        if (Emoji* tile = answerTileFor(s)) solveEmojiOneByOne(tile, s);
    }
    runAfter(kSolveFlightSeconds, [this] { inputReady = true; });
}

void GameScene::solveEmojiOneByOne(Emoji* tile, int slot) {
    if (!putInSlot(tile, slot, true)) return;
    inputReady = false;
    tile->runAction(engine::Spawn::create({engine::JumpTo::create(kSolveFlightSeconds, board.slots()[slot].centre, 100, 1),
                                           engine::ScaleTo::create(kSolveFlightSeconds, slotTileScale())}));
    stillShadow(slot)->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.1f, 1)}));
}
