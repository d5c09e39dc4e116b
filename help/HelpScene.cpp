#include "help/HelpScene.h"

#include <algorithm>
#include <utility>

#include "catalogue/LevelHelper.h"
#include "dialogs/OpenDialog.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/FileUtils.h"
#include "engine/HitTest.h"
#include "engine/Label.h"
#include "engine/MessageBox.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TransitionSlideInL.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"
#include "profile/GameHelper.h"
#include "puzzle/FrameSprite.h"
#include "puzzle/QuestionFit.h"
#include "scenes/HomeScene.h"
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
constexpr float kMessageTailHeight = 18;
// Space between the question box and the message above it or the slots below it.
constexpr float kQuestionBoxGap = 6;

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
    mode = helpMode;
    level = helpLevel;
    friendId = std::move(friendAccount);
    messageId = std::move(message);
    return init();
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

    profile = GameHelper::sharedGame();
    catalogue = LevelHelper::sharedLevelHelper();
    inputReady = false;
    initBoard(layoutFor(profile->getScreenType(), profile->tallScreen, visible.width, visible.height));

    addBackground();

    SceneHeader::Style style;
    style.levelWordSize = 10;
    style.levelNumberDrop = 5;
    header = SceneHeader::build(this, layout, style, profile->getCoinsGrouped(),
                                profile->getLocalizedString("level"));
    buildQuestion();
    fitQuestionBoxBelow(buildFriendMessage());
    addChild(answerContainer);
    addChild(keypadContainer);
    addOverlays([this](SlideMenu::EventType event) { slideMenuActionCallback(event); });

    addKeyListener();

    PCRefreshMessagesAndFriends();
    loadSendOrOKScreen();
    populateQuestion();
    return true;
}

void HelpScene::buildQuestion() {
    const float q = layout.questionRowY;
    if (auto* box = engine::Scale9Sprite::createWithSpriteFrameName("question-box.png", engine::Rect())) {
        // The rounded corners stay as drawn when the box is lower than its picture.
        const engine::Size picture = box->getOriginalSize();
        box->setCapInsets(engine::Rect(kQuestionBoxCorner, kQuestionBoxCorner, picture.width - 2 * kQuestionBoxCorner,
                                       picture.height - 2 * kQuestionBoxCorner));
        questionBox = box;
    } else {
        questionBox = engine::Node::create();  // a sheet without the frame: an empty box
        questionBox->setAnchorPoint(Vec2(0.5f, 0.5f));
    }
    questionBox->setPosition(350, q);
    questionBox->setName("questionBox");
    questionBox->setVisible(false);
    addChild(questionBox);
    // Unlike the puzzle scene, multi-line phrases keep this anchor too.
    questionLabel = engine::Label::createWithTTF("", kFont, 52);
    questionLabel->setAnchorPoint(Vec2(0.5f, 0.65f));
    questionLabel->setTextColor(Color4B(kQuestionColour, 255));
    questionLabel->setAlignment(engine::TextAlignment::Center);
    questionLabel->setPosition(350, q);
    questionLabel->setName("question");
    addChild(questionLabel);
}

engine::Node* HelpScene::buildFriendMessage() {
    const float y = layout.headerRowY;
    engine::Sprite* box = frameSprite("solve-message-box.png");
    box->setPosition(350, y - 110);
    box->setName("friendMessage");
    const engine::Size size = box->getContentSize();
    engine::Label* text =
        blackLabel(mode == SOLVE_FOR_FRIEND ? "Can you help me solve this?" : "Puzzle solved!", 31);
    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(size.width * 0.5f, size.height * 0.55f);
    box->addChild(text);
    addChild(box);

    engine::Sprite* frame = frameSprite("avatar-frame-shadow.png");
    frame->setPosition(kAvatarOffset.x, y + kAvatarOffset.y);
    frame->setName("avatarFrame");
    addChild(frame, 1);

    // A hidden placeholder until the friend's picture is there (now or when it arrives).
    avatar = engine::Sprite::create("img/mask.png");
    if (!avatar) avatar = engine::Sprite::create();
    avatar->setName(AvatarFiles::pathFor(friendId));
    avatar->setVisible(false);
    showAvatarPicture();
    avatar->setScale(engine::Director::getInstance()->getContentScaleFactor() * kAvatarScale);
    avatar->setPosition(kAvatarOffset.x, y + kAvatarOffset.y);
    addChild(avatar, 0);
    return box;
}

