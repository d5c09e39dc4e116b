/*
 * Applies the host's reports to the player's profile, and plays the sounds, posts the events and
 * changes the banner that go with them. Profile changes sit inside a local Settings::Transaction
 * that lasts to the end of its scope, so a write added to a handler belongs after that
 * declaration. The one-time rewards test their flag first, then raise it in the same transaction
 * as the coins. The purchase and banner handlers are tied through AdsState: what one switches off,
 * the other checks before it draws the backdrop.
 */
#include "callbacks/HostCallbacks.h"

#include <algorithm>
#include <string>

#include "catalogue/LevelHelper.h"
#include "engine/nodes/Director.h"
#include "engine/storage/Settings.h"
#include "engine/jni/JniSupport.h"
#include "host/AdsState.h"
#include "host/BannerBackdrop.h"
#include "host/HostCalls.h"
#include "profile/GameEvents.h"
#include "profile/GameHelper.h"
#include "scenes/PrivacyScene.h"
#include "screen/Sounds.h"

namespace {

// Coins of the packs 1 to 5; other packs pay nothing.
int coinsOfPack(int pack) {
    switch (pack) {
        case 1: return 100;
        case 2: return 250;
        case 3: return 750;
        case 4: return 2000;
        case 5: return 5000;
        default: return 0;
    }
}

// The highest position the catalogue has; a restored copy past it cannot be played.
constexpr int kLastPosition = 1300;

}  // namespace

// Each handler that stores is one commit of the settings: a kill leaves all of it or none.

void handlePurchaseSuccess(int pack) {
    engine::Settings::Transaction purchase;
    GameHelper* profile = GameHelper::sharedGame();
    // Pack 1 pays 100 coins and leaves the ads, pack 3 pays 750 and removes them, and pack 9
    // removes them and pays nothing.
    if (pack >= 2) {
        profile->setNoAd();
        // With the flag down, a banner report that arrives later is turned away in
        // handleBannerAdLoaded and can't bring the backdrop back.
        AdsState::setBannerShowing(false);
        engine::JniSupport::findStaticMethod(engine::JniSupport::hostClassName(), "hideBaneerAd", "()V").callVoid();
        BannerBackdrop::remove();
    }
    Sounds::play("Kivo_BuyItem");
    if (const int coins = coinsOfPack(pack)) profile->addCoins(coins, true);
}

void handleGiveCoins(int amount, bool notify) {
    if (amount < 1) return;
    engine::Settings::Transaction gift;
    GameHelper* profile = GameHelper::sharedGame();
    profile->addCoins(amount, notify);
    Sounds::play("Kivo_BuyItem");
}

void handleTweetSuccess() {
    GameHelper* profile = GameHelper::sharedGame();
    // A repeated report ends here, before the coins, the sound and the achievement.
    if (profile->isTweeted()) return;
    engine::Settings::Transaction reward;
    profile->setTweeted();
    profile->addCoins(30, true);
    Sounds::play("Kivo_BuyItem");
    PCCompleteAchievement("Tweet_Tweet");
}

void handleFBShareSuccess() {
    GameHelper* profile = GameHelper::sharedGame();
    if (profile->isFBInvited()) return;
    engine::Settings::Transaction reward;
    profile->setFBInviteSuccess();
    profile->addCoins(30, true);
    Sounds::play("Kivo_BuyItem");
    PCCompleteAchievement("A_Friend_Indeed");
    PCTrackEvent("FB Login");
}

void handleFBLoginSuccess() {
    GameHelper* profile = GameHelper::sharedGame();
    if (profile->isFBLogined()) return;
    engine::Settings::Transaction reward;
    profile->setFBLoginSuccess();
    profile->addCoins(10, true);
    Sounds::play("Kivo_BuyItem");
}

void handleRestoreData(int position, int coins, int noAds, int tweeted, int socialLogin, int socialShared) {
    LevelHelper* catalogue = LevelHelper::sharedLevelHelper();
    // A tie isn't ahead: with the device at 40, a copy at 40 changes nothing and posts no event,
    // whatever its coins, while a copy at 41 is applied.
    if (catalogue->getPos() >= position) return;
    {
        // The inner block closes the transaction before PROFILE_RESTORED is posted, so listeners
        // run after the commit.
        engine::Settings::Transaction restore;
        GameHelper* profile = GameHelper::sharedGame();
        if (coins > 0) profile->setCoins(coins);
        // A copy claiming more than the catalogue holds would put the player past its end.
        if (position > 0) catalogue->setPos(std::min(position, kLastPosition));
        // Flags are only raised here: a 0 in the copy leaves the device's own flag as it is.
        if (noAds > 0) profile->setNoAd();
        if (tweeted > 0) profile->setTweeted();
        if (socialShared > 0) profile->setFBInviteSuccess();
        if (socialLogin > 0) profile->setFBLoginSuccess();
    }
    GameEvents::post(GameEvents::PROFILE_RESTORED);
}

void handleVideoAdReward(const char* placement) {
    GameEvents::post(GameEvents::FREE_HINT_BY_AD, placement ? placement : "");
    PCTrackEvent("Video Shown");
}

void handlePromptConsent() {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setBool("show_terms", true);
    settings->setBool("consent_dialog_shown", true);
    settings->flush();
    GameHelper* profile = GameHelper::sharedGame();
    // Before the splash is finished no scene is pushed; the request is left as a mark on the
    // profile instead.
    if (profile->splashFinished) {
        if (engine::Scene* terms = PrivacyScene::createScene(false)) engine::Director::getInstance()->pushScene(terms);
    } else {
        profile->consentPromptPending = true;
    }
}

void handleBannerAdLoaded(int, int height) {
    if (height == 0) {
        BannerBackdrop::remove();
        return;
    }
    // A late report for a banner hidden since (or bought off), or a height no banner has,
    // would paint a black band over the scene's own buttons.
    engine::Director* director = engine::Director::getInstance();
    const float frameHeight = director->getFrameSize().height;
    // On a frame 1280 high, 320 passes and 321 is refused. The test for a frame height of 0 also
    // protects the division below.
    if (!AdsState::bannerShowing() || frameHeight <= 0 || height < 0 ||
        static_cast<float>(height) > frameHeight / 4)
        return;
    // Device pixels become design units, plus a margin of 5: a height of 128 on a 1280 frame with
    // a visible height of 960 gives 96 + 5 = 101. A backdrop already up keeps its height.
    if (!BannerBackdrop::isShown())
        BannerBackdrop::show(static_cast<float>(height) / frameHeight * director->getVisibleSize().height + 5);
}
