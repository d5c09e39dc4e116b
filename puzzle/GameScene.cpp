#include "puzzle/GameScene.h"

#include <algorithm>

#include "catalogue/LevelHelper.h"
#include "dialogs/DialogLook.h"
#include "dialogs/OpenDialog.h"
#include "dialogs/Rate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/storage/Plist.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"
#include "profile/GameHelper.h"
#include "puzzle/QuestionFit.h"
#include "puzzle/SceneLabel.h"
#include "profile/SavedGameState.h"
#include "scenes/PuzzleScene.h"
#include "screen/ScreenState.h"
#include "screen/Sounds.h"
#include "screen/Strings.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

namespace {

const char* const kConfettiFile = "animations/cenfetti/cenfetti-falling.plist";
const int kRatePromptPosition = 14;
constexpr int kDialogZOrder = 2;

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

GameScene::GameScene() : BoardScene(DecoyRule::puzzleScene()) {}

engine::Scene* createPuzzleScene() { return GameScene::createScene(); }

engine::Scene* GameScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    GameScene* layer = GameScene::create();
    // Either failure gives null, so a caller never receives a scene without its puzzle layer.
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
    if (!initLayer()) return false;
    addKeyListener();
    const engine::Size visible = getContentSize();
    _board.initBoard(BoardLayout::forScreen(ScreenState::current().screenClass(), ScreenState::current().isTallScreen(),
                                            visible.width, visible.height));
    _puzzleReward = 1;
    _solvedStreak = _profile->getSolvedWithoutHintCount();

    addBackground();
    addHeader(SceneHeader::Style());
    _question = QuestionRow::build(this, _board.getLayout());
    addChild(_board.getAnswerContainer());
    addChild(_board.getKeypadContainer());
    addOverlays();

    PCRefreshMessagesAndFriends();
    // The correct screen exists before the first puzzle: a restored row that is already right is
    // judged as it is shown.
    loadYouAreCorrectScreen();
    populateQuestion();
    return true;
}

void GameScene::loadYouAreCorrectScreen() {
    _correct.build(_puzzleReward);
    awaitContinue(false);
}

void GameScene::onEnter() {
    BoardScene::onEnter();
    ScreenState::current().sceneStarted(this);
    addHeaderTouchEvents({_question.askFriendsButton, _question.useHintButton, _correct.continueButton()});
    addSceneEventListeners();
    showHeaderCoins();
    // A profile restored while another scene covered this one.
    followCataloguePosition();
    PCShowAd();
}

void GameScene::onExit() {
    removeSceneEventListeners();
    PCHideAd();
    saveGameState(_currentPos);
    BoardScene::onExit();
}

void GameScene::resetPuzzleConfig() {
    _hintUsed = false;
    _board.resetBoard();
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
    _question.box->setVisible(true);
    if (!_catalogue->hasPuzzle(_currentPos)) {
        showPuzzleNotLoaded();
        return;
    }
    _question.showButtons(true);
    _question.phrase->setString(_catalogue->getDataString(_currentPos, "answer"));
    _question.phrase->setAnchorPoint(_catalogue->isQueMultiLine(_currentPos) ? Vec2(0.5f, 0.5f)
                                                                        : Vec2(0.5f, 0.65f));
    fitQuestion(_question.phrase, _question.box);
    _board.loadAnswerFrame(_currentPos, isAnswerOrdered());
    if (!restoreGameState(_currentPos)) _board.loadEmojiKeyPad();
    _board.setInputReady(true);
    // A board saved full and right (by an older version) would otherwise never be judged.
    if (_board.getBoard().isRowRight()) checkCorrectAnswer();
}

void GameScene::showPuzzleNotLoaded() {
    // Nothing to solve, hint or ask about; the header still leads home and to the menu.
    _question.showButtons(false);
    _question.phrase->setString(DialogLook::withLineBreak(Strings::text("puzzle_not_loaded")));
    _question.phrase->setAnchorPoint(Vec2(0.5f, 0.5f));
    fitQuestion(_question.phrase, _question.box);
    _board.setInputReady(true);
}