void HelpScene::fitQuestionBoxBelow(const engine::Node* message) {
    const float q = layout.questionRowY;
    // The message's tail hangs at its right end, beside the box: the box stays below its body.
    const float messageBody = message->getBoundingBox().getMinY() + kMessageTailHeight;
    const float answerTop = layout.answerRowY + layout.answerAreaHeight / 2;
    const float halfRoom = std::min(messageBody - kQuestionBoxGap - q, q - answerTop - kQuestionBoxGap);
    const engine::Size picture = questionBox->getContentSize();
    questionBox->setContentSize(engine::Size(picture.width, std::clamp(2 * halfRoom, 0.0f, picture.height)));
}

bool HelpScene::showAvatarPicture() {
    const std::string& path = avatar->getName();
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return false;
    engine::Sprite* picture = engine::Sprite::create(path);
    engine::Sprite* masked = picture ? RoundCorneredSprite::getMaskedSprite(picture->getTexture()) : nullptr;
    if (!masked) return false;
    avatar->setTexture(masked->getTexture());
    avatar->setTextureRect(masked->getTextureRect());
    avatar->setFlippedY(true);
    avatar->setVisible(true);
    return true;
}

void HelpScene::loadSendOrOKScreen() {
    button = frameSprite("button-with-shadow.png");
    button->setPosition(layout.width / 2, layout.keypadRowY);
    button->setVisible(false);
    button->setName(mode == SOLVE_FOR_FRIEND ? "send" : "ok");
    const engine::Size size = button->getContentSize();
    engine::Label* label = blackLabel(profile->getLocalizedString(mode == SOLVE_FOR_FRIEND ? "send" : "ok"), 30);
    label->setPosition(size.width / 2, size.height / 2);
    button->addChild(label);
    addChild(button);
}

bool HelpScene::isPuzzleLevel() const {
    return level >= 0 && level < catalogue->getTotalQuestions();
}

void HelpScene::updateProgress() {
    header.showProgress(catalogue->getPos());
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
    questionBox->setVisible(true);
    questionLabel->setString(catalogue->getDataString(level, "answer"));
    fitQuestion(questionLabel, questionBox);
    loadAnswerFrame();
    loadEmojiKeyPad();
    if (mode == VIEW_FRIEND_SOLUTION) populateAnswer();
    inputReady = true;
}

void HelpScene::checkCorrectAnswer() {
    if (!board.isRowFull()) return;
    if (!board.isRowRight()) {
        profile->playSound("Kivo_Incorrect");
        return;
    }
    inputReady = false;
    profile->playSound("Kivo_Correct");
    showButton();
}

void HelpScene::showButton() {
    freezeTiles();
    button->setVisible(true);
    inputReady = true;
}

void HelpScene::populateAnswer() {
    for (int s : board.openSlots()) {
        const auto& tiles = board.tiles();
        auto match = std::find_if(tiles.begin(), tiles.end(), [&](const BoardModel::Tile& tile) {
            return tile.id == board.slots()[s].answer && !tile.placed();
        });
        if (match != tiles.end()) solveEmojiOneByOne(tileSprite(static_cast<int>(match - tiles.begin())), s);
    }
    showButton();
}

void HelpScene::solveEmojiOneByOne(Emoji* tile, int slot) {
    if (!putInSlot(tile, slot, false)) return;
    tile->setPosition(board.slots()[slot].centre);
    tile->setScale(slotTileScale());
    stillShadow(slot)->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.36f), engine::ScaleTo::create(0.15f, 1)}));
}

