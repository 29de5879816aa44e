#include "excludeFiles/apk/lib/videoRecorder.hpp"

#include "config.hpp"

#include <engine/log.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace console {

namespace {

constexpr const char* StartProgramVideo = "StartProgramVideo.vbs";
constexpr const char* StartVideo = "StartVideo.vbs";
constexpr const char* FinishVideo = "FinishVideo.vbs";
constexpr const char* FinishProgramVideo = "FinishProgramVideo.vbs";

const std::string Create = R"(Set WShell = CreateObject("WScript.Shell"))";
const std::string Quit = "WScript.Quit()";

bool hasControl(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool clean(const RecorderTexts& t) { return !hasControl(t.recorderTitle) && !hasControl(t.simulatorTitle) && !hasControl(t.recorderPath); }

std::vector<std::string> waitFor(const std::string& literal, bool second = false) {
    return {"Do Until Success = True", "    Success = WShell.AppActivate(" + literal + (second ? ", true" : "") + ")", "Loop"};
}

// A settings text holding a whole number, else 1.
int numberOr1(const engine::Json& settings, const char* key) {
    const auto it = settings.find(key);
    if (it == settings.end() || !it->is_string()) return 1;
    const std::string& s = it->get_ref<const std::string&>();
    int n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? n : 1;
}

std::string text(const engine::Json& settings, const char* key) {
    const auto it = settings.find(key);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// ffmpeg's X11 capture of the game window.
class X11Capture : public Capture {
public:
    X11Capture(engine::Shell& shell, std::function<std::optional<engine::WindowArea>()> window)
        : shell_(shell), window_(std::move(window)) {}
    ~X11Capture() override {
        if (film_) shell_.stop(*film_, 5000);
    }

    Status startProgram() override {
        const engine::ShellResult r = shell_.run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-version"});
        if (!r.started) return {127, "recording is unavailable here: ffmpeg is not installed"};
        if (r.exitStatus != 0) return {r.exitStatus, "recording is unavailable here: ffmpeg does not answer"};
        return {};
    }

    Status startFilm(const std::filesystem::path& file) override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return {1, "recording is unavailable here: there is no X display"};
        std::vector<std::string> args = {"-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "x11grab", "-framerate", "30"};
        std::string input = display;
        if (const auto area = window_ ? window_() : std::nullopt; area && area->width > 0 && area->height > 0) {
            // The encoder wants even sizes.
            args.insert(args.end(), {"-video_size", std::to_string(area->width & ~1) + "x" + std::to_string(area->height & ~1)});
            input += "+" + std::to_string(std::max(0, area->x)) + "," + std::to_string(std::max(0, area->y));
        }
        args.insert(args.end(), {"-i", input, "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", file.string()});
        std::string error;
        film_ = shell_.start("ffmpeg", args, error);
        if (!film_) return {127, "recording is unavailable here: " + error};
        return {};
    }

    Status finishFilm() override {
        if (!film_) return {1, "no film is being recorded"};
        const engine::ShellResult r = shell_.stop(*film_, 5000);
        film_.reset();
        // Interrupted, ffmpeg closes the file and ends with 255.
        if (r.exitStatus == 0 || r.exitStatus == 255) return {};
        return {r.exitStatus == 0 ? 1 : r.exitStatus, "ffmpeg ended with " + std::to_string(r.exitStatus) + " " + r.error};
    }

    Status closeProgram() override {
        if (film_) finishFilm();
        return {};
    }

private:
    engine::Shell& shell_;
    std::function<std::optional<engine::WindowArea>()> window_;
    std::optional<engine::Shell::ProcessHandle> film_;
};

}  // namespace

std::string vbsLiteral(const std::string& t) {
    std::string out = "\"";
    for (char c : t) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::optional<std::vector<std::string>> createStartProgramVideoVBS(const RecorderTexts& t) {
    if (!clean(t)) return std::nullopt;
    std::vector<std::string> out = {Create, "WShell.Run " + vbsLiteral(t.recorderPath)};
    for (auto& l : waitFor(vbsLiteral(t.recorderTitle))) out.push_back(l);
    out.push_back(Quit);
    return out;
}

std::optional<std::vector<std::string>> createStartVideoVBS(const RecorderTexts& t) {
    if (!clean(t)) return std::nullopt;
    std::vector<std::string> out = {Create};
    for (auto& l : waitFor(vbsLiteral(t.recorderTitle))) out.push_back(l);
    for (const char* l : {"WScript.Sleep(1000)", R"(WShell.SendKeys("{F8}"))", "WScript.Sleep(200)", R"(WShell.SendKeys("{ENTER}"))"})
        out.push_back(l);
    for (auto& l : waitFor(vbsLiteral(t.simulatorTitle), true)) out.push_back(l);
    out.push_back(Quit);
    return out;
}

std::vector<std::string> createFinishVideoVBS() {
    return {Create, "WScript.Sleep(1000)", R"(WShell.SendKeys("{F9}"))", "WScript.Sleep(200)", R"(WShell.SendKeys("{ENTER}"))", Quit};
}

std::optional<std::vector<std::string>> createFinishProgramVideoVBS(const RecorderTexts& t) {
    if (!clean(t)) return std::nullopt;
    std::vector<std::string> out = {Create};
    for (auto& l : waitFor(vbsLiteral(t.recorderTitle))) out.push_back(l);
    out.push_back("WScript.Sleep(1000)");
    out.push_back(R"(WShell.SendKeys("%{F4}"))");
    out.push_back(Quit);
    return out;
}

std::unique_ptr<Capture> makeX11Capture(engine::Shell& shell, std::function<std::optional<engine::WindowArea>()> window) {
    return std::make_unique<X11Capture>(shell, std::move(window));
}

const std::vector<std::string>& VideoRecorder::scriptNames() {
    static const std::vector<std::string> names = {StartProgramVideo, StartVideo, FinishVideo, FinishProgramVideo};
    return names;
}

VideoRecorder::VideoRecorder(engine::Runtime& runtime, ReadSettings readSettings, OpenRiddle openRiddle,
                             std::unique_ptr<Capture> capture)
    : runtime_(runtime), readSettings_(std::move(readSettings)), openRiddle_(std::move(openRiddle)), capture_(std::move(capture)) {}

// The runtime may already be gone (a host torn down first), so the
// destructor leaves the timers alone; a pending one finds `alive_` expired.
VideoRecorder::~VideoRecorder() = default;

void VideoRecorder::init(const Options& o) {
    runtime_.timers().cancelAll(this);
    riddleStart_ = o.riddleStart.value_or(1);
    riddleFinish_ = o.riddleFinish.value_or(1);
    riddleActivity_ = riddleStart_;
    printComment_ = o.printComment;
    notDeleteTempFiles_ = o.notDeleteTempFiles;
    started_ = false;
    batch_ = false;
    lastError_.clear();
}

void VideoRecorder::setStartFinish() {
    const engine::Json s = readSettings_();
    riddleStart_ = numberOr1(s, "consoleVideoRecordingRiddleStart");
    riddleFinish_ = numberOr1(s, "consoleVideoRecordingRiddleFinish");
}

RecorderTexts VideoRecorder::texts() const {
    const engine::Json s = readSettings_();
    return {text(s, "consoleVideoRecordingNameWindowToProgramVideoRecording"),
            text(s, "consoleVideoRecordingNameWindowToStagoraSimulator"),
            text(s, "consoleVideoRecordingPathToProgramVideoRecording")};
}

bool VideoRecorder::fail(const std::string& message) {
    lastError_ = message;
    engine::log::warn("videoRecorder: " + message);
    return false;
}

bool VideoRecorder::saveAsTxtFile(const std::vector<std::string>& lines, const std::string& name) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    errno = 0;
    if (!runtime_.files().writeText(runtime_.files().documentsPath(name), out)) {
        engine::log::warn(std::string("File error: ") + (errno ? std::strerror(errno) : "the file cannot be written") + " (" + name + ")");
        return false;
    }
    return true;
}

bool VideoRecorder::executeBat(const std::string& name, const std::function<Capture::Status()>& act) {
    const std::filesystem::path path = runtime_.files().documentsPath(name);
    if (printComment_) engine::log::info("CMD Command: " + path.string());
    const Capture::Status status = runtime_.files().exists(path) ? act() : Capture::Status{1, name + " was not written"};
    if (printComment_) engine::log::info("Result: " + std::to_string(status.exitStatus));
    if (status.exitStatus != 0)
        return fail("Error while External file execution " + path.string() + (status.message.empty() ? "" : ": " + status.message));
    lastError_.clear();
    return true;
}

bool VideoRecorder::startProgramVideoRecording() {
    auto lines = createStartProgramVideoVBS(texts());
    if (!lines) return fail("a window title or the recorder path holds a control character; no script written");
    saveAsTxtFile(*lines, StartProgramVideo);
    if (!executeBat(StartProgramVideo, [this] { return capture_->startProgram(); })) return false;
    started_ = true;
    return true;
}

bool VideoRecorder::stopProgramVideoRecording() {
    auto lines = createFinishProgramVideoVBS(texts());
    if (!lines) return fail("a window title or the recorder path holds a control character; no script written");
    saveAsTxtFile(*lines, FinishProgramVideo);
    if (!executeBat(FinishProgramVideo, [this] { return capture_->closeProgram(); })) return false;
    started_ = false;
    return true;
}

bool VideoRecorder::beginBatch() {
    if (!started_) {
        engine::log::info(NotStarted);
        lastError_ = NotStarted;
        return false;
    }
    setStartFinish();
    riddleActivity_ = riddleStart_;
    batch_ = true;
    gotoSceneStartVideo();
    return true;
}

std::filesystem::path VideoRecorder::filmPath(int number) const {
    return runtime_.files().documentsPath("videos/riddle_" + std::to_string(number) + ".mp4");
}

void VideoRecorder::startRecording() {
    if (!batch_) {
        engine::log::info("videoRecorder: no batch is running; nothing is filmed");
        return;
    }
    if (!started_) {
        engine::log::info(NotStarted);
        lastError_ = NotStarted;
        return;
    }
    if (printComment_) engine::log::info("Початок запису відео сцени riddle");
    setStartFinish();
    auto lines = createStartVideoVBS(texts());
    if (!lines) {
        fail("a window title or the recorder path holds a control character; no script written");
        return;
    }
    saveAsTxtFile(*lines, StartVideo);
    runtime_.files().makeDir(filmPath(riddleActivity_).parent_path());
    const int number = riddleActivity_;
    if (!executeBat(StartVideo, [this, number] { return capture_->startFilm(filmPath(number)); })) return;
    openTimer_ = runtime_.timers().performWithDelay(
        OpenDelayMs,
        [this, number, alive = std::weak_ptr<bool>(alive_)](const engine::TimerEvent&) {
            if (alive.expired()) return;
            std::string error;
            if (!openRiddle_(number, error)) fail("riddle " + std::to_string(number) + " cannot be filmed: " + error);
        },
        1, this);
}

void VideoRecorder::finishRecording() {
    // A riddle solved with the video switch on but no batch running is no film.
    if (!batch_) {
        engine::log::info("videoRecorder: no batch is running; nothing to finish");
        return;
    }
    if (printComment_) engine::log::info("Закінчення запису відео сцени riddle");
    setStartFinish();
    saveAsTxtFile(createFinishVideoVBS(), FinishVideo);
    if (!executeBat(FinishVideo, [this] { return capture_->finishFilm(); })) return;
    engine::log::info("result=0");
    if (riddleActivity_ < riddleFinish_) {
        ++riddleActivity_;
        gotoSceneStartVideo();
        return;
    }
    batch_ = false;
    if (!notDeleteTempFiles_) deleteTempFiles();
    gotoSceneConcoleVideoRecordingSettings();
}

void VideoRecorder::deleteTempFiles() {
    for (const std::string& name : scriptNames()) {
        const auto path = runtime_.files().documentsPath(name);
        if (runtime_.files().exists(path)) runtime_.files().remove(path);
    }
}

namespace {

void gotoFresh(engine::SceneManager& scenes, const char* name) {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = config::SceneFadeMs;
    scenes.gotoSceneAfresh(name, std::move(o));
}

}  // namespace

void VideoRecorder::gotoSceneStartVideo() { gotoFresh(runtime_.scenes(), PreloadScene); }

void VideoRecorder::gotoSceneConcoleVideoRecordingSettings() { gotoFresh(runtime_.scenes(), SettingsScene); }

}  // namespace console
