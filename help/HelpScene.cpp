/*
 * Builds a board scene for one friend's puzzle and drives it by mode. init() stores the request
 * and lays out the nodes, then populateQuestion() loads the level. When solving, a filled row goes
 * to checkCorrectAnswer(), which reveals the button if the row is right; when viewing,
 * populateAnswer() fills the slots and reveals it at once. A tap on it ends in
 * handleButtonClick(), which goes home or calls the host, whose confirmation comes back as
 * SOLVED_FINISHED. The event listeners exist only between onEnter() and onExit().
 */
#include "help/HelpScene.h"

#include <algorithm>
#include <utility>

#include "catalogue/LevelHelper.h"
#include "dialogs/DialogLook.h"
#include "dialogs/OpenDialog.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/platform/MessageBox.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"
#include "profile/GameHelper.h"
#include "puzzle/FrameSprite.h"
#include "puzzle/QuestionFit.h"
#include "puzzle/SceneLabel.h"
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
constexpr float kAvatarScale = 0.56f;
const Vec2 kAvatarOffset{582, -190};  // x, and y below the header row
// The question box picture's corners: its rounding, border and shadow.
constexpr float kQuestionBoxCorner = 48;
// How far the friend's message box's tail hangs below its body.
constexpr float kMessageTailHeight = 20;
// Space between the question box and the message above it or the slots below it: enough to
// read as apart even on the smallest screen.
constexpr float kQuestionBoxGap = 14;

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

// Only class 2 looks at tallScreen; a class other than 0, 1 or 2 gets the last pair.
HelpRows helpRows(int screenType, bool tallScreen) {
    switch (screenType) {
        case 0: return {260, 460};
        case 1: return {300, 520};
        case 2: return tallScreen ? HelpRows{325, 580} : HelpRows{350, 605};
        default: return {375, 610};
    }
}

}  // namespace

HelpScene::HelpScene() : BoardScene(DecoyRule::helpScene()) {}

// The request is stored before building because init() reads it: the mode picks the message and
// button texts, the friend id the avatar's path, and the level the puzzle.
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
    // The offsets count down from the top while y grows upwards: for class 0 and a height of 960,
    // the question row lands at 960 - 260 = 700 and the answer row at 960 - 460 = 500.
    layout.questionRowY = height - rows.question;
    layout.answerRowY = height - rows.answer;
    return layout;
}

bool HelpScene::init() {
    if (!initLayer()) return false;
    const engine::Size visible = getContentSize();
    const ScreenState& screen = ScreenState::current();
    _board.initBoard(layoutFor(screen.screenClass(), screen.isTallScreen(), visible.width, visible.height));

    addBackground();

    SceneHeader::Style style;
    style.levelWordSize = 10;
    style.levelNumberDrop = 5;
    addHeader(style);
    buildQuestion();
    // Needs the box that buildQuestion() has just made, and the message's final position, which
    // buildFriendMessage() sets before it returns.
    fitQuestionBoxBelow(buildFriendMessage());
    addChild(_board.getAnswerContainer());
    addChild(_board.getKeypadContainer());
    addOverlays();

    addKeyListener();

    PCRefreshMessagesAndFriends();
    // The button has to exist before populateQuestion(), which in VIEW_FRIEND_SOLUTION goes on to
    // showButton().
    loadSendOrOKScreen();
    populateQuestion();
    return true;
}

