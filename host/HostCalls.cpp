/*
 * Passes the game's actions on to static methods of the Java host. Most calls find their method by
 * name and JNI signature through hostMethod and call it at once; the video, consent and user data
 * calls go straight through JniSupport. The ad calls also read or set AdsState, so the profile's
 * ads flag decides which of them reach the host. Some social calls report an achievement or an
 * event alongside, and PCMoreApps uses PCGetOS to pick a store page.
 */
#include "host/HostCalls.h"

#include "engine/nodes/Director.h"
#include "engine/jni/JniSupport.h"
#include "engine/storage/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "host/AdsState.h"
#include "host/BannerBackdrop.h"

using engine::JniMethod;
using engine::JniSupport;

namespace {

// The plain calls: silently skipped when the host lacks them (JniSupport keeps each lookup).
JniMethod hostMethod(const char* name, const char* signature) {
    return JniSupport::findStaticMethod(JniSupport::hostClassName(), name, signature);
}

// JNI signatures: argument types in brackets, then the return type, V for void. They must match
// the Java method exactly, or the lookup does not find it.
constexpr const char* kTextToVoid = "(Ljava/lang/String;)V";
constexpr const char* kIntToVoid = "(I)V";
constexpr const char* kNoArgs = "()V";

// The store pages of PCMoreApps are settings, with the maker's pages as defaults.
std::string storePage(const char* key, const char* fallback) {
    return engine::Settings::getInstance()->getString(key, fallback);
}

}  // namespace

void PCTrackEvent(const char* event) { hostMethod("trackEvent", kTextToVoid).callVoid(event); }

void PCCompleteAchievement(const char* achievementId) {
    hostMethod("completeAchievement", kTextToVoid).callVoid(achievementId);
}

void PCSync(const char* key, int value) { hostMethod("sync", "(Ljava/lang/String;I)V").callVoid(key, value); }

void PCStartPurchase(int pack) { hostMethod("startPurchase", kIntToVoid).callVoid(pack); }

// The signature takes an int, so the switch travels as 1 or 0.
void PCSetPushEnabled(bool enabled) { hostMethod("pushSettingsChanged", kIntToVoid).callVoid(enabled ? 1 : 0); }

void PCScheduleDailyRewardsNotification(int delay) {
    hostMethod("scheduleDailyRewardsNotification", kIntToVoid).callVoid(delay);
}

void PCShare() {
    hostMethod("shareEmail", kNoArgs).callVoid();
    // Tracked without looking at any result, so this counts share attempts, not completed shares;
    // the three shares use the same event name and cannot be told apart by it.
    PCTrackEvent("Sharing");
}

void PCTweet() {
    hostMethod("tweet", kNoArgs).callVoid();
    PCTrackEvent("Sharing");
}

void PCFBShare() {
    hostMethod("shareFB", kNoArgs).callVoid();
    PCTrackEvent("Sharing");
}

void PCRateApp() { hostMethod("onRateApp", kNoArgs).callVoid(); }

void PCShowGameCircle() { hostMethod("showGameCircle", kNoArgs).callVoid(); }

void PCShowAd() {
    if (!AdsState::adsOn()) return;
    // Set before the host call, so that a banner height reported while the call is still running
    // already counts as belonging to a shown banner.
    AdsState::setBannerShowing(true);
    hostMethod("showBannerAd", kNoArgs).callVoid();
}

// Does not ask AdsState::adsOn(): after setNoAd the flag is off, yet a banner shown earlier must
// still be able to go.
void PCHideAd() {
    AdsState::setBannerShowing(false);
    hostMethod("hideBaneerAd", kNoArgs).callVoid();
    BannerBackdrop::remove();
}

void PCShowFullscreenAd() {
    if (AdsState::adsOn()) hostMethod("showFullscreenAd", kNoArgs).callVoid();
}

void PCWatchVideoAd(const char* placement) {
    JniSupport::callStaticVoidMethod(JniSupport::hostClassName(), "watchVideoAd", placement);
}

bool PCIsVideoReady(const char* placement) {
    return JniSupport::callStaticBooleanMethod(JniSupport::hostClassName(), "isVideoAdReady", placement);
}

void PCNotifyConsent(int accepted) {
    JniSupport::callStaticVoidMethod(JniSupport::hostClassName(), "notifyConsent", accepted);
}

void PCRequestData() { JniSupport::callStaticVoidMethod(JniSupport::hostClassName(), "requestUserData"); }

void PCAskFriends(int position) {
    // Reported before the host is asked, and so whatever comes of the request.
    PCCompleteAchievement("Friendly");
    PCTrackEvent("Ask Friends");
    hostMethod("askFriends", kIntToVoid).callVoid(position);
}

void PCSolvePuzzle(int position, const char* friendId) {
    hostMethod("solvePuzzle", "(ILjava/lang/String;)V").callVoid(position, friendId);
}

void PCSendCoins(const char* friendIds, int amount) {
    PCCompleteAchievement("I_Am_Generous");
    hostMethod("sendCoins", "(Ljava/lang/String;I)V").callVoid(friendIds, amount);
}

void PCRequestCoins(const char* friendIds) { hostMethod("requestCoins", kTextToVoid).callVoid(friendIds); }

void PCInviteFriend(const char* friendId) { hostMethod("inviteFriend", kTextToVoid).callVoid(friendId); }

void PCInviteFB() { hostMethod("fbInvite", kNoArgs).callVoid(); }

bool PCIsFBConnected() { return hostMethod("isFBConnected", "()Z").callBoolean(); }

void PCStartSYNCFriends() { hostMethod("startSYNCFriends", kNoArgs).callVoid(); }

void PCRefreshMessagesAndFriends() { hostMethod("refreshMessagesAndFriends", kNoArgs).callVoid(); }

int PCGetOS() {
    const JniMethod getOS = hostMethod("getOS", "()I");
    if (!getOS) return 1;
    // The host answers 2 on Google Play; any other answer means Amazon's store.
    return getOS.callInt() == 2 ? 1 : 2;
}

void PCMoreApps() {
    // The store number chooses both the settings key and the default page: a host answer of 2
    // gives store 1 and so more_apps_url_google_play, an answer of 1 gives store 2 and
    // more_apps_url_amazon.
    switch (PCGetOS()) {
        case 0:
            engine::UrlOpener::open(storePage("more_apps_url_apple", "https://apps.apple.com/developer/id000000000"));
            break;
        case 1:
            engine::UrlOpener::open(
                storePage("more_apps_url_google_play", "https://play.google.com/store/apps/developer?id=Pictoria&hl=en"));
            break;
        case 2:
            engine::UrlOpener::open(storePage(
                "more_apps_url_amazon", "https://www.amazon.com/gp/mas/dl/android?p=com.pictoria.game&showAll=1"));
            break;
        default:
            break;
    }
}
