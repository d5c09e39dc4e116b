#include "puzzle/GameScene.h"

#include <algorithm>
#include <cstdio>

#include "catalogue/LevelHelper.h"
#include "dialogs/OpenDialog.h"
#include "dialogs/Rate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/storage/FileUtils.h"
#include "engine/nodes/HitTest.h"
#include "engine/text/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/storage/Plist.h"
#include "engine/base/Random.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/ScaleToFit.h"
#include "engine/nodes/Scene.h"
#include "engine/events/TapListener.h"
#include "engine/events/Touch.h"
#include "engine/nodes/TransitionSlideInL.h"
#include "engine/storage/Settings.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"
#include "profile/GameHelper.h"
#include "puzzle/FrameSprite.h"
#include "puzzle/KeypadShuffle.h"
#include "puzzle/QuestionFit.h"
#include "profile/SavedGameState.h"
#include "scenes/HomeScene.h"
#include "scenes/PuzzleScene.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"
#include "screen/Strings.h"
#include "socialmenu/SocialMenu.h"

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
const float kTabsMargin = 24;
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

    _profile = GameHelper::sharedGame();
    _catalogue = LevelHelper::sharedLevelHelper();
    _completedShown = false;
    _inputReady = false;
    addKeyListener();
    initBoard(BoardLayout::forScreen(ScreenState::current().screenClass(), ScreenState::current().isTallScreen(), visible.width,
                                     visible.height));
    _puzzleReward = 1;
    _solvedStreak = _profile->getSolvedWithoutHintCount();

    addBackground();

    _header = SceneHeader::build(this, _layout, SceneHeader::Style(), _profile->getCoinsGrouped(),
                                Strings::text("level"));
    buildQuestionAndButtons();
    addChild(_answerContainer);
    addChild(_keypadContainer);
    addOverlays([this](SlideMenu::EventType event) { slideMenuActionCallback(event); });

    PCRefreshMessagesAndFriends();
    // The correct screen exists before the first puzzle: a restored row that is already right is
    // judged as it is shown.
    loadYouAreCorrectScreen();
    populateQuestion();
    return true;
}

void GameScene::buildQuestionAndButtons() {
    const float q = _layout.questionRowY;
    _questionBox = frameSprite("question-box.png");
    _questionBox->setPosition(350, q);
    _questionBox->setName("questionBox");
    addChild(_questionBox);
    _questionLabel = makeLabel("", 52, Vec2(0.5f, 0.5f));
    _questionLabel->setTextColor(Color4B(kQuestionColour, 255));
    _questionLabel->setAlignment(engine::TextAlignment::Center);
    _questionLabel->setPosition(350, q);
    _questionLabel->setName("question");
    addChild(_questionLabel);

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
        {&_askFriendsButton, "askFriends", Vec2(1, 0.5f), 315, "ask-friend-icon.png", 55, "askfb", 0.57f},
        {&_useHintButton, "useHint", Vec2(0, 0.5f), 325, "use-hint-icon.png", 70, "useahint", 0.55f},
    };
    for (const Button& b : buttons) {
        engine::Sprite* button = frameSprite("button-with-shadow.png");
        button->setAnchorPoint(b.anchor);
        button->setPosition(b.x, _layout.buttonRowY);
        button->setName(b.name);
        const engine::Size size = button->getContentSize();
        engine::Sprite* icon = frameSprite(b.icon);
        icon->setPosition(b.iconX, size.height / 2);
        button->addChild(icon);
        engine::Label* label = makeLabel(Strings::text(b.text), 24, Vec2(0.5f, 0.65f));
        label->setTextColor(Color4B(kButtonText, 255));
        label->setPosition(size.width * b.textAt, size.height / 2);
        button->addChild(label);
        addChild(button);
        *b.sprite = button;
    }
}

