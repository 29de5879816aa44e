// Recording fakes of the platform services.
#include <engine/headless.hpp>

#include <algorithm>

namespace engine {

// --- FakeNative ---

void FakeNative::showAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, std::function<void(int)> onComplete) {
    alerts.push_back({title, message, buttons, std::move(onComplete), std::nullopt});
}

const FakeNative::Alert* FakeNative::openAlert() const {
    for (const Alert& a : alerts) {
        if (!a.answer) return &a;
    }
    return nullptr;
}

bool FakeNative::answerAlert(int button) {
    auto it = std::find_if(alerts.begin(), alerts.end(), [](const Alert& a) { return !a.answer; });
    if (it == alerts.end()) return false;
    it->answer = button;
    // The callback may show another alert, which may move the records.
    std::function<void(int)> fn = it->onComplete;
    if (fn) fn(button);
    return true;
}

bool FakeNative::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        refusedUrls.push_back(url);
        return false;
    }
    openedUrls.push_back(url);
    return openUrlResult;
}

bool FakeNative::canShowPopup(const std::string& name) const {
    auto it = popupAvailable.find(name);
    return it != popupAvailable.end() && it->second;
}

bool FakeNative::showMailPopup(const MailOptions& options) {
    mails.push_back(options);
    return canShowPopup("mail");
}

bool FakeNative::showRatingPopup(const std::map<std::string, std::string>& options) {
    ratings.push_back(options);
    return canShowPopup("rateApp");
}

bool FakeNative::showSharePopup(const std::string& message, const std::vector<std::string>& urls) {
    shares.push_back({message, urls});
    return canShowPopup("social");
}

// --- FakeAudio ---

int FakeAudio::count(const std::string& what) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.what == what; }));
}

SoundId FakeAudio::load(const std::string& what, const std::string& path) {
    SoundId id = missing.count(path) ? 0 : nextId_++;
    if (id) loaded[id] = path;
    calls.push_back({what, path, id});
    return id;
}

std::string FakeAudio::pathOf(SoundId id) const {
    auto it = loaded.find(id);
    return it == loaded.end() ? "" : it->second;
}

bool FakeAudio::playMusic(SoundId stream, int loops, std::int64_t fadeInMs) {
    Call c{"playMusic", pathOf(stream), stream};
    c.loops = loops;
    c.fadeInMs = fadeInMs;
    calls.push_back(c);
    if (silent_ || !loaded.count(stream)) return false;
    music = stream;
    return true;
}

void FakeAudio::stopMusic() {
    calls.push_back({"stopMusic"});
    music = 0;
}

void FakeAudio::setMusicVolume(double volume) {
    Call c{"setMusicVolume"};
    c.volume = volume;
    calls.push_back(c);
    musicVolume = volume;
}

bool FakeAudio::playSound(SoundId sound, int channel, std::int64_t fadeInMs) {
    Call c{"playSound", pathOf(sound), sound};
    c.channel = channel;
    c.fadeInMs = fadeInMs;
    calls.push_back(c);
    if (silent_ || !loaded.count(sound) || channel < 0 || channel > SoundChannels) return false;
    channels[channel] = sound;
    return true;
}

void FakeAudio::stopChannel(int channel) {
    Call c{"stopChannel"};
    c.channel = channel;
    calls.push_back(c);
    channels.erase(channel);
}

void FakeAudio::stopAll() {
    calls.push_back({"stopAll"});
    music = 0;
    channels.clear();
}

void FakeAudio::dispose(SoundId id) {
    calls.push_back({"dispose", pathOf(id), id});
    if (music == id) music = 0;
    std::erase_if(channels, [id](const auto& entry) { return entry.second == id; });
    loaded.erase(id);
}

// --- FakeAds ---

int FakeAds::count(const std::string& what, const std::string& kind) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) {
        return c.what == what && (kind.empty() || c.kind == kind);
    }));
}

bool FakeAds::emit(const AdsEvent& e) {
    if (!listener) return false;
    listener(e);
    return true;
}

void FakeAds::init(Listener l, const std::string& appId) {
    listener = std::move(l);
    calls.push_back({"init", "", appId});
}

void FakeAds::load(const std::string& kind, const std::string& unitId) { calls.push_back({"load", kind, unitId}); }

bool FakeAds::isLoaded(const std::string& kind) const {
    auto it = loaded.find(kind);
    return it != loaded.end() && it->second;
}

void FakeAds::show(const std::string& kind) { calls.push_back({"show", kind, ""}); }
void FakeAds::hide(const std::string& kind) { calls.push_back({"hide", kind, ""}); }

void FakeAds::updateConsentInfo(bool underAge) {
    calls.push_back({"updateConsentInfo", "", underAge ? "underAge" : "adult"});
}

void FakeAds::loadConsentForm() { calls.push_back({"loadConsentForm", "", ""}); }
void FakeAds::showConsentForm() { calls.push_back({"showConsentForm", "", ""}); }

// --- FakeShell ---

ShellResult FakeShell::run(const std::string& program, const std::vector<std::string>& args) {
    calls.push_back({program, args});
    if (results.empty()) return defaultResult;
    ShellResult r = results.front();
    results.pop_front();
    return r;
}

std::optional<Shell::ProcessHandle> FakeShell::start(const std::string& program, const std::vector<std::string>& args,
                                                     std::string& error) {
    starts.push_back({program, args});
    if (!startSucceeds) {
        error = "could not start " + program;
        return std::nullopt;
    }
    running.push_back(next_);
    return next_++;
}

ShellResult FakeShell::stop(ProcessHandle handle, int) {
    stops.push_back(handle);
    const auto it = std::find(running.begin(), running.end(), handle);
    if (it == running.end()) return ShellResult{false, -1, "no such program was started"};
    running.erase(it);
    return stopResult;
}

// --- FakeHttp ---

HttpRequestId FakeHttp::request(HttpRequest request, Listener listener) {
    requests.push_back(request.url);
    HttpRequestId id = nextId_++;
    waiting_.push_back({id, std::move(listener), httpRequestProblem(request)});
    return id;
}

bool FakeHttp::cancel(HttpRequestId id) {
    auto it = std::find_if(waiting_.begin(), waiting_.end(), [id](const Waiting& w) { return w.id == id; });
    if (it == waiting_.end()) return false;
    waiting_.erase(it);
    return true;
}

ProbeResult FakeHttp::probe(const std::string& url, std::int64_t) {
    probes.push_back(url);
    if (online) return {true, 200, ""};
    return {false, 0, "offline"};
}

void FakeHttp::poll() {
    std::vector<Waiting> due;
    due.swap(waiting_);
    for (auto& w : due) {
        HttpEvent began;
        began.id = w.id;
        began.phase = HttpPhase::Began;
        w.listener(began);
        HttpEvent ended;
        ended.id = w.id;
        ended.phase = HttpPhase::Ended;
        ended.isError = true;
        ended.errorText = w.problem ? *w.problem : online ? "no server behind the test network" : "offline";
        w.listener(ended);
    }
}

}  // namespace engine
