#pragma once

// The game's calls to the Java host. Each one calls a static method of the host helper
// class through JNI, on the main thread, and returns when the host method returns; answers
// that take time come back through the host callbacks. A method the host lacks makes its
// call a no-op (the queries then answer false, PCGetOS 1). Texts are UTF-8.

void PCTrackEvent(const char* event);
void PCCompleteAchievement(const char* achievementId);
void PCSync(const char* key, int value);
// Coin pack 1 to 5.
void PCStartPurchase(int pack);
void PCSetPushEnabled(bool enabled);
void PCScheduleDailyRewardsNotification(int delay);
// The three shares also track "Sharing".
void PCShare();
void PCTweet();
void PCFBShare();
void PCRateApp();
void PCShowGameCircle();
// The banner and the full-screen ad reach the host only while the profile's ads are on
// (AdsState, which the profile keeps current).
void PCShowAd();
// Hides the banner whatever the ads flag, and takes the banner backdrop away with it.
void PCHideAd();
void PCShowFullscreenAd();
void PCWatchVideoAd(const char* placement);
bool PCIsVideoReady(const char* placement);
// 1 accepted, 0 declined.
void PCNotifyConsent(int accepted);
void PCRequestData();
// Reports "Friendly" and tracks "Ask Friends" first.
void PCAskFriends(int position);
void PCSolvePuzzle(int position, const char* friendId);
// Friend ids joined with ":"; reports "I_Am_Generous" first.
void PCSendCoins(const char* friendIds, int amount);
void PCRequestCoins(const char* friendIds);
void PCInviteFriend(const char* friendId);
void PCInviteFB();
bool PCIsFBConnected();
void PCStartSYNCFriends();
void PCRefreshMessagesAndFriends();
// The store the game runs under: 0 Apple's, 1 Google Play, 2 Amazon's.
int PCGetOS();
// Opens the maker's page in the store of PCGetOS with the system URL opener.
void PCMoreApps();