void GameScene::loadYouAreCorrectScreen() {
    const float W = _layout.width;
    const float K = _layout.keypadRowY;
    _correctBanner = makeLabel(Strings::text("you_are_correct"), 55, Vec2(0.5f, 0.65f));
    _correctBanner->setTextColor(Color4B(Color3B::white(), 255));
    _correctBanner->enableOutline(Color4B(0, 0, 0, 255), 5);
    _correctBanner->setPosition(W / 2, _layout.questionRowY + 110);
    _correctBanner->setScale(0);
    _correctBanner->setName("correctBanner");
    addChild(_correctBanner);

    _continueButton = frameSprite("button-yellow.png");
    _continueButton->setPosition(W / 2, K);
    _continueButton->setVisible(false);
    _continueButton->setName("continue");
    engine::Label* label = makeLabel(Strings::text("continue"), 30, Vec2(0.5f, 0.65f));
    label->setTextColor(Color4B(Color3B::white(), 255));
    label->enableShadow(kContinueShadow, engine::Size(0, -1), 0);
    label->setPosition(_continueButton->getContentSize().width / 2,
                       _continueButton->getContentSize().height / 2);
    _continueButton->addChild(label);
    addChild(_continueButton);

    _rewardLabel = makeLabel("+ " + std::to_string(_puzzleReward), 54, Vec2(0.5f, 0.65f));
    _rewardLabel->setTextColor(Color4B(Color3B::black(), 255));
    _rewardLabel->setPosition(370, K + 96);
    _rewardLabel->setVisible(false);
    _rewardLabel->setName("reward");
    addChild(_rewardLabel);
    _rewardCoin = frameSprite("crown.png");
    _rewardCoin->setPosition(280, K + 96);
    _rewardCoin->setVisible(false);
    _rewardCoin->setName("rewardCoin");
    addChild(_rewardCoin);
    _awaitingContinue = false;
}

void GameScene::onEnter() {
    PuzzleBoard::onEnter();
    ScreenState::current().sceneStarted(this);
    addHeaderTouchEvents();
    addSceneEventListeners();
    _header.showCoins(_profile->getCoinsGrouped());
    // A profile restored while another scene covered this one.
    followCataloguePosition();
    PCShowAd();
}

void GameScene::onExit() {
    removeSceneEventListeners();
    PCHideAd();
    saveGameState(_currentPos);
    PuzzleBoard::onExit();
}

void GameScene::addHeaderTouchEvents() {
    addTapListeners({_header.rightArea, _header.coinCounterBackground, _header.leftArea, _askFriendsButton,
                     _useHintButton, _continueButton});
}

bool GameScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return isTapAllowed(event->getCurrentTarget(), touch);
}

void GameScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Node* node = event->getCurrentTarget();
    if (engine::hitTest(node, touch)) onHeaderTapped(node);
}

void GameScene::resetPuzzleConfig() {
    _hintUsed = false;
    resetBoard();
}

void GameScene::updateProgress() {
    _header.showProgress(_catalogue->getPos(), _catalogue->getTotalQuestions());
}

void GameScene::populateQuestion() {
    resetPuzzleConfig();
    updateProgress();
    _currentPos = _catalogue->getPos();
    _boardHint = {};
    if (_currentPos >= _catalogue->getTotalQuestions()) {
        showGameCompletedDialog();
        return;
    }
    _questionBox->setVisible(true);
    if (!_catalogue->hasPuzzle(_currentPos)) {
        showPuzzleNotLoaded();
        return;
    }
    _askFriendsButton->setVisible(true);
    _useHintButton->setVisible(true);
    _questionLabel->setString(_catalogue->getDataString(_currentPos, "answer"));
    _questionLabel->setAnchorPoint(_catalogue->isQueMultiLine(_currentPos) ? Vec2(0.5f, 0.5f)
                                                                        : Vec2(0.5f, 0.65f));
    fitQuestion(_questionLabel, _questionBox);
    loadAnswerFrame();
    if (!restoreGameState(_currentPos)) loadEmojiKeyPad();
    _inputReady = true;
    // A board saved full and right (by an older version) would otherwise never be judged.
    if (_board.isRowRight()) checkCorrectAnswer();
}

