#include "lib/advertising.hpp"

#include <engine/log.hpp>

namespace {

class NoAdvertising final : public AdvertisingFunctions {
public:
    void initAds() override {}
    std::optional<bool> adsIsLoaded(const std::string&) override { return std::nullopt; }
    void showBanner() override {}
    void hideBanner() override {}
    void loadInterstitial() override {}
    void showInterstitial() override {}
    void loadRewardedVideo() override {}
    void showRewardedVideo() override {}
};

class Advertising final : public AdvertisingFunctions {
public:
    Advertising(engine::Ads& ads, engine::Timers& timers, const SettingsRecord& settings, bool& rVideoDone,
                AdvertIds ids)
        : ads_(ads), timers_(timers), settings_(settings), rVideoDone_(rVideoDone), ids_(std::move(ids)) {}

    void initAds() override {
        ads_.init([this](const engine::AdsEvent& e) { onEvent(e); }, ids_.appId);
    }
    std::optional<bool> adsIsLoaded(const std::string& kind) override { return ads_.isLoaded(kind); }
    void showBanner() override { ads_.show("banner"); }
    void hideBanner() override { ads_.hide("banner"); }
    void loadInterstitial() override { ads_.load("interstitial", ids_.interstitialUnitId); }
    void showInterstitial() override {
        if (adsIsLoaded("interstitial").value_or(false)) ads_.show("interstitial");
    }
    void loadRewardedVideo() override { ads_.load("rewardedVideo", ids_.rewardedVideoUnitId); }
    void showRewardedVideo() override {
        if (adsIsLoaded("rewardedVideo").value_or(false)) ads_.show("rewardedVideo");
    }

private:
    // Every test is made, so one event may match more than one.
    void onEvent(const engine::AdsEvent& e) {
        if (e.isError) engine::log::warn("Message from the ads library: " + e.response);
        if (e.phase == engine::AdsEvent::Phase::Init) {
            // A record that cannot be read counts as one without `removeBanner`.
            auto record = settings_.load();
            if (!(record && settings::readBool(*record, "removeBanner", false))) {
                ads_.load("banner", ids_.bannerUnitId);
            }
            ads_.updateConsentInfo(false);
            timers_.performWithDelay(1000, [this](const engine::TimerEvent&) {
                engine::ConsentInfo info = ads_.consentInfo();
                engine::log::info("formStatus: " + info.formStatus + ", consentStatus: " + info.consentStatus);
                if (info.formStatus == "available" && info.consentStatus == "required") ads_.loadConsentForm();
            });
        }
        if (e.phase == engine::AdsEvent::Phase::ConsentFormLoaded) ads_.showConsentForm();
        if (e.phase == engine::AdsEvent::Phase::Reward) {
            rVideoDone_ = true;
            engine::log::info("=== rVideoDone = true ===");
        }
    }

    engine::Ads& ads_;
    engine::Timers& timers_;
    const SettingsRecord& settings_;
    bool& rVideoDone_;
    AdvertIds ids_;
};

}  // namespace

std::unique_ptr<AdvertisingFunctions> makeNoAdvertising() { return std::make_unique<NoAdvertising>(); }

std::unique_ptr<AdvertisingFunctions> makeAdvertising(engine::Ads& ads, engine::Timers& timers,
                                                      const SettingsRecord& settings, bool& rVideoDone,
                                                      AdvertIds ids) {
    return std::make_unique<Advertising>(ads, timers, settings, rVideoDone, std::move(ids));
}
