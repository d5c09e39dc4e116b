#include "help/HelpScene.h"

#include <algorithm>
#include <utility>

#include "catalogue/LevelHelper.h"
#include "dialogs/DialogLook.h"
#include "dialogs/OpenDialog.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/storage/FileUtils.h"
#include "engine/nodes/HitTest.h"
#include "engine/text/Label.h"
#include "engine/platform/MessageBox.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/events/Touch.h"
#include "engine/nodes/TransitionSlideInL.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"
#include "profile/GameHelper.h"
#include "puzzle/FrameSprite.h"
#include "puzzle/QuestionFit.h"
#include "scenes/HomeScene.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"
#include "screen/Strings.h"
#include "social/AvatarFiles.h"
#include "social/RoundCorneredSprite.h"
#include "social/SyncHelper.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

namespace {

const char* const kFont = "fonts/Gotham-Rounded-Bold.ttf";
const Color3B kQuestionColour{4, 66, 89};
constexpr float kHomeSlideSeconds = 0.25f;
constexpr float kAvatarScale = 0.56f;
const Vec2 kAvatarOffset{582, -190};  // x, and y below the header row
// The question box picture's corners: its rounding, border and shadow.
constexpr float kQuestionBoxCorner = 48;
// How far the friend's message box's tail hangs below its body.
constexpr float kMessageTailHeight = 20;
// Space between the question box and the message above it or the slots below it: enough to
// read as apart even on the smallest screen.
constexpr float kQuestionBoxGap = 14;

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

engine::Label* blackLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    label->setAnchorPoint(Vec2(0.5f, 0.65f));
    label->setTextColor(Color4B(Color3B::black(), 255));
    return label;
}

// Rows that lie lower than the puzzle scene's, under the friend's message: offsets from the top
// of the screen for the question and the answer row.
struct HelpRows {
    float question, answer;
};

HelpRows helpRows(int screenType, bool tallScreen) {
    switch (screenType) {
        case 0: return {260, 460};
        case 1: return {300, 520};
        case 2: return tallScreen ? HelpRows{325, 580} : HelpRows{350, 605};
        default: return {375, 610};
    }
}

}  // namespace

HelpScene::HelpScene() : PuzzleBoard(DecoyRule::helpScene()) {}

bool HelpScene::init(HELP_ACTION helpMode, int helpLevel, std::string friendAccount, std::string message) {
    _mode = helpMode;
    _level = helpLevel;
    _friendId = std::move(friendAccount);
    _messageId = std::move(message);
    return init();
}

engine::Scene* createFriendPuzzleScene(HELP_ACTION mode, int level, const std::string& friendId,
                                       const std::string& messageId) {
    return HelpScene::createScene(mode, level, friendId, messageId);
}

engine::Scene* HelpScene::createScene(HELP_ACTION mode, int level, const std::string& friendId,
                                      const std::string& messageId) {
    HelpScene* layer = HelpScene::create(mode, level, friendId, messageId);
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    layer->setName("parent");
    scene->addChild(layer);
    scene->setTag(kSceneTag);
    return scene;
}

HelpScene* HelpScene::create(HELP_ACTION mode, int level, const std::string& friendId,
                             const std::string& messageId) {
    return engine::create<HelpScene>(mode, level, friendId, messageId);
}

BoardLayout HelpScene::layoutFor(int screenType, bool tallScreen, float width, float height) {
    BoardLayout layout = BoardLayout::forScreen(screenType, tallScreen, width, height);
    const HelpRows rows = helpRows(screenType, tallScreen);
    layout.questionRowY = height - rows.question;
    layout.answerRowY = height - rows.answer;
    return layout;
}