void GameScene::showPuzzleNotLoaded() {
    // Nothing to solve, hint or ask about; the header still leads home and to the menu.
    _askFriendsButton->setVisible(false);
    _useHintButton->setVisible(false);
    _questionLabel->setString(withLineBreak(Strings::text("puzzle_not_loaded")));
    _questionLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    fitQuestion(_questionLabel, _questionBox);
    _inputReady = true;
}

bool GameScene::isAnswerOrdered() const { return _catalogue->isEmojisOrdered(_currentPos); }

// From the shared catalogue, not the pointer cached at build time: this is also asked while the
// scene leaves, by which time a test may have started the catalogue afresh.
bool GameScene::isPuzzlePaid() const {
    return LevelHelper::sharedLevelHelper()->getPos() > _currentPos;
}

void GameScene::checkCorrectAnswer() {
    if (!_board.isRowFull()) return;
    _inputReady = false;
    if (_board.isRowRight()) {
        showYouAreCorrect(0.45f);
    } else {
        runAfterOnThisBoard(0.45f, [this] { showYouAreIncorrect(0); });
    }
}

void GameScene::showYouAreIncorrect(float) {
    runAfter(0.1f, [this] { _inputReady = true; });
    Sounds::play("Kivo_Incorrect");
    for (int tile : _board.placedTiles()) {
        auto* shake = engine::Sequence::create(
            {engine::MoveBy::create(0.1f, Vec2(-15, 0)), engine::MoveBy::create(0.1f, Vec2(15, 0))});
        _slotShadows[_board.tiles()[tile].slot]->runAction(shake->clone());
        tileSprite(tile)->runAction(shake);
    }
}

void GameScene::showYouAreCorrect(float delay) {
    // A right row is paid once; a late second way to the same answer (a hint arriving after the
    // last tile) shows nothing more.
    if (isPuzzlePaid()) return;
    commitSolvedPuzzle();
    // The next puzzle's tiles decode while this one's celebration plays.
    prefetchKeypad(_catalogue->getPos());
    Sounds::play("Kivo_Correct");
    _askFriendsButton->setVisible(false);
    _useHintButton->setVisible(false);
    _questionBox->setVisible(false);
    _questionLabel->setPosition(320, _layout.questionRowY);
    freezeTiles();
    const std::vector<int> placed = _board.placedTiles();  // slot order: they hop down left to right
    for (size_t k = 0; k < placed.size(); ++k) {
        const int slot = _board.tiles()[placed[k]].slot;
        engine::Sprite* shadow = _slotShadows[slot].get();
        const float t = delay + 0.2f * static_cast<float>(k);
        const Vec2 down(0, 40);
        tileSprite(placed[k])->runAction(engine::Sequence::create(
            {engine::DelayTime::create(t), engine::JumpTo::create(0.2f, _board.slots()[slot].centre - down, 20, 2)}));
        shadow->runAction(engine::Sequence::create(
            {engine::DelayTime::create(t),
             engine::JumpTo::create(0.2f, shadow->getPosition() - down, 20, 2)}));
    }
    _correctBanner->setPosition(_layout.width / 2,
                               _layout.questionRowY + _questionLabel->getBoundingBox().size.height / 2 + 10);
    _correctBanner->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.15f), engine::ScaleTo::create(0.3f, 1)}));
    _questionLabel->runAction(engine::MoveBy::create(0.15f, Vec2(0, -50)));
    runAfter(0.3f, [this] { showContinueButton(); });
}

void GameScene::commitSolvedPuzzle() {
    // Settled in the frame the row is found right, so leaving, going to the background or being
    // killed before the continue button shows loses nothing. The counter still waits for the
    // flying coin. Position, coin, free-solve counter and streak are one commit: a kill leaves
    // all of them before the solve or all after it.
    engine::Settings::Transaction solve;
    _catalogue->incrementPos();
    _profile->addCoins(_puzzleReward, false);
    if (_hintUsed) {
        _solvedStreak = 0;
    } else {
        ++_solvedStreak;
        _profile->incrSolvedPuzzlesCountForFreeSolveHint();
    }
    _profile->setSolvedWithoutCount(_solvedStreak);
    PCTrackEvent("Puzzle Complete");
}