void HelpScene::buildQuestion() {
    const float q = _board.getLayout().questionRowY;
    if (auto* box = engine::Scale9Sprite::createWithSpriteFrameName("question-box.png", engine::Rect())) {
        // The rounded corners stay as drawn when the box is lower than its picture.
        const engine::Size picture = box->getOriginalSize();
        // The rectangle is the stretchable middle: a picture of 600 by 200 would leave 504 by 104,
        // starting 48 in from the corner.
        box->setCapInsets(engine::Rect(kQuestionBoxCorner, kQuestionBoxCorner, picture.width - 2 * kQuestionBoxCorner,
                                       picture.height - 2 * kQuestionBoxCorner));
        _questionBox = box;
    } else {
        _questionBox = engine::Node::create();  // a sheet without the frame: an empty box
        _questionBox->setAnchorPoint(Vec2(0.5f, 0.5f));
    }
    _questionBox->setPosition(350, q);
    _questionBox->setName("questionBox");
    // populateQuestion() shows it once the level is known to be in the catalogue, so an unknown
    // level leaves no empty box on screen.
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
    const float y = _board.getLayout().headerRowY;
    engine::Sprite* box = frameSprite("solve-message-box.png");
    box->setPosition(350, y - 110);
    box->setName("friendMessage");
    const engine::Size size = box->getContentSize();
    engine::Label* text =
        blackLabel(_mode == SOLVE_FOR_FRIEND ? "Can you help me solve this?" : "Puzzle solved!", 31);
    // Replaces the lower-weighted anchor from blackLabel(), which the button's label keeps.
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
    // The name carries the picture's path: showAvatarPicture() reads it back from the node, so it
    // has to be set before that call.
    _avatar->setName(AvatarFiles::pathFor(_friendId));
    _avatar->setVisible(false);
    showAvatarPicture();
    _avatar->setScale(engine::Director::getInstance()->getContentScaleFactor() * kAvatarScale);
    _avatar->setPosition(kAvatarOffset.x, y + kAvatarOffset.y);
    // Order 0 keeps the picture beneath the frame, which was added with order 1.
    addChild(_avatar, 0);
    return box;
}

void HelpScene::fitQuestionBoxBelow(const engine::Node* message) {
    const float q = _board.getLayout().questionRowY;
    // The message's tail hangs at its right end, beside the box: the box stays below its body.
    const float messageBody = message->getBoundingBox().getMinY() + kMessageTailHeight;
    const float answerTop = _board.getLayout().answerRowY + _board.getLayout().answerAreaHeight / 2;
    // The box is centred on the question row, so the nearer neighbour limits both halves. With the
    // message body at 700, the row at 600 and the slots' top at 540, the rooms are 86 and 46, and
    // the box may be 92 high.
    const float halfRoom = std::min(messageBody - kQuestionBoxGap - q, q - answerTop - kQuestionBoxGap);
    const engine::Size picture = _questionBox->getContentSize();
    // Rows too close together give a negative room, which becomes height 0; the upper limit keeps
    // the box from being stretched taller than its picture.
    _questionBox->setContentSize(engine::Size(picture.width, std::clamp(2 * halfRoom, 0.0f, picture.height)));
}

bool HelpScene::showAvatarPicture() {
    const std::string& path = _avatar->getName();
    // A missing file is an ordinary case: the placeholder stays hidden and onImageDownloaded()
    // tries again later.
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
    _button->setPosition(_board.getLayout().width / 2, _board.getLayout().keypadRowY);
    _button->setVisible(false);
    _button->setName(_mode == SOLVE_FOR_FRIEND ? "send" : "ok");
    const engine::Size size = _button->getContentSize();
    engine::Label* label = blackLabel(Strings::text(_mode == SOLVE_FOR_FRIEND ? "send" : "ok"), 30);
    label->setPosition(size.width / 2, size.height / 2);
    _button->addChild(label);
    addChild(_button);
}

bool HelpScene::isPuzzleLevel() const {
    // Levels count from 0: with 100 questions, 0 to 99 pass, while -1 and 100 do not.
    return _level >= 0 && _level < _catalogue->getTotalQuestions();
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
        _board.setInputReady(true);
        return;
    }
    _questionLabel->setString(_catalogue->getDataString(_level, "answer"));
    fitQuestion(_questionLabel, _questionBox);
    // The friend's answer goes back slot by slot, whatever the puzzle allows.
    _board.loadAnswerFrame(_level, true);
    _board.loadEmojiKeyPad();
    // Comes after the slots and the keypad are loaded, because it matches tiles of the one to
    // slots of the other.
    if (_mode == VIEW_FRIEND_SOLUTION) populateAnswer();
    _board.setInputReady(true);
}

