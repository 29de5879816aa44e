// Advertising service. The desktop has none: a simulated network (banner strip,
// interstitial and rewarded video as full-screen overlays that close after a
// few seconds, a consent form) stands in when the device profile says a real
// Android device, so every advert path of the game runs end to end.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct AdsEvent {
    enum class Phase { Init, Loaded, Failed, Displayed, Closed, Reward, ConsentFormLoaded };
    Phase phase = Phase::Init;
    std::string type;  // "banner", "interstitial", "rewardedVideo", "ui"
    bool isError = false;
    std::string response;
};

struct ConsentInfo {
    std::string formStatus = "unavailable";   // "available" or "unavailable"
    std::string consentStatus = "unknown";    // "required", "notRequired", "obtained", "unknown"
};

class Ads {
public:
    using Listener = std::function<void(const AdsEvent&)>;
    virtual ~Ads() = default;
    virtual void init(Listener listener, const std::string& appId) = 0;
    // kind: "banner", "interstitial" or "rewardedVideo".
    virtual void load(const std::string& kind, const std::string& unitId) = 0;
    virtual bool isLoaded(const std::string& kind) const = 0;
    virtual void show(const std::string& kind) = 0;
    virtual void hide(const std::string& kind) = 0;
    virtual void updateConsentInfo(bool underAge) = 0;
    virtual ConsentInfo consentInfo() const = 0;
    virtual void loadConsentForm() = 0;
    virtual void showConsentForm() = 0;
};

}  // namespace engine