void GameScene::showContinueButton() {
    _awaitingContinue = true;
    _inputReady = true;
    _continueButton->setVisible(true);
    _rewardLabel->setVisible(true);
    _rewardCoin->setVisible(true);
    auto* pulse = engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.15f),
                                            engine::ScaleTo::create(0.2f, 0.75f),
                                            engine::ScaleTo::create(0.1f, 1)});
    _rewardCoin->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.25f), engine::Repeat::create(pulse, 4)}));
}

void GameScene::handleContinueClick() {
    const float W = _layout.width;
    const float K = _layout.keypadRowY;
    _continueButton->setVisible(false);
    _correctBanner->stopAllActions();
    _correctBanner->setScale(0);
    _rewardLabel->setVisible(false);
    _askFriendsButton->setVisible(true);
    _useHintButton->setVisible(true);
    _answerContainer->setPosition(W / 2, _layout.answerRowY);
    _questionLabel->setString("");
    _questionLabel->setPosition(350, _layout.questionRowY);

    _rewardCoin->stopAllActions();
    // Onto the header's coin symbol, wherever the screen class puts the header row.
    _rewardCoin->runAction(engine::MoveTo::create(0.4f, _header.coinSymbol->getPosition()));
    runAfter(0.4f, [this, K] {
        _rewardCoin->setVisible(false);
        _rewardCoin->setPosition(280, K + 96);
        _header.showCoins(_profile->getCoinsGrouped());
    });

    populateQuestion();

    const int p = _catalogue->getPos();
    if (p % 10 != 0) {
        Sounds::play("Kivo_CoinFly");
    } else {
        showParticleAnimation();
        Sounds::play("Kivo_LevelUp");
        PCTrackEvent("Level Up");
    }
    if (p == kRatePromptPosition) showRateApp();
    _awaitingContinue = false;
}

void GameScene::showParticleAnimation() {
    if (engine::ParticleSystem* confetti = engine::ParticleSystem::create(kConfettiFile)) {
        confetti->setName("confetti");
        addChild(confetti);
    }
}

void GameScene::showGameCompletedDialog() {
    if (_completedShown) return;
    const float W = _layout.width;
    const float Q = _layout.questionRowY;
    const float K = _layout.keypadRowY;
    _askFriendsButton->setVisible(false);
    _useHintButton->setVisible(false);
    _questionBox->setVisible(false);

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
        if (line.look == Look::Black) text = withLineBreak(text);
        engine::Label* label = makeLabel(text, line.size, Vec2(0.5f, 0.5f));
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
        engine::Label* label = makeLabel(Strings::text(b.text), 36, Vec2(0.5f, 0.65f));
        label->setTextColor(Color4B(b.textColour, 255));
        label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(label);
        addChild(button);
        addCongratsButton(button);
    }
    _completedShown = true;
    _inputReady = true;
}

void GameScene::keepClearOfTheTabs(engine::Label* label) {
    auto* social = dynamic_cast<SocialMenu*>(getChildByName("socialMenu"));
    if (!social) return;
    const engine::Rect tabs = social->getClosedTabsBox();
    const engine::Rect text = label->getBoundingBox();
    if (text.getMaxY() < tabs.getMinY() || text.getMinY() > tabs.getMaxY()) return;
    // Centred, so the room is what the tabs leave on both sides.
    engine::scaleToFit(label, engine::Size(_layout.width - 2 * (tabs.getMaxX() + kTabsMargin), 0));
}

void GameScene::addCongratsButton(engine::Node* button) {
    engine::addTapListeners({button}, {[this](engine::Touch* t, engine::Event* e) { return onCongratsTouchBegan(t, e); },
                                       [this](engine::Touch* t, engine::Event* e) { onClickCongratsButtons(t, e); }});
}

bool GameScene::onCongratsTouchBegan(engine::Touch* touch, engine::Event* event) {
    return engine::hitTest(event->getCurrentTarget(), touch) && _inputReady &&
           ScreenState::current().openDialog() == DIALOG_NONE && _completedShown;
}

