#pragma once

// What the host calls know about advertisements. The profile hands over its ads flag when it
// reads it and when the ads are bought off, and clears both values when it goes; the banner
// calls keep whether the game has the host's banner showing. Main thread only.
class AdsState {
public:
    // Whether the player still sees ads; on until the profile says otherwise.
    static bool adsOn();
    static void setAdsOn(bool on);
    // The host was asked for its banner (with ads on) and not told to hide it since: a banner
    // height it reports belongs to a banner on screen only while this is set. Not persistent.
    static bool bannerShowing();
    static void setBannerShowing(bool showing);
    // Ads on, no banner: as for a new profile.
    static void reset();
};
