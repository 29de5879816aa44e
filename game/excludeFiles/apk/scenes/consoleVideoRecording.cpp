#include "excludeFiles/apk/scenes/consoleVideoRecording.hpp"

#include <engine/palette.hpp>

#include "excludeFiles/apk/scenes/consoleForm.hpp"
#include "lib/appContext.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <charconv>
#include <optional>

namespace {

constexpr const char* Start = "consoleVideoRecordingRiddleStart";
constexpr const char* Finish = "consoleVideoRecordingRiddleFinish";

std::optional<long long> numberIn(const std::string& s) {
    long long n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}

}  // namespace

ConsoleVideoRecordingSettings::ConsoleVideoRecordingSettings(AppContext& app) : app_(app) {}
ConsoleVideoRecordingSettings::~ConsoleVideoRecordingSettings() = default;

void ConsoleVideoRecordingSettings::create(const std::any&) {
    console::VideoRecorder& recorder = *app_.videoRecorder;
    recorder.init();
    form_ = std::make_unique<ConsoleForm>(app_, *this, "Відеозапис сцени загадки: налаштування", "consoleVideoRecording");
    ConsoleForm& f = *form_;
    f.checkbox("Запис відео сцени загадки", "videoRecording");
    f.field("№ загадки (старт):", "З якої загадки почати запис відео?", Start, [this] { orderRange(true); });
    f.field("№ загадки (фініш):", "До якої загадки продовжувати запис відео?", Finish, [this] { orderRange(false); });
    f.field("Затримка, сцена результату:", "Затримка зупинки відео, мс, 1 секунда = 1000 мс",
            "consoleVideoRecordingDelaySceneResultAfterFinishVideo");
    f.buttons({{"Запустити програму запису відео", "consoleVideoRecordingStartProgramButton"},
               {"Закрити програму запису відео", "consoleVideoRecordingCloseProgramButton"}},
              {[this, &recorder] { say(recorder.startProgramVideoRecording()); },
               [this, &recorder] { say(recorder.stopProgramVideoRecording()); }});
    f.buttons({{"Запис відео", "consoleVideoRecordingRecordButton"}}, {[this, &recorder] {
                  // A batch leaves the screen; a refusal stays on it and says why.
                  if (!recorder.beginBatch()) say(false);
              }});
    f.field("Назва вікна програми запису відео:", "Дивись рядок заголовку вікна програми запису відео",
            "consoleVideoRecordingNameWindowToProgramVideoRecording");
    f.field("Назва вікна Stagora:", "Дивись рядок заголовку вікна", "consoleVideoRecordingNameWindowToStagoraSimulator");
    f.field("Шлях до файлу запуску програми запису відео:", "Символ  потрібно екранувати сиволом / ",
            "consoleVideoRecordingPathToProgramVideoRecording");
}

void ConsoleVideoRecordingSettings::orderRange(bool startChanged) {
    ConsoleForm& f = *form_;
    const std::string own = f.text(startChanged ? Start : Finish);
    const std::string other = f.text(startChanged ? Finish : Start);
    if (own.empty()) return;
    const auto a = numberIn(own), b = numberIn(other);
    const bool move = other.empty() || (a && b && (startChanged ? *b < *a : *b > *a));
    if (move) f.setText(startChanged ? Finish : Start, own);
}

void ConsoleVideoRecordingSettings::say(bool ok) {
    const console::VideoRecorder& recorder = *app_.videoRecorder;
    if (ok) {
        form_->report(recorder.startingProgramVideoRecording() ? "The recorder is ready." : "The recorder is closed.", true);
    } else {
        form_->report(recorder.lastError(), false);
    }
}

void ConsoleVideoRecordingSettings::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Will && form_) form_->storeAll();
}

void ConsoleVideoRecordingPreload::create(const std::any&) {
    const engine::ScreenBounds& s = runtime().screen();
    engine::RectObject& back =
        runtime().display().newRect(view(), (s.minX + s.maxX) / 2, (s.minY + s.maxY) / 2, s.width(), s.height());
    back.setFillColor(engine::palette::Background);
    back.name = "consoleVideoRecordingPreloadBackground";
}

void ConsoleVideoRecordingPreload::show(engine::ScenePhase phase, const std::any&) {
    if (phase != engine::ScenePhase::Did) return;
    after(console::VideoRecorder::PreloadMs, [this] { app_.videoRecorder->startRecording(); });
}