void GameScene::onClickCongratsButtons(engine::Touch* touch, engine::Event* event) {
    engine::Node* button = event->getCurrentTarget();
    if (!engine::hitTest(button, touch)) return;
    const std::string& name = button->getName();
    if (name == "rate") PCRateApp();
    else if (name == "share") PCFBShare();
    else if (name == "tweet") PCTweet();
    Sounds::play("Kivo_ButtonClick");
}

bool GameScene::saveGameState(int pos) {
    // A paid puzzle is over: the file never holds a finished board.
    // Nor one for a puzzle that could not be read: it would restore as an empty board.
    if (_awaitingContinue || _completedShown || isPuzzlePaid() || _board.slotCount() == 0) return false;
    SavedGameState state = _board.toSaved(pos);
    state.hint = _boardHint;
    return engine::Plist::writeFile(engine::FileUtils::getInstance()->getWritablePath() + SavedGameState::kFileName,
                                    state.toValue());
}

bool GameScene::restoreGameState(int pos) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + SavedGameState::kFileName;
    if (!files->isFileExist(path)) return false;
    SavedGameState state = SavedGameState::fromValue(engine::Value(engine::Plist::loadMap(path)));
    if (state.pos != pos || state.version != SavedGameState::kVersion) return false;
    if (!showSavedBoard(state)) return false;
    _boardHint = state.hint;
    const auto& tiles = _board.tiles();
    if (std::any_of(tiles.begin(), tiles.end(), [](const BoardModel::Tile& tile) { return tile.exposed; }) ||
        _profile->getLastLetterRemovedPos() == pos) {
        _hintUsed = true;
    }
    return true;
}

void GameScene::addSceneEventListeners() {
    _coinsChangedListener = GameEvents::listen(GameEvents::COINS_CHANGED, [this] { coinsChangedCallback(); });
    _goingBackgroundListener = GameEvents::listen(GameEvents::GOING_BACKGROUND, [this] { goingBackgroundCallback(); });
    _profileRestoredListener = GameEvents::listen(GameEvents::PROFILE_RESTORED, [this] { profileRestoredCallback(); });
    // Lives as long as the scene; entering again must not add a second one (two hints per video).
    if (!_freeHintListenerAdded) {
        dispatcher()->addEventListenerWithSceneGraphPriority(
            GameEvents::listener(GameEvents::FREE_HINT_BY_AD,
                                 [this](const std::string& placement) { _hints.onFreeHint(placement); }),
            this);
        _freeHintListenerAdded = true;
    }
}

void GameScene::removeSceneEventListeners() {
    for (engine::EventListenerCustom** listener :
         {&_coinsChangedListener, &_goingBackgroundListener, &_profileRestoredListener}) {
        if (*listener) dispatcher()->removeEventListener(*listener);
        *listener = nullptr;
    }
}

void GameScene::coinsChangedCallback() { _header.showCoins(_profile->getCoinsGrouped()); }

void GameScene::goingBackgroundCallback() { saveGameState(_currentPos); }

void GameScene::profileRestoredCallback() {
    _header.showCoins(_profile->getCoinsGrouped());
    followCataloguePosition();
}

void GameScene::followCataloguePosition() {
    // A puzzle being solved gives way to the catalogue's at once; a solved one leads there through
    // continue, and the end of the game has no puzzle to change.
    if (_completedShown || _board.isRowRight() || _catalogue->getPos() == _currentPos) return;
    populateQuestion();
}

void GameScene::onHeaderTapped(engine::Node* node) {
    if (node == _header.rightArea) {
        // The slide menu opens itself from its own area over the menu icon.
        Sounds::play("Kivo_Window_Appear");
    } else if (node == _header.coinCounterBackground) {
        showCoins(0);
    } else if (node == _askFriendsButton) {
        Sounds::play("Kivo_ButtonClick");
        PCAskFriends(_currentPos);
    } else if (node == _useHintButton) {
        showHints();
    } else if (node == _header.leftArea) {
        goHome();
    } else if (node == _continueButton && _awaitingContinue) {
        handleContinueClick();
    }
}

void GameScene::showCoins(float) { _dialogs.showCoins(); }

void GameScene::showSettings() { _dialogs.showSettings(); }