bool GameScene::isAnswerOrdered() const { return _catalogue->isEmojisOrdered(_currentPos); }

// From the shared catalogue, not the pointer cached at build time: this is also asked while the
// scene leaves, by which time a test may have started the catalogue afresh.
bool GameScene::isPuzzlePaid() const {
    return LevelHelper::sharedLevelHelper()->getPos() > _currentPos;
}

void GameScene::checkCorrectAnswer() {
    const BoardModel& model = _board.getBoard();
    if (!model.isRowFull()) return;
    _board.setInputReady(false);
    if (model.isRowRight()) {
        showYouAreCorrect(0.45f);
    } else {
        _board.runAfterOnThisBoard(0.45f, [this] { showYouAreIncorrect(0); });
    }
}

void GameScene::showYouAreIncorrect(float) {
    _board.runAfter(0.1f, [this] { _board.setInputReady(true); });
    Sounds::play("Kivo_Incorrect");
    const BoardModel& model = _board.getBoard();
    for (int tile : model.placedTiles()) {
        auto* shake = engine::Sequence::create(
            {engine::MoveBy::create(0.1f, Vec2(-15, 0)), engine::MoveBy::create(0.1f, Vec2(15, 0))});
        _board.getSlotShadows()[model.tiles()[tile].slot]->runAction(shake->clone());
        _board.tileSprite(tile)->runAction(shake);
    }
}