bool HelpScene::init() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!initWithColor(Color4B(255, 255, 255, 255), visible.width, visible.height)) return false;

    _profile = GameHelper::sharedGame();
    _catalogue = LevelHelper::sharedLevelHelper();
    _inputReady = false;
    initBoard(layoutFor(ScreenState::current().screenClass(), ScreenState::current().isTallScreen(), visible.width, visible.height));

    addBackground();

    SceneHeader::Style style;
    style.levelWordSize = 10;
    style.levelNumberDrop = 5;
    _header = SceneHeader::build(this, _layout, style, _profile->getCoinsGrouped(),
                                Strings::text("level"));
    buildQuestion();
    fitQuestionBoxBelow(buildFriendMessage());
    addChild(_answerContainer);
    addChild(_keypadContainer);
    addOverlays([this](SlideMenu::EventType event) { slideMenuActionCallback(event); });

    addKeyListener();

    PCRefreshMessagesAndFriends();
    loadSendOrOKScreen();
    populateQuestion();
    return true;
}

void HelpScene::buildQuestion() {
    const float q = _layout.questionRowY;
    if (auto* box = engine::Scale9Sprite::createWithSpriteFrameName("question-box.png", engine::Rect())) {
        // The rounded corners stay as drawn when the box is lower than its picture.
        const engine::Size picture = box->getOriginalSize();
        box->setCapInsets(engine::Rect(kQuestionBoxCorner, kQuestionBoxCorner, picture.width - 2 * kQuestionBoxCorner,
                                       picture.height - 2 * kQuestionBoxCorner));
        _questionBox = box;
    } else {
        _questionBox = engine::Node::create();  // a sheet without the frame: an empty box
        _questionBox->setAnchorPoint(Vec2(0.5f, 0.5f));
    }
    _questionBox->setPosition(350, q);
    _questionBox->setName("questionBox");
    _questionBox->setVisible(false);
    addChild(_questionBox);
    // Unlike the puzzle scene, multi-line phrases keep this anchor too.
    _questionLabel = engine::Label::createWithTTF("", kFont, 52);
    _questionLabel->setAnchorPoint(Vec2(0.5f, 0.65f));
    _questionLabel->setTextColor(Color4B(kQuestionColour, 255));
    _questionLabel->setAlignment(engine::TextAlignment::Center);
    _questionLabel->setPosition(350, q);
    _questionLabel->setName("question");
    addChild(_questionLabel);
}

engine::Node* HelpScene::buildFriendMessage() {
    const float y = _layout.headerRowY;
    engine::Sprite* box = frameSprite("solve-message-box.png");
    box->setPosition(350, y - 110);
    box->setName("friendMessage");
    const engine::Size size = box->getContentSize();
    engine::Label* text =
        blackLabel(_mode == SOLVE_FOR_FRIEND ? "Can you help me solve this?" : "Puzzle solved!", 31);
    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(size.width * 0.5f, size.height * 0.55f);
    box->addChild(text);
    addChild(box);

    engine::Sprite* frame = frameSprite("avatar-frame-shadow.png");
    frame->setPosition(kAvatarOffset.x, y + kAvatarOffset.y);
    frame->setName("avatarFrame");
    addChild(frame, 1);

    // A hidden placeholder until the friend's picture is there (now or when it arrives).
    _avatar = engine::Sprite::create("img/mask.png");
    if (!_avatar) _avatar = engine::Sprite::create();
    _avatar->setName(AvatarFiles::pathFor(_friendId));
    _avatar->setVisible(false);
    showAvatarPicture();
    _avatar->setScale(engine::Director::getInstance()->getContentScaleFactor() * kAvatarScale);
    _avatar->setPosition(kAvatarOffset.x, y + kAvatarOffset.y);
    addChild(_avatar, 0);
    return box;
}

void HelpScene::fitQuestionBoxBelow(const engine::Node* message) {
    const float q = _layout.questionRowY;
    // The message's tail hangs at its right end, beside the box: the box stays below its body.
    const float messageBody = message->getBoundingBox().getMinY() + kMessageTailHeight;
    const float answerTop = _layout.answerRowY + _layout.answerAreaHeight / 2;
    const float halfRoom = std::min(messageBody - kQuestionBoxGap - q, q - answerTop - kQuestionBoxGap);
    const engine::Size picture = _questionBox->getContentSize();
    _questionBox->setContentSize(engine::Size(picture.width, std::clamp(2 * halfRoom, 0.0f, picture.height)));
}

