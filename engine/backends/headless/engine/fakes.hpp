// Recording fakes of the platform services, for tests. Each records every call
// in order and answers as the test configures it; none draws, plays or starts
// anything. Configuration and records are plain public members.
#pragma once

#include <engine/ads.hpp>
#include <engine/analytics.hpp>
#include <engine/audio.hpp>
#include <engine/http.hpp>
#include <engine/native.hpp>
#include <engine/shell.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class FakeNative : public Native {
public:
    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        std::function<void(int)> onComplete;
        std::optional<int> answer;  // the 1-based button once answered
    };
    struct Share {
        std::string message;
        std::vector<std::string> urls;
    };

    // --- Configuration ---
    // What the "system" answers for a URL that passes isOpenableUrl().
    bool openUrlResult = true;
    // canShowPopup() answers by name ("mail", "rateApp", "social"); absent = false.
    // The show*Popup calls return the same.
    std::map<std::string, bool> popupAvailable;

    // --- Records ---
    std::vector<Alert> alerts;              // every alert shown, oldest first
    std::vector<std::string> openedUrls;    // URLs that passed the check, in order
    std::vector<std::string> refusedUrls;   // URLs the check refused
    std::vector<MailOptions> mails;         // every showMailPopup call
    std::vector<std::map<std::string, std::string>> ratings;
    std::vector<Share> shares;
    int exitRequests = 0;
    bool idle = true;
    int immersiveRequests = 0;
    std::vector<bool> statusBarRequests;

    // Answers the oldest unanswered alert with `button` (1-based), calling its
    // callback; false when no alert is open.
    bool answerAlert(int button);
    // The oldest unanswered alert, or null.
    const Alert* openAlert() const;

    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                   std::function<void(int)> onComplete) override;
    bool alertIsOpen() const override { return openAlert() != nullptr; }
    bool openUrl(const std::string& url) override;
    bool canShowPopup(const std::string& name) const override;
    bool showMailPopup(const MailOptions& options) override;
    bool showRatingPopup(const std::map<std::string, std::string>& options) override;
    bool showSharePopup(const std::string& message, const std::vector<std::string>& urls) override;
    void requestExit() override { ++exitRequests; }
    bool exitRequested() const override { return exitRequests > 0; }
    void setIdleTimer(bool enabled) override { idle = enabled; }
    bool idleTimer() const override { return idle; }
    void setImmersiveSticky() override { ++immersiveRequests; }
    void setStatusBarHidden(bool hidden) override { statusBarRequests.push_back(hidden); }
};

class FakeAudio : public Audio {
public:
    struct Call {
        std::string what;  // "loadStream", "loadSound", "playMusic", "stopMusic", "setMusicVolume",
                           // "playSound", "stopChannel", "stopAll", "dispose"
        std::string path;  // of the loaded or played item
        SoundId id = 0;
        int channel = 0;
        int loops = 0;
        std::int64_t fadeInMs = 0;
        double volume = 0;
    };

    explicit FakeAudio(bool silent = false) : silent_(silent) {}

    // --- Configuration ---
    std::set<std::string> missing;  // paths whose load fails (returns 0)

    // --- Records and state ---
    std::vector<Call> calls;
    double musicVolume = 1;
    SoundId music = 0;                // the music playing, 0 when none
    std::map<int, SoundId> channels;  // what each channel was last given, until stopped
    std::map<SoundId, std::string> loaded;

    int count(const std::string& what) const;

    SoundId loadStream(const std::string& path) override { return load("loadStream", path); }
    SoundId loadSound(const std::string& path) override { return load("loadSound", path); }
    bool playMusic(SoundId stream, int loops, std::int64_t fadeInMs) override;
    void stopMusic() override;
    bool musicPlaying() const override { return music != 0; }
    void setMusicVolume(double volume) override;
    bool playSound(SoundId sound, int channel, std::int64_t fadeInMs) override;
    void stopChannel(int channel) override;
    void stopAll() override;
    void dispose(SoundId id) override;
    bool isSilent() const override { return silent_; }

private:
    SoundId load(const std::string& what, const std::string& path);
    std::string pathOf(SoundId id) const;
    bool silent_;
    SoundId nextId_ = 1;
};