void GameScene::showYouAreCorrect(float delay) {
    // A right row is paid once; a late second way to the same answer (a hint arriving after the
    // last tile) shows nothing more.
    if (isPuzzlePaid()) return;
    commitSolvedPuzzle();
    // The next puzzle's tiles decode while this one's celebration plays.
    _board.prefetchKeypad(_catalogue->getPos());
    Sounds::play("Kivo_Correct");
    _question.showButtons(false);
    _question.box->setVisible(false);
    const BoardLayout& layout = _board.getLayout();
    _question.phrase->setPosition(320, layout.questionRowY);
    _board.freezeTiles();
    _correct.celebrate(delay, _question.phrase);
    _board.runAfter(0.3f, [this] { showContinueButton(); });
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

void GameScene::awaitContinue(bool waiting) {
    _awaitingContinue = waiting;
    _board.setTilesLocked(waiting);
}

void GameScene::showContinueButton() {
    awaitContinue(true);
    _board.setInputReady(true);
    _correct.showContinue();
}

void GameScene::handleContinueClick() {
    const BoardLayout& layout = _board.getLayout();
    _question.showButtons(true);
    _board.getAnswerContainer()->setPosition(layout.width / 2, layout.answerRowY);
    _question.phrase->setString("");
    _question.phrase->setPosition(350, layout.questionRowY);
    // Onto the header's coin symbol, wherever the screen class puts the header row.
    _correct.collect(_header.coinSymbol->getPosition(), [this] { showHeaderCoins(); });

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
    awaitContinue(false);
}

void GameScene::showParticleAnimation() {
    // A null result just means a level-up without confetti; the sound and the event in
    // handleContinueClick still follow.
    if (engine::ParticleSystem* confetti = engine::ParticleSystem::create(kConfettiFile)) {
        confetti->setName("confetti");
        addChild(confetti);
    }
}

void GameScene::showGameCompletedDialog() {
    if (_completed.isShown()) return;
    _question.showButtons(false);
    _question.box->setVisible(false);
    _completed.show();
    _board.setInputReady(true);
}

void GameScene::onClickCongratsButtons(engine::Touch* touch, engine::Event* event) {
    _completed.onClickCongratsButtons(touch, event);
}

bool GameScene::saveGameState(int pos) {
    // A paid puzzle is over: the file never holds a finished board.
    // Nor one for a puzzle that could not be read: it would restore as an empty board.
    if (_awaitingContinue || _completed.isShown() || isPuzzlePaid() || _board.getBoard().slotCount() == 0) return false;
    SavedGameState state = _board.getBoard().toSaved(pos);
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
    if (!_board.showSavedBoard(state)) return false;
    _boardHint = state.hint;
    const auto& tiles = _board.getBoard().tiles();
    if (std::any_of(tiles.begin(), tiles.end(), [](const BoardModel::Tile& tile) { return tile.exposed; }) ||
        _profile->getLastLetterRemovedPos() == pos) {
        _hintUsed = true;
    }
    return true;
}

void GameScene::addSceneEventListeners() {
    // These three are kept in members because removeSceneEventListeners needs the pointers when
    // the scene leaves.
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
    removeListeners({&_coinsChangedListener, &_goingBackgroundListener, &_profileRestoredListener});
}

void GameScene::coinsChangedCallback() { showHeaderCoins(); }

// The system may end a process in the background without onExit ever running, so the board is
// saved now.
void GameScene::goingBackgroundCallback() { saveGameState(_currentPos); }

void GameScene::profileRestoredCallback() {
    showHeaderCoins();
    followCataloguePosition();
}

void GameScene::followCataloguePosition() {
    // A puzzle being solved gives way to the catalogue's at once; a solved one leads there through
    // continue, and the end of the game has no puzzle to change.
    if (_completed.isShown() || _board.getBoard().isRowRight() || _catalogue->getPos() == _currentPos) return;
    populateQuestion();
}

void GameScene::onButtonTapped(engine::Node* button) {
    if (button == _question.askFriendsButton) {
        Sounds::play("Kivo_ButtonClick");
        PCAskFriends(_currentPos);
    } else if (button == _question.useHintButton) {
        showHints();
    } else if (button == _correct.continueButton() && _awaitingContinue) {
        handleContinueClick();
    }
}

void GameScene::showRateApp() {
    // Built on first need and kept as a child, so later calls show the same dialog; if creation
    // fails, the next call tries again.
    if (!_rateDialog) {
        _rateDialog = Rate::createDialog();
        if (!_rateDialog) return;
        _rateDialog->setName("rateDialog");
        addChild(_rateDialog, kDialogZOrder);
    }
    _rateDialog->show();
}

bool GameScene::closeOwnDialog(int open) {
    if (_hints.closeForBack(open)) return true;
    if (open != DIALOG_RATE) return false;
    if (_rateDialog) _rateDialog->hide();
    return true;
}

void GameScene::showHints() { _hints.showHints(); }

void GameScene::performHintActionCallback(Hints::EventType event) { _hints.onHintsChoice(event); }

void GameScene::showHintChoose(HintChoose::Type type) { _hints.showHintChoose(type); }

void GameScene::performHintChooseActionCallback(HintChoose::Type type) { _hints.payWithCoins(type); }

void GameScene::onClickExpose(bool paid) { _hints.expose(paid); }

void GameScene::onClickRemove(bool paid) { _hints.remove(paid); }

void GameScene::onClickSolve(bool paid) { _hints.solve(paid); }

void GameScene::exposeEmoji(Emoji* tile, int slot, bool paid) {
    _moves.exposeEmoji(tile, slot, [this, paid] { _hints.tileExposed(paid); });
}

std::vector<engine::RefPtr<Emoji>> GameScene::findIncorrectEmojis() const { return _moves.findIncorrectEmojis(); }

void GameScene::removeIncorrectEmoji(Emoji* tile) { _moves.removeIncorrectEmoji(tile); }

void GameScene::solveEmojiOneByOne(Emoji* tile, int slot) { _moves.solveEmojiOneByOne(tile, slot); }

Emoji* GameScene::findEmojiFromPlaced(int slot) const { return _moves.findEmojiFromPlaced(slot); }