void HelpScene::checkCorrectAnswer() {
    const BoardModel& model = _board.getBoard();
    // A row with an open slot is ignored. A full but wrong one only plays the sound, and its tiles
    // stay where they are.
    if (!model.isRowFull()) return;
    if (!model.isRowRight()) {
        Sounds::play("Kivo_Incorrect");
        return;
    }
    // Input stays off until showButton() turns it back on.
    _board.setInputReady(false);
    Sounds::play("Kivo_Correct");
    showButton();
}

void HelpScene::showButton() {
    // The tiles are frozen before input returns, so the finished row can't be changed while the
    // button waits.
    _board.freezeTiles();
    _button->setVisible(true);
    _board.setInputReady(true);
}

void HelpScene::populateAnswer() {
    const BoardModel& model = _board.getBoard();
    for (int s : model.openSlots()) {
        const auto& tiles = model.tiles();
        // Takes the first free tile with the slot's answer id. Skipping placed tiles is what makes
        // repeated pictures work: if two slots want the same id, the second gets the next copy. A
        // slot without a match stays open.
        auto match = std::find_if(tiles.begin(), tiles.end(), [&](const BoardModel::Tile& tile) {
            return tile.id == model.slots()[s].answer && !tile.placed();
        });
        // The tile's index in the model also selects its sprite on the board.
        if (match != tiles.end()) solveEmojiOneByOne(_board.tileSprite(static_cast<int>(match - tiles.begin())), s);
    }
    showButton();
}

void HelpScene::solveEmojiOneByOne(Emoji* tile, int slot) {
    // If the board refuses the placement, the tile and the slot's shadow are left untouched.
    if (!_board.putInSlot(tile, slot, false)) return;
    tile->setPosition(_board.getBoard().slots()[slot].centre);
    tile->setScale(_board.slotTileScale());
    // The shadow waits 0.36 s and then scales to full size over 0.15 s, so it is complete after
    // 0.51 s, although the tile is in place at once.
    _board.stillShadow(slot)->runAction(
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
        // Stored before the host is called, so the id is already in place whatever that call sets
        // off.
        sharedSyncHelper()->setTempMsgId(_messageId);
        PCSolvePuzzle(_level, _friendId.c_str());
    }
}

void HelpScene::onEnter() {
    BoardScene::onEnter();
    ScreenState::current().sceneStarted(this);
    addHeaderTouchEvents({_button});
    addEventListeners();
    showHeaderCoins();
    PCShowAd();
}

void HelpScene::onExit() {
    // The listeners' lambdas capture this scene, so they go first, before the base class leaves;
    // onEnter() registers them afresh.
    removeEventListeners();
    PCHideAd();
    BoardScene::onExit();
}

void HelpScene::onButtonTapped(engine::Node* button) {
    // Only the send or OK button is handled here; other nodes are ignored.
    if (button == _button) handleButtonClick();
}

void HelpScene::addEventListeners() {
    _coinsChangedListener = GameEvents::listen(GameEvents::COINS_CHANGED, [this] { showHeaderCoins(); });
    _imageDownloadedListener = GameEvents::listen(GameEvents::IMAGE_DOWNLOADED, [this] { onImageDownloaded(); });
    _solvedFinishedListener = GameEvents::listen(GameEvents::SOLVED_FINISHED, [this] { goHome(true); });
    // The header shows the player's own coins and level, which a restored profile replaces.
    _profileRestoredListener = GameEvents::listen(GameEvents::PROFILE_RESTORED, [this] {
        showHeaderCoins();
        updateProgress();
    });
}

void HelpScene::removeEventListeners() {
    removeListeners(
        {&_coinsChangedListener, &_imageDownloadedListener, &_solvedFinishedListener, &_profileRestoredListener});
}

void HelpScene::onImageDownloaded() {
    // The event does not say whose picture arrived, so showAvatarPicture() checks for this
    // friend's file. Once the avatar is visible, later downloads change nothing.
    if (_avatar && !_avatar->isVisible()) showAvatarPicture();
}
