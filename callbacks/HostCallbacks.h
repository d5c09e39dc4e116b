#pragma once

// What the host reports about purchases, rewards, the cloud copy of the profile, videos,
// consent and the banner. The native methods of the host helper class call these on the
// main thread; other game code may call them too.

// A purchase of coin pack 1 to 5 went through (any other pack of 2 or more removes the ads
// only; 0 or less does nothing but the sound).
void handlePurchaseSuccess(int pack);
// Coins from the host; nothing below 1.
void handleGiveCoins(int amount, bool notify);
// The one-time rewards: each pays only the first time.
void handleTweetSuccess();
void handleFBShareSuccess();
void handleFBLoginSuccess();
// The host's cloud copy of the synced values; applied only when it is ahead of the device.
void handleRestoreData(int position, int coins, int noAds, int tweeted, int socialLogin, int socialShared);
// A rewarded video of that placement was watched to the end.
void handleVideoAdReward(const char* placement);
// The terms and ad-consent screens must be shown.
void handlePromptConsent();
// The banner's height in device pixels, 0 when no banner shows; the first value is unused.
// A non-zero height counts only while the game has the banner showing (PCShowAd) and when it
// lies within a quarter of the frame's height.
void handleBannerAdLoaded(int first, int height);