bool HelpScene::showAvatarPicture() {
    const std::string& path = _avatar->getName();
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return false;
    engine::Sprite* picture = engine::Sprite::create(path);
    engine::Sprite* masked = picture ? RoundCorneredSprite::getMaskedSprite(picture->getTexture()) : nullptr;
    if (!masked) return false;
    _avatar->setTexture(masked->getTexture());
    _avatar->setTextureRect(masked->getTextureRect());
    _avatar->setFlippedY(true);
    _avatar->setVisible(true);
    return true;
}

void HelpScene::loadSendOrOKScreen() {
    _button = frameSprite("button-with-shadow.png");
    _button->setPosition(_layout.width / 2, _layout.keypadRowY);
    _button->setVisible(false);
    _button->setName(_mode == SOLVE_FOR_FRIEND ? "send" : "ok");
    const engine::Size size = _button->getContentSize();
    engine::Label* label = blackLabel(Strings::text(_mode == SOLVE_FOR_FRIEND ? "send" : "ok"), 30);
    label->setPosition(size.width / 2, size.height / 2);
    _button->addChild(label);
    addChild(_button);
}

bool HelpScene::isPuzzleLevel() const {
    return _level >= 0 && _level < _catalogue->getTotalQuestions();
}

void HelpScene::updateProgress() {
    _header.showProgress(_catalogue->getPos(), _catalogue->getTotalQuestions());
}

void HelpScene::populateQuestion() {
    updateProgress();
    resetPuzzleConfig();
    if (!isPuzzleLevel()) {
        // A puzzle this version does not have (or a position that is none): the friend's game
        // is newer, or the message is damaged.
        engine::MessageBox::show("Update", "update!");
        return;
    }
    _questionBox->setVisible(true);
    if (!_catalogue->hasPuzzle(_level)) {
        // Its level file could not be read: nothing to solve or send.
        _questionLabel->setString(DialogLook::withLineBreak(Strings::text("puzzle_not_loaded")));
        fitQuestion(_questionLabel, _questionBox);
        _inputReady = true;
        return;
    }
    _questionLabel->setString(_catalogue->getDataString(_level, "answer"));
    fitQuestion(_questionLabel, _questionBox);
    loadAnswerFrame();
    loadEmojiKeyPad();
    if (_mode == VIEW_FRIEND_SOLUTION) populateAnswer();
    _inputReady = true;
}

void HelpScene::checkCorrectAnswer() {
    if (!_board.isRowFull()) return;
    if (!_board.isRowRight()) {
        Sounds::play("Kivo_Incorrect");
        return;
    }
    _inputReady = false;
    Sounds::play("Kivo_Correct");
    showButton();
}

void HelpScene::showButton() {
    freezeTiles();
    _button->setVisible(true);
    _inputReady = true;
}

void HelpScene::populateAnswer() {
    for (int s : _board.openSlots()) {
        const auto& tiles = _board.tiles();
        auto match = std::find_if(tiles.begin(), tiles.end(), [&](const BoardModel::Tile& tile) {
            return tile.id == _board.slots()[s].answer && !tile.placed();
        });
        if (match != tiles.end()) solveEmojiOneByOne(tileSprite(static_cast<int>(match - tiles.begin())), s);
    }
    showButton();
}

void HelpScene::solveEmojiOneByOne(Emoji* tile, int slot) {
    if (!putInSlot(tile, slot, false)) return;
    tile->setPosition(_board.slots()[slot].centre);
    tile->setScale(slotTileScale());
    stillShadow(slot)->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.36f), engine::ScaleTo::create(0.15f, 1)}));
}

