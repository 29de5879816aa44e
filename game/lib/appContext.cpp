#include "lib/appContext.hpp"

#include "lib/playParams.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

namespace {

// Absent records are an expected answer of the library (a language that
// lacks a riddle), so they are looked up without the resource reader's log line.
riddles::RiddleLibrary::ResourceReader libraryReader(const engine::Files& files) {
    return [&files](const std::string& relative) -> std::optional<std::string> {
        if (!files.resourceExists(relative)) return std::nullopt;
        return files.readResource(relative);
    };
}

}  // namespace

AppContext::AppContext(engine::Runtime& rt, AppContextOptions options)
    : runtime(rt),
      calendar(std::move(options.calendar)),
      deviceFacts(options.deviceFacts.value_or(rt.device())),
      exitProcess([&rt] { rt.native().requestExit(); }),
      advertising(makeNoAdvertising()),
      device(computeDeviceFlags(deviceFacts.environment, deviceFacts.model)),
      constants(Constants::fromInstallation(rt.installation())),
      languages(thisLanguage),
      settings(rt.files(), calendar),
      utility(rt),
      oldRelease(rt.files()),
      dialogs(rt, utility, calendar),
      timers(rt),
      riddleLibrary(libraryReader(rt.files()), [](const std::string& line) { engine::log::warn(line); }),
      linksVideoSolving(LinksVideoSolving::load(rt.files())),
      sklets(Sklets::load(rt.files())),
      apiRequest(rt, constants),
      pdfCreator(*this),
      network(rt, settings),
      riddleSolvingSteps(rt) {
    // A film's riddle opens as a player's would: the current language's
    // record, else the English one, on the loading screen.
    auto openRiddle = [this](int number, std::string& error) {
        auto record = riddleLibrary.loadWithFallback(thisLanguage.value_or("en"), number);
        if (!record) {
            error = record.error();
            return false;
        }
        auto p = play::makePlayParams();
        p->numberCategory = number;
        p->numberAlgorithm = number;
        p->level = play::LevelKey::number(number).value();
        p->countColumns = 1;
        p->thematicRiddle = true;
        p->riddleData = *record.value();
        play::startRiddle(runtime.scenes(), std::move(p));
        return true;
    };
    videoRecorder = std::make_unique<console::VideoRecorder>(
        rt, [this] { return settings.load().value_or(engine::Json::object()); }, std::move(openRiddle),
        console::makeX11Capture(rt.shell(), [&rt] { return rt.windowArea(); }));
    // A documents folder that cannot be written (read-only, another owner, a
    // full disk) loses everything the player does: they are told once, in an
    // alert, which stands above every screen until answered. Each failed
    // write is logged by the files service itself.
    // The alert waits for the next frame: the first failure may come before
    // the start-up has read the interface language.
    rt.files().setWriteFailedListener([this](const std::filesystem::path&, const std::string&) {
        if (progressNotSavedTold) return;
        progressNotSavedTold = true;
        runtime.timers().performWithDelay(
            0,
            [this](const engine::TimerEvent&) {
                runtime.native().showAlert(languages.getTextByLanguage("other", "noSaveTitle"),
                                           languages.getTextByLanguage("other", "noSave"), {"OK"}, [](int) {});
            },
            1, this);
    });
}

AppContext::~AppContext() {
    // The game's screens hold the context: they go first.
    runtime.scenes().destroyAll();
    runtime.files().setWriteFailedListener(nullptr);
    runtime.timers().cancelAll(this);
}

void AppContext::logAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label) {
    if (analyticsFlag) runtime.analytics().logEvent(category, action, label);
}
