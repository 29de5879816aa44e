// The advertising shell over the engine's advertising service: on only on a
// real Android-store device; the listener's banner, consent form and reward.
#include "startup_rig.hpp"

#include <gtest/gtest.h>

using engine::AdsEvent;
using Phase = engine::AdsEvent::Phase;

namespace {

// Checks the app's advertising functions against a fake service that records every call made to
// it. Commands go from the functions into the fake's list of calls; events come back the other
// way, through the listener that initAds registers, so initAds has to run before a test emits
// anything. The consent answer is acted on a second after the Init event, which is why the tests
// move the virtual clock.
AdsEvent event(Phase phase, bool isError = false, std::string response = "") {
    AdsEvent e;
    e.phase = phase;
    e.isError = isError;
    e.response = std::move(response);
    return e;
}

}  // namespace

TEST(AdvertisingShell, OffEverywhereButOnARealAndroidStoreDevice) {
    // Each profile fails for a reason of its own: no data, a simulator, a device without the
    // Android platform, and two models that are refused although they are Android devices.
    const engine::Json profiles[] = {
        engine::Json::object(),  // the simulator
        rig::deviceProfile({{"environment", "simulator"}, {"model", "Pixel 7"}, {"platform", "Android"}}),
        rig::deviceProfile({{"environment", "device"}, {"model", "iPhone14,2"}}),
        rig::deviceProfile({{"environment", "device"}, {"model", "KFTHWI"}, {"platform", "Android"}}),
        rig::deviceProfile({{"environment", "device"}, {"model", "BNTV250"}, {"platform", "Android"}}),
    };
    for (const engine::Json& p : profiles) {
        rig::Boot b(p);
        b.start();
        AdvertisingFunctions& ads = *b.app.advertising;
        ads.initAds();
        ads.loadInterstitial();
        ads.showInterstitial();
        ads.loadRewardedVideo();
        ads.showRewardedVideo();
        ads.showBanner();
        ads.hideBanner();
        // An empty optional means that advertising is off. On a supported phone with nothing
        // loaded the answer is false instead, as the next test shows.
        EXPECT_EQ(ads.adsIsLoaded("rewardedVideo"), std::nullopt) << p.dump();
        EXPECT_TRUE(b.host.ads().calls.empty()) << p.dump();
    }
}

TEST(AdvertisingShell, TheFunctionsDriveTheServiceWithTheInstallationsIds) {
    rig::Boot b(rig::androidPhone());
    b.start();
    const engine::Installation& inst = b.rt().installation();
    AdvertisingFunctions& ads = *b.app.advertising;
    engine::FakeAds& fake = b.host.ads();
    EXPECT_EQ(ads.adsIsLoaded("interstitial"), std::optional<bool>(false));
    ads.showInterstitial();
    ads.showRewardedVideo();
    EXPECT_EQ(fake.count("show"), 0);  // nothing loaded, nothing shown
    ads.loadInterstitial();
    ads.loadRewardedVideo();
    ASSERT_EQ(fake.calls.size(), 2u);
    EXPECT_EQ(fake.calls[0].arg, inst.text("adsInterstitialUnitId"));
    EXPECT_EQ(fake.calls[1].arg, inst.text("adsRewardedVideoUnitId"));
    // Loaded state is set by hand here. The interstitial and the rewarded video pass their show on
    // only when marked so, while the banner is shown without any such mark.
    fake.loaded["interstitial"] = true;
    fake.loaded["rewardedVideo"] = true;
    ads.showInterstitial();
    ads.showRewardedVideo();
    ads.showBanner();
    ads.hideBanner();
    EXPECT_EQ(fake.count("show", "interstitial"), 1);
    EXPECT_EQ(fake.count("show", "rewardedVideo"), 1);
    EXPECT_EQ(fake.count("show", "banner"), 1);
    EXPECT_EQ(fake.count("hide", "banner"), 1);
}

TEST(AdvertisingShell, TheListenerLoadsTheBannerAndTheConsentFormAndTakesTheReward) {
    rig::Boot b(rig::androidPhone());
    b.start();
    engine::FakeAds& fake = b.host.ads();
    b.app.advertising->initAds();
    ASSERT_TRUE(fake.listener);
    fake.consent = {"available", "required"};
    rig::LogCapture log;
    fake.emit(event(Phase::Init));
    EXPECT_EQ(fake.count("load", "banner"), 1);
    EXPECT_EQ(fake.calls.back().what, "updateConsentInfo");
    EXPECT_EQ(fake.calls.back().arg, "adult");
    // 999 ms and then 1 ms more pin the delay at exactly 1000 ms: no form is asked for before
    // that, and one is at that moment.
    b.host.advance(999);
    EXPECT_EQ(fake.count("loadConsentForm"), 0);
    b.host.advance(1);
    EXPECT_EQ(fake.count("loadConsentForm"), 1);
    EXPECT_TRUE(log.contains("formStatus: available, consentStatus: required"));
    fake.emit(event(Phase::ConsentFormLoaded));
    EXPECT_EQ(fake.count("showConsentForm"), 1);

    EXPECT_FALSE(b.app.rVideoDone);
    fake.emit(event(Phase::Reward));
    EXPECT_TRUE(b.app.rVideoDone);
    EXPECT_TRUE(log.contains("=== rVideoDone = true ==="));
    // An error is logged and changes nothing else; other events change nothing.
    fake.emit(event(Phase::Failed, true, "no fill"));
    fake.emit(event(Phase::Loaded));
    EXPECT_TRUE(log.contains("Message from the ads library: no fill"));
    EXPECT_EQ(fake.count("load", "banner"), 1);
}

TEST(AdvertisingShell, NoBannerWhenRemovedAndNoConsentFormWhenNotRequired) {
    rig::Boot b(rig::androidPhone());
    b.start();
    // Set before the Init event, since that event is what loads the banner.
    b.app.settings.set("removeBanner", true);
    engine::FakeAds& fake = b.host.ads();
    b.app.advertising->initAds();
    fake.consent = {"available", "notRequired"};
    rig::LogCapture log;
    fake.emit(event(Phase::Init));
    EXPECT_EQ(fake.count("load", "banner"), 0);
    b.host.advance(1000);
    EXPECT_EQ(fake.count("loadConsentForm"), 0);
    // The other half of the condition: the form now is required but not available. The fake's
    // count runs on over both rounds, so 0 at the end covers the two of them.
    fake.consent = {"unavailable", "required"};
    fake.emit(event(Phase::Init));
    b.host.advance(1000);
    EXPECT_EQ(fake.count("loadConsentForm"), 0);
}
