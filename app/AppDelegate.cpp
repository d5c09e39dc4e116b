#include "app/AppDelegate.h"

#include "app/ScreenSetup.h"
#include "engine/media/Audio.h"
#include "engine/nodes/Director.h"
#include "engine/text/EmojiSet.h"
#include "engine/storage/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "callbacks/HostQueue.h"
#include "app/StorageNotices.h"
#include "profile/GameEvents.h"
#include "profile/BoardHints.h"
#include "scenes/SplashScene.h"
#include "screen/ScreenState.h"

AppDelegate::AppDelegate() { ScreenState::use(&_screen); }

// In runGame this runs after the Director's reset and before the sound backend is removed.
AppDelegate::~AppDelegate() { engine::Audio::end(); }

bool AppDelegate::applicationDidFinishLaunching() {
    setUpScreenAndHost();
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene() == nullptr) director->runWithScene(createFirstScene());
    return true;
}

void AppDelegate::showSplash() {
    setUpScreen();
    engine::Director::getInstance()->runWithScene(createFirstScene());
}

engine::Scene* AppDelegate::createFirstScene() { return SplashScene::createScene(); }

void AppDelegate::setUpScreenAndHost() {
    setUpScreen();
    // Texts show emoji with the same pictures as the tiles.
    if (!engine::EmojiSet::shared())
        engine::EmojiSet::setShared(engine::EmojiSet::fromIndex("emojis/index.json", "emojis/", ".webp"));
    // The host queues its callbacks; taking them once per frame runs every handler on the
    // main thread, and not at all while the loop is stopped in the background. A still screen
    // sleeps until the next one is due.
    engine::Director::getInstance()->setFramePump(HostQueue::pump, HostQueue::secondsUntilDue);

    StorageNotices::start();
    // A hint a kill cut between the board and the settings is settled before anything shows coins.
    BoardHints::settleAtStart();
}

void AppDelegate::setUpScreen() {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    const engine::Size frame = director->getFrameSize();
    const ScreenSetup setup = ScreenSetup::forFrame(static_cast<int>(frame.width), static_cast<int>(frame.height));

    ScreenState& screen = ScreenState::current();
    screen._screenClass = static_cast<SCREENTYPE>(setup.screenType);
    screen._tallScreen = setup.tallScreen;
    director->setDesignResolutionSize(setup.designWidth, setup.designHeight);

    engine::FileUtils::getInstance()->setSearchPaths({setup.resourceFolder});
    director->setContentScaleFactor(setup.contentScale);
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    GameEvents::post(GameEvents::GOING_BACKGROUND);
    StorageNotices::retryNow();
    engine::Audio::pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::Audio::resumeAll();
}