class FakeAds : public Ads {
public:
    struct Call {
        std::string what;  // "init", "load", "show", "hide", "updateConsentInfo", "loadConsentForm", "showConsentForm"
        std::string kind;  // the advert kind, where the call has one
        std::string arg;   // init: the app id; load: the unit id; updateConsentInfo: "underAge" or "adult"
    };

    // --- Configuration ---
    std::map<std::string, bool> loaded;  // isLoaded() answers by kind; absent = false
    ConsentInfo consent;                 // what consentInfo() answers

    // --- Records ---
    std::vector<Call> calls;
    Listener listener;  // the listener given to init()

    int count(const std::string& what, const std::string& kind = "") const;
    // Delivers `e` to the listener as the service would; false without one.
    bool emit(const AdsEvent& e);

    void init(Listener l, const std::string& appId) override;
    void load(const std::string& kind, const std::string& unitId) override;
    bool isLoaded(const std::string& kind) const override;
    void show(const std::string& kind) override;
    void hide(const std::string& kind) override;
    void updateConsentInfo(bool underAge) override;
    ConsentInfo consentInfo() const override { return consent; }
    void loadConsentForm() override;
    void showConsentForm() override;
};

class FakeAnalytics : public Analytics {
public:
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        bool afterInit = false;  // whether init() had been called before it
        friend bool operator==(const Event&, const Event&) = default;
    };

    int initCalls = 0;
    std::vector<Event> events;  // every logEvent call, also those before init()

    void init() override { ++initCalls; }
    bool isStarted() const override { return initCalls > 0; }
    void logEvent(const std::string& category, const std::string& action, const std::string& label) override {
        events.push_back({category, action, label, initCalls > 0});
    }
};

class FakeShell : public Shell {
public:
    struct Call {
        std::string program;
        std::vector<std::string> args;
    };

    // --- Configuration ---
    // Answers of the next runs, in order; once used up, `defaultResult`.
    std::deque<ShellResult> results;
    ShellResult defaultResult{true, 0, ""};

    // Whether the next starts succeed; a stop answers `stopResult`.
    bool startSucceeds = true;
    ShellResult stopResult{true, 0, ""};

    // --- Records ---
    std::vector<Call> calls;
    std::vector<Call> starts;
    std::vector<ProcessHandle> stops;
    std::vector<ProcessHandle> running;

    ShellResult run(const std::string& program, const std::vector<std::string>& args) override;
    std::optional<ProcessHandle> start(const std::string& program, const std::vector<std::string>& args,
                                       std::string& error) override;
    ShellResult stop(ProcessHandle handle, int graceMs) override;

private:
    ProcessHandle next_ = 100;
};

// The network of the test host: nothing leaves the machine. The connectivity
// probe answers as `online` says (offline unless a test turns it on), with a
// status of 200 when online; every request ends with an error on the next
// poll either way, since there is no server behind it. A request that could
// not be sent as it stands (httpRequestProblem) ends with that reason, as
// the real client's does.
class FakeHttp : public Http {
public:
    // --- Configuration ---
    bool online = false;

    // --- Records ---
    std::vector<std::string> probes;  // every URL probed, in order
    std::vector<std::string> requests;  // every URL requested, in order

    HttpRequestId request(HttpRequest request, Listener listener) override;
    bool cancel(HttpRequestId id) override;
    ProbeResult probe(const std::string& url, std::int64_t timeoutMs) override;
    void poll() override;
    std::size_t activeCount() const override { return waiting_.size(); }

private:
    struct Waiting {
        HttpRequestId id;
        Listener listener;
        std::optional<std::string> problem;
    };
    HttpRequestId nextId_ = 1;
    std::vector<Waiting> waiting_;
};

}  // namespace engine
