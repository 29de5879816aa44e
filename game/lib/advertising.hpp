// The advertising shell: the eight process-wide advertising functions the
// rest of the game calls, and the listener of the advertising service.
// Adverts are on only on a real Android-store device (`isDevice` and
// `isGoogle`); everywhere else the functions do nothing and `adsIsLoaded`
// gives no answer, which callers take as "not loaded".
#pragma once

#include "lib/settingsRecord.hpp"

#include <engine/ads.hpp>
#include <engine/timer.hpp>

#include <memory>
#include <optional>
#include <string>

class AdvertisingFunctions {
public:
    virtual ~AdvertisingFunctions() = default;
    // Starts the advertising service with the listener and the application id.
    virtual void initAds() = 0;
    // Whether an advert of the kind ("interstitial", "rewardedVideo") is
    // loaded; nothing while adverts are off.
    virtual std::optional<bool> adsIsLoaded(const std::string& kind) = 0;
    // The banner stands where the service puts it.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void loadInterstitial() = 0;
    // Shows it only while adsIsLoaded("interstitial").
    virtual void showInterstitial() = 0;
    virtual void loadRewardedVideo() = 0;
    // Shows it only while adsIsLoaded("rewardedVideo").
    virtual void showRewardedVideo() = 0;
};

// The advert ids of the installation settings.
struct AdvertIds {
    std::string appId;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedVideoUnitId;
};

// The functions that do nothing.
std::unique_ptr<AdvertisingFunctions> makeNoAdvertising();

// The functions that drive `ads`. The listener loads the banner when the
// service has started (unless the settings record's `removeBanner` is true),
// updates the consent information for a user who is not under age, and
// 1000 ms later loads the consent form when it is available and consent is
// required, showing it once loaded; a granted reward sets `rVideoDone`.
std::unique_ptr<AdvertisingFunctions> makeAdvertising(engine::Ads& ads, engine::Timers& timers,
                                                      const SettingsRecord& settings, bool& rVideoDone,
                                                      AdvertIds ids);
