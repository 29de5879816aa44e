// The desktop's stand-ins for services a phone has and a desktop does not:
// native services drawn in the engine, the simulated advertising network and
// analytics into a local log. The desktop backend owns them and hands them to
// the Runtime; those that draw are attached to it once it exists.
#pragma once

#include <engine/ads.hpp>
#include <engine/analytics.hpp>
#include <engine/json.hpp>
#include <engine/native.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Runtime;

// Native services of the desktop. Alerts are modal panels in the runtime's
// top layer (one at a time; later ones wait their turn). URLs that pass
// isOpenableUrl() go to the injected opener (the system's browser or mail
// program); mail, rating and share forms do not exist on the desktop.
class DesktopNative : public Native {
public:
    // Hands a checked URL to the system; true when the system took it.
    using UrlOpener = std::function<bool(const std::string& url)>;

    explicit DesktopNative(UrlOpener opener = {});
    ~DesktopNative() override;
    DesktopNative(const DesktopNative&) = delete;
    DesktopNative& operator=(const DesktopNative&) = delete;

    // Alerts are drawn into `runtime`; call once, before the first alert.
    void attach(Runtime& runtime);
    void setUrlOpener(UrlOpener opener);

    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                   std::function<void(int)> onComplete) override;
    bool alertIsOpen() const override;
    bool openUrl(const std::string& url) override;
    bool canShowPopup(const std::string& name) const override;
    bool showMailPopup(const MailOptions& options) override;
    bool showRatingPopup(const std::map<std::string, std::string>& options) override;
    bool showSharePopup(const std::string& message, const std::vector<std::string>& urls) override;
    void requestExit() override;
    bool exitRequested() const override;
    void setIdleTimer(bool enabled) override;
    bool idleTimer() const override;
    // The desktop has no system bars: both requests are only recorded.
    void setImmersiveSticky() override;
    void setStatusBarHidden(bool hidden) override;
    int immersiveRequests() const;
    std::optional<bool> statusBarHidden() const;  // the last request, if any

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Engine-clock durations of the simulated advertising network (ms).
struct SimulatedAdsTiming {
    std::int64_t startMs = 500;          // init() until the "started" event
    std::int64_t loadMs = 1000;          // load() until "loaded"
    std::int64_t interstitialMs = 3000;  // an interstitial closes by itself after this
    std::int64_t rewardedVideoMs = 5000; // a rewarded video grants its reward and closes after this
    std::int64_t consentFormMs = 500;    // loadConsentForm() until "consent form loaded"
    // False: the network has no rewarded video to give, so every load of one
    // fails after loadMs and none is ever ready.
    bool rewardedVideoFill = true;

    // The defaults with what the installation setting "simulatedAds" holds
    // ({"rewardedVideoFill": false}, say); anything of another type is ignored.
    static SimulatedAdsTiming fromSettings(const Json& simulatedAds);
};

// A stand-in advertising network for a desktop that reports itself as an
// Android device: a banner strip at the bottom of the screen, interstitial and
// rewarded videos as full-screen overlays that close by themselves, and a
// consent form, all in the runtime's top layer. Every event reaches the
// listener from a timer on the engine clock, never from inside the call.
class SimulatedAds : public Ads {
public:
    explicit SimulatedAds(SimulatedAdsTiming timing = {});
    ~SimulatedAds() override;
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    // Call once, before init().
    void attach(Runtime& runtime);

    void init(Listener listener, const std::string& appId) override;
    void load(const std::string& kind, const std::string& unitId) override;
    bool isLoaded(const std::string& kind) const override;
    void show(const std::string& kind) override;
    void hide(const std::string& kind) override;
    void updateConsentInfo(bool underAge) override;
    ConsentInfo consentInfo() const override;
    void loadConsentForm() override;
    void showConsentForm() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Analytics into a local file, one line per event: category, action and label
// separated by tabs. Events before init() are dropped, as a real service does.
// The file is rotated to "<file>.1" when it grows past about 1 MB.
class LocalLogAnalytics : public Analytics {
public:
    explicit LocalLogAnalytics(std::filesystem::path file);
    void init() override;
    bool isStarted() const override { return started_; }
    void logEvent(const std::string& category, const std::string& action, const std::string& label) override;

private:
    std::filesystem::path file_;
    bool started_ = false;
};

}  // namespace engine
