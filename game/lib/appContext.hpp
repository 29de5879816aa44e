// The application context: the few process-wide globals of the game and the
// services every screen uses, built once by main (and by each test) and
// handed down by reference. Nothing here is a global variable.
#pragma once

#include "lib/advertising.hpp"
#include "lib/apiRequest.hpp"
#include "lib/calendar.hpp"
#include "lib/constants.hpp"
#include "lib/device.hpp"
#include "lib/dialogs/dialogs.hpp"
#include "lib/languages.hpp"
#include "lib/libValuesList.hpp"
#include "lib/linksVideoSolving.hpp"
#include "lib/network.hpp"
#include "lib/oldRelease.hpp"
#include "lib/pdfCreator.hpp"
#include "lib/riddleSolvingSteps.hpp"
#include "lib/riddles/RiddleLibrary.hpp"
#include "excludeFiles/apk/lib/videoRecorder.hpp"
#include "lib/settingsRecord.hpp"
#include "lib/sklets.hpp"
#include "lib/timers/timers.hpp"
#include "lib/utility.hpp"

#include <engine/device.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

struct AppContextOptions {
    Calendar calendar = Calendar::system();
    // The device facts the game works from; none: the runtime's.
    std::optional<engine::DeviceFacts> deviceFacts;
};

struct AppContext {
    explicit AppContext(engine::Runtime& runtime, AppContextOptions options = {});
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    engine::Runtime& runtime;
    const Calendar calendar;
    const engine::DeviceFacts deviceFacts;
    // Whether the platform delivers key events; without them no back-key handler is installed.
    bool keyEventsAvailable = true;
    // Ends the process at once (the back key on the main menu, not on Android).
    // On the desktop this ends the frame loop before the next frame, so that
    // the exit event still runs and the program returns 0.
    std::function<void()> exitProcess;

    // --- Process-wide globals ---
    // The interface language; nothing when the record has none (or an id that
    // is not one of the twelve): the text lookup then reads the first entry.
    std::optional<std::string> thisLanguage;
    bool flagSaveRiddleSolvingSteps = false;
    bool rVideoDone = false;  // a rewarded video granted its reward
    bool adsInit = false;     // the main menu has started the advertising service
    // The first analytics flag: the analytics service was started (real devices only).
    bool analyticsFlag = false;
    // The second analytics flag: a second analytics service; never started.
    bool secondAnalyticsFlag = false;
    // The eight advertising functions; they do nothing until the start-up road
    // defines them, and nothing at all where adverts are off.
    std::unique_ptr<AdvertisingFunctions> advertising;

    // --- Services ---
    const DeviceFlags device;
    const Constants constants;
    Languages languages;
    LibValuesList libValuesList;
    SettingsRecord settings;
    Utility utility;
    OldRelease oldRelease;
    Dialogs dialogs;
    PlayClock timers;
    // The riddle library `riddle_<lang>_<n>` of the resource folder, with its
    // cache of loaded records (shared by every reader for the whole run).
    riddles::RiddleLibrary riddleLibrary;
    // The solution-video links and the static symbolic riddles' skeleton
    // list, read once from the installation data.
    const LinksVideoSolving linksVideoSolving;
    const Sklets sklets;
    // The riddle service client with its one `status`, and the PDF export
    // that sends through it; both live for the whole run.
    ApiRequest apiRequest;
    PdfCreator pdfCreator;
    // The client message feed `lib.network`.
    Network network;
    // The developer console's solving-steps recorder, for the whole run.
    RiddleSolvingStepsRecorder riddleSolvingSteps;
    // The developer console's solution-video recorder, one for the whole run.
    std::unique_ptr<console::VideoRecorder> videoRecorder;

    // Set when a write of the player's files first failed in this session; the
    // player is told then, once, that progress cannot be saved.
    bool progressNotSavedTold = false;

    // Logs a tap or the like to the analytics service while the first flag holds.
    void logAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label);
};