void HelpScene::handleButtonClick() {
    profile->playSound("Kivo_ButtonClick");
    if (mode == VIEW_FRIEND_SOLUTION) {
        // The notice stays until the player's own game has reached the puzzle, so it can be
        // looked at again after solving it.
        if (catalogue->getPos() >= level) sharedSyncHelper()->deleteMessageWithId(messageId);
        goHome(false);
    } else if (mode == SOLVE_FOR_FRIEND) {
        sharedSyncHelper()->setTempMsgId(messageId);
        PCSolvePuzzle(level, friendId.c_str());
    }
}

void HelpScene::onEnter() {
    PuzzleBoard::onEnter();
    OpenDialog::sceneStarted(this);
    addHeaderTouchEvents();
    addEventListeners();
    header.showCoins(profile->getCoinsGrouped());
    PCShowAd();
}

void HelpScene::onExit() {
    removeEventListeners();
    PCHideAd();
    PuzzleBoard::onExit();
}

void HelpScene::addHeaderTouchEvents() {
    addTapListeners({header.rightArea, header.coinCounterBackground, header.leftArea, button});
}

bool HelpScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return isTapAllowed(event->getCurrentTarget(), touch);
}

void HelpScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Node* node = event->getCurrentTarget();
    if (!engine::hitTest(node, touch)) return;
    if (node == header.rightArea) {
        // The slide menu opens itself from its own area over the menu icon.
        profile->playSound("Kivo_Window_Appear");
    } else if (node == header.coinCounterBackground) {
        showCoins();
    } else if (node == header.leftArea) {
        goHome(true);
    } else if (node == button) {
        handleButtonClick();
    }
}

void HelpScene::addEventListeners() {
    coinsChangedListener =
        GameEvents::listen(GameEvents::COINS_CHANGED, [this] { header.showCoins(profile->getCoinsGrouped()); });
    imageDownloadedListener = GameEvents::listen(GameEvents::IMAGE_DOWNLOADED, [this] { onImageDownloaded(); });
    solvedFinishedListener = GameEvents::listen(GameEvents::SOLVED_FINISHED, [this] { goHome(true); });
    // The header shows the player's own coins and level, which a restored profile replaces.
    profileRestoredListener = GameEvents::listen(GameEvents::PROFILE_RESTORED, [this] {
        header.showCoins(profile->getCoinsGrouped());
        updateProgress();
    });
}

void HelpScene::removeEventListeners() {
    for (engine::EventListenerCustom** listener :
         {&coinsChangedListener, &imageDownloadedListener, &solvedFinishedListener, &profileRestoredListener}) {
        if (*listener) dispatcher()->removeEventListener(*listener);
        *listener = nullptr;
    }
}

void HelpScene::onImageDownloaded() {
    if (avatar && !avatar->isVisible()) showAvatarPicture();
}

void HelpScene::showCoins() { dialogs.showCoins(); }

void HelpScene::showSettings() { dialogs.showSettings(); }

void HelpScene::showDailyCoins() { dialogs.showDailyRewards(); }

void HelpScene::slideMenuActionCallback(SlideMenu::EventType event) { dialogs.onSlideMenuChoice(event); }

void HelpScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::Back) return;
    const int open = profile->getDialogInfo();
    if (dialogs.closeForBack(open) || open != DIALOG_NONE) return;
    // The overlay and the menu take this key themselves while they are in the way.
    if (overlaysAtRest()) goHome(true);
}

void HelpScene::goHome(bool withSound) {
    if (leaving) return;
    engine::Scene* home = HomeScene::createScene();
    if (!home) return;
    leaving = true;
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInL::create(kHomeSlideSeconds, home));
    if (withSound) profile->playSound("Kivo_ButtonClick");
    PCShowFullscreenAd();
}