void HelpScene::handleButtonClick() {
    Sounds::play("Kivo_ButtonClick");
    if (_mode == VIEW_FRIEND_SOLUTION) {
        // The notice stays until the player's own game has reached the puzzle, so it can be
        // looked at again after solving it.
        if (_catalogue->getPos() >= _level) sharedSyncHelper()->deleteMessageWithId(_messageId);
        goHome(false);
    } else if (_mode == SOLVE_FOR_FRIEND) {
        sharedSyncHelper()->setTempMsgId(_messageId);
        PCSolvePuzzle(_level, _friendId.c_str());
    }
}

void HelpScene::onEnter() {
    PuzzleBoard::onEnter();
    ScreenState::current().sceneStarted(this);
    addHeaderTouchEvents();
    addEventListeners();
    _header.showCoins(_profile->getCoinsGrouped());
    PCShowAd();
}

void HelpScene::onExit() {
    removeEventListeners();
    PCHideAd();
    PuzzleBoard::onExit();
}

void HelpScene::addHeaderTouchEvents() {
    addTapListeners({_header.rightArea, _header.coinCounterBackground, _header.leftArea, _button});
}

bool HelpScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return isTapAllowed(event->getCurrentTarget(), touch);
}

void HelpScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Node* node = event->getCurrentTarget();
    if (!engine::hitTest(node, touch)) return;
    if (node == _header.rightArea) {
        // The slide menu opens itself from its own area over the menu icon.
        Sounds::play("Kivo_Window_Appear");
    } else if (node == _header.coinCounterBackground) {
        showCoins();
    } else if (node == _header.leftArea) {
        goHome(true);
    } else if (node == _button) {
        handleButtonClick();
    }
}

void HelpScene::addEventListeners() {
    _coinsChangedListener =
        GameEvents::listen(GameEvents::COINS_CHANGED, [this] { _header.showCoins(_profile->getCoinsGrouped()); });
    _imageDownloadedListener = GameEvents::listen(GameEvents::IMAGE_DOWNLOADED, [this] { onImageDownloaded(); });
    _solvedFinishedListener = GameEvents::listen(GameEvents::SOLVED_FINISHED, [this] { goHome(true); });
    // The header shows the player's own coins and level, which a restored profile replaces.
    _profileRestoredListener = GameEvents::listen(GameEvents::PROFILE_RESTORED, [this] {
        _header.showCoins(_profile->getCoinsGrouped());
        updateProgress();
    });
}

void HelpScene::removeEventListeners() {
    for (engine::EventListenerCustom** listener :
         {&_coinsChangedListener, &_imageDownloadedListener, &_solvedFinishedListener, &_profileRestoredListener}) {
        if (*listener) dispatcher()->removeEventListener(*listener);
        *listener = nullptr;
    }
}

void HelpScene::onImageDownloaded() {
    if (_avatar && !_avatar->isVisible()) showAvatarPicture();
}

void HelpScene::showCoins() { _dialogs.showCoins(); }

void HelpScene::showSettings() { _dialogs.showSettings(); }

void HelpScene::showDailyCoins() { _dialogs.showDailyRewards(); }

void HelpScene::slideMenuActionCallback(SlideMenu::EventType event) { _dialogs.onSlideMenuChoice(event); }

void HelpScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    const int open = ScreenState::current().openDialog();
    if (_dialogs.closeForBack(open) || open != DIALOG_NONE) return;
    // The overlay and the menu take this key themselves while they are in the way.
    if (overlaysAtRest()) goHome(true);
}

void HelpScene::goHome(bool withSound) {
    if (_leaving) return;
    engine::Scene* home = HomeScene::createScene();
    if (!home) return;
    _leaving = true;
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(kHomeSlideSeconds, home));
    if (withSound) Sounds::play("Kivo_ButtonClick");
    PCShowFullscreenAd();
}
