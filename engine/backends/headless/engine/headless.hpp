// The headless backend, the one header of its library: a runtime on a virtual
// clock with real fonts and images, rendering off-screen to PNG, which scene
// tests, the screenshot tool and the benchmarks build instead of a window; the
// recording fakes its platform services are; the engine gallery; and the
// scene-test helpers that tap, type and read the display tree.
#pragma once

#include <engine/ads.hpp>
#include <engine/analytics.hpp>
#include <engine/audio.hpp>
#include <engine/graphics.hpp>
#include <engine/http.hpp>
#include <engine/json.hpp>
#include <engine/native.hpp>
#include <engine/runtime.hpp>
#include <engine/shell.hpp>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Recording fakes of the platform services, for tests. Each records every call
// in order and answers as the test configures it; none draws, plays or starts
// anything. Configuration and records are plain public members.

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

// The headless backend: a runtime on a virtual clock with real fonts and
// images, rendering off-screen to PNG. Scene tests, the screenshot tool and
// benchmarks build one of these instead of a window. The platform services
// are the recording fakes above; HTTP is the offline test network
// (FakeHttp) unless a client is injected (a loopback test's curl client, say).

struct HeadlessOptions {
    int pixelWidth = 540;
    int pixelHeight = 960;
    // The logical content area; by default as large as the pixel size.
    std::optional<Size> contentSize;
    // The documents folder; by default a fresh temporary folder removed with the host.
    std::filesystem::path documentsDir;
    // The resource folder; by default the installed data folder.
    std::filesystem::path resourceDir;
    // Installation settings merged over data/installation.json (device facts and the like).
    Json profile = Json::object();
    // The HTTP client, owned by the caller and outliving the host. Without one
    // the host's test network serves (network()): every request ends at once
    // with an error and the probe reports offline unless a test turns it
    // online, so nothing leaves the machine.
    Http* http = nullptr;
};

class HeadlessHost {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Runtime& runtime() { return *runtime_; }
    Files& files() { return *files_; }
    TextEngine& textEngine();
    const HeadlessOptions& options() const { return options_; }

    // The fakes the runtime's services are, for configuring and reading back.
    FakeNative& native();
    FakeAds& ads();
    FakeAnalytics& analytics();
    FakeAudio& audio();
    FakeShell& shell();
    // The test network, when no HTTP client was injected.
    FakeHttp& network();

    // Moves the virtual clock forward by `ms`, in frames of at most 16 ms that
    // also stop at every timer's due time, so timers fire at their exact time.
    void advance(std::int64_t ms);
    // Runs one frame without moving the clock (applies pending scene changes).
    void flush();

    // What a stretch of the window's frame loop did on the virtual clock.
    struct LoopReport {
        int frames = 0;                   // frames run: the loop woke for something due
        std::vector<std::int64_t> drawn;  // the engine times of the frames drawn
    };
    // Moves the virtual clock forward by `ms` as the window's frame loop does:
    // a frame only when one is due, never sooner than a frame time after the
    // last, and drawn only when the picture changed.
    LoopReport runFrameLoop(std::int64_t ms);

    // Draws the current frame off-screen, whether it changed or not.
    void drawFrame();
    // Draws the current frame and reads it back.
    Bitmap renderFrame();
    bool renderToPng(const std::string& path);

private:
    Graphics& graphics();
    struct Impl;
    HeadlessOptions options_;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Runtime> runtime_;
};

// The engine gallery: one scene that shows every display object and widget in
// several states, texts in the scripts of all twelve interface languages, a
// wrapped paragraph, gradients, an image sheet and an SVG image. It is drawn
// by the screenshot tool and measured by the frame benchmark.

// Registers the gallery under `name`.
void registerGalleryScene(Runtime& runtime, const std::string& name = "gallery");
// Puts the gallery's interactive states on show: a pressed button and a text
// field with an IME composition. Call after the scene is shown.
void showGalleryStates(Runtime& runtime);

}  // namespace engine

// Scene-test helpers: find objects by name, tap and swipe them through real
// hit-testing, type text, press keys, and read the display tree.

namespace engine::testkit {

// The topmost object of that name, or nothing.
DisplayObject* find(Runtime& rt, const std::string& name);
// Like find, but throws std::runtime_error naming the object when it is absent.
DisplayObject& get(Runtime& rt, const std::string& name);
// True when an object of that name exists and is shown.
bool isShown(Runtime& rt, const std::string& name);

// Presses and releases at the centre of the named object, as a finger would:
// whatever lies on top at that point receives the touch. Throws when the
// object is missing or not shown. Returns whether a listener consumed it.
bool tap(HeadlessHost& host, const std::string& name);
bool tapAt(HeadlessHost& host, Point contentPoint);
// Presses at the centre of the named object, moves by (dx, dy) in `steps`
// moves spread over `durationMs` on the virtual clock, and releases.
bool swipe(HeadlessHost& host, const std::string& name, double dx, double dy, std::int64_t durationMs = 200,
           int steps = 8);
bool swipeAt(HeadlessHost& host, Point from, double dx, double dy, std::int64_t durationMs = 200, int steps = 8);

void typeText(HeadlessHost& host, const std::string& text);
// A key press and release ("back", "enter", "backspace", letters...).
bool pressKey(HeadlessHost& host, const std::string& keyName);
bool pressBack(HeadlessHost& host);

// Every shown text, top to bottom of the tree order.
std::vector<std::string> shownTexts(Runtime& rt);
// The display tree as JSON: kind, name, position, size, visibility, text, image.
Json dumpTree(Runtime& rt);

}  // namespace engine::testkit