void GameScene::showDailyCoins() { _dialogs.showDailyRewards(); }

void GameScene::showRateApp() {
    if (!_rateDialog) {
        _rateDialog = Rate::createDialog();
        if (!_rateDialog) return;
        _rateDialog->setName("rateDialog");
        addChild(_rateDialog, kDialogZOrder);
    }
    _rateDialog->show();
}

void GameScene::slideMenuActionCallback(SlideMenu::EventType event) { _dialogs.onSlideMenuChoice(event); }

void GameScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    const int open = ScreenState::current().openDialog();
    if (_dialogs.closeForBack(open) || _hints.closeForBack(open)) return;
    switch (open) {
        case DIALOG_RATE:
            if (_rateDialog) _rateDialog->hide();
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
    Sounds::play("Kivo_ButtonClick");
    PCShowFullscreenAd();
}

void GameScene::showHints() { _hints.showHints(); }

void GameScene::performHintActionCallback(Hints::EventType event) { _hints.onHintsChoice(event); }

void GameScene::showHintChoose(HintChoose::Type type) { _hints.showHintChoose(type); }

void GameScene::performHintChooseActionCallback(HintChoose::Type type) { _hints.payWithCoins(type); }

void GameScene::onClickExpose(bool paid) { _hints.expose(paid); }

void GameScene::onClickRemove(bool paid) { _hints.remove(paid); }

void GameScene::onClickSolve(bool paid) { _hints.solve(paid); }

Emoji* GameScene::answerTileFor(int slot) const {
    const int tile = _board.answerTileFor(slot);
    return tile < 0 ? nullptr : tileSprite(tile);
}

Emoji* GameScene::findEmojiFromPlaced(int slot) const {
    const int tile = _board.tileInSlot(slot);
    return tile < 0 ? nullptr : tileSprite(tile);
}

void GameScene::exposeRandomSlot(bool paid) {
    const std::vector<int> candidates = _board.openSlots();
    if (candidates.empty()) return;
    const int s = candidates[uniform(0, static_cast<int>(candidates.size()) - 1)];
    engine::RefPtr<Emoji> tile(answerTileFor(s));
    if (!tile) return;
    _inputReady = false;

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
    if (flyIntoSlot(tile, slot, true)) _hints.tileExposed(paid);
}

std::vector<engine::RefPtr<Emoji>> GameScene::findIncorrectEmojis() {
    std::vector<engine::RefPtr<Emoji>> tiles = _keypadTiles;
    shuffleKeypad(tiles);
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(),
                               [this](const engine::RefPtr<Emoji>& tile) { return _board.isAnswerPicture(tile->getId()); }),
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
    _inputReady = false;
    tile->stopAllActions();
    tile->runAction(engine::Sequence::create(
        {engine::EaseBounceOut::create(engine::ScaleTo::create(kRemoveSeconds, 0)), engine::RemoveSelf::create()}));
    runAfter(kRemoveSeconds, [this] { _inputReady = true; });
    if (const int slot = dropTile(tile); slot >= 0) {
        stillShadow(slot)->runAction(engine::ScaleTo::create(kRemoveSeconds, 0));
    }
}

void GameScene::solveOpenSlots() {
    const std::vector<int> open = _board.openSlots();
    for (int s : open) {
        if (Emoji* occupant = findEmojiFromPlaced(s)) placeEmojiBack(occupant, false, true);
    }
    for (int s : open) {
        if (Emoji* tile = answerTileFor(s)) solveEmojiOneByOne(tile, s);
    }
    runAfter(kSolveFlightSeconds, [this] { _inputReady = true; });
}

void GameScene::solveEmojiOneByOne(Emoji* tile, int slot) {
    if (!putInSlot(tile, slot, true)) return;
    _inputReady = false;
    tile->runAction(engine::Spawn::create({engine::JumpTo::create(kSolveFlightSeconds, _board.slots()[slot].centre, 100, 1),
                                           engine::ScaleTo::create(kSolveFlightSeconds, slotTileScale())}));
    stillShadow(slot)->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.1f, 1)}));
}
