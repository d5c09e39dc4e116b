/*
 * Holds two independent flags for the whole process: each setter changes its own, and only reset
 * changes both together.
 */
#include "host/AdsState.h"

namespace {

bool gAdsOn = true;
bool gBannerShowing = false;

}  // namespace

bool AdsState::adsOn() { return gAdsOn; }

void AdsState::setAdsOn(bool on) { gAdsOn = on; }

bool AdsState::bannerShowing() { return gBannerShowing; }

void AdsState::setBannerShowing(bool showing) { gBannerShowing = showing; }

void AdsState::reset() {
    gAdsOn = true;
    gBannerShowing = false;
}
