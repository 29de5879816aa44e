#include "scenes/result.hpp"

#include "config.hpp"

#include "lib/imageButton.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/dialogs/storeRating.hpp"
#include "lib/playSettings.hpp"
#include "lib/timers/timers.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>


namespace {

constexpr const char* OpenFlag = "thisOpenResult";
constexpr int WinChannel1 = 2;
constexpr int WinChannel2 = 3;
constexpr std::int64_t WinFadeInMs = 750;

}  // namespace

void ResultOverlay::create(const std::any& params) {
    if (const ResultParams* p = std::any_cast<ResultParams>(&params)) {
        params_ = *p;
    } else {
        engine::log::warn("result: opened without its parameters");
    }
    engine::SceneManager& scenes = runtime().scenes();
    scenes.setVariable(OpenFlag, true);
    const PlaySettings settings = PlaySettings::load(app_.settings);
    musicOn_ = settings.musicOn;
    videoRecording_ = settings.videoRecording;
    recordingDelayMs_ = settings.consoleVideoRecordingDelaySceneResultAfterFinishVideo;

    engine::Display& display = runtime().display();
    const engine::ScreenBounds& screen = runtime().screen();
    const double cx = (screen.minX + screen.maxX) / 2, cy = (screen.minY + screen.maxY) / 2;

    newDimLayer(display, view(), screen, "resultDim");

    constexpr double PanelSize = 400;
    newFramedPanel(display, view(), cx, cy, PanelSize, PanelSize, "resultPanel");
    // Places inside the panel are measured from its top edge.
    const double top = cy - PanelSize / 2;
    const double inner = PanelSize - 30;  // room for texts between the frame's sides

    // A black line centred in the panel, set smaller when a translation is too long for it.
    auto line = [&](const std::string& name, const std::string& text, double y, double size, double minSize) {
        engine::TextOptions o;
        o.text = text;
        o.x = cx;
        o.y = y;
        o.fontSize = size;
        o.color = engine::colors::Black;
        engine::Text& t = display.newText(view(), o);
        t.name = name;
        fitText(t, inner, 0, minSize);
    };
    line("resultTitle", app_.languages.getTextByLanguage("sceneResult", "title"), top + 130, 40, 22);
    line("resultTime", app_.languages.getTextByLanguage("sceneResult", "time") + formatClockText(params_.seconds),
         top + 180, 24, 16);

    engine::RectObject& box = display.newRoundedRect(view(), cx, top + 240, 190, 60, 10);
    box.name = "resultOkBox";
    box.setFillColor(engine::Color::rgb255(244, 244, 244));
    box.setStrokeColor(engine::Color::rgb255(44, 44, 44));
    box.strokeWidth = 10;
    engine::TextOptions ok;
    ok.text = app_.languages.getTextByLanguage("sceneResult", "ok");
    ok.x = cx;
    ok.y = top + 240;
    ok.fontSize = 52;
    ok.color = engine::Color::rgb255(0, 165, 80);
    engine::Text& okText = display.newText(view(), ok);
    okText.name = "resultOk";
    // Inside the box's frame: a word whose marks or descenders would touch
    // the frame (a tall script, a "J") is set smaller.
    fitText(okText, 190 - 10 - 16, 66, 20);

    struct Control {
        const char* name;
        const char* image;
        double dx;
        void (ResultOverlay::*action)();
    };
    const Control controls[] = {
        {"resultBackButton", "backButton", -105, nullptr},
        {"resultShareButton", "shareButton", -35, &ResultOverlay::share},
        {"resultRateAppButton", "rateAppButton", 35, &ResultOverlay::rateApp},
        {"resultNextButton", "playButton", 105, nullptr},
    };
    for (const Control& c : controls) {
        const std::string name = c.name;
        auto action = c.action;
        engine::Button& b = newOverButton(runtime(), view(), name, cx + c.dx, cy + 130, 50,
                                          std::string("img/result/") + c.image, [this, name, action] {
            if (name == "resultBackButton") {
                logTap("Press button Back", "result_BackButton");
                close(false);
            } else if (name == "resultNextButton") {
                const std::string level = params_.level.text();
                logTap("Press button Next: " + level + " riddle", "result_NextButton_" + level + "_riddle");
                close(true);
            } else {
                (this->*action)();
            }
        });
        // After the last thematic riddle there is no next one to go to.
        if (name == "resultNextButton" && !params_.symbolicRiddle && !params_.dynamicSymbolicRiddle &&
            !params_.usersRiddle && params_.level.isNumber() && params_.level.asNumber() >= app_.constants.countRiddles) {
            b.isVisible = false;
            b.setEnabled(false);
        }
    }

    if (musicOn_) {
        engine::Audio& audio = runtime().audio();
        win1_ = audio.loadSound("sound/win1.mp3");
        win2_ = audio.loadSound("sound/win2.mp3");
        if (win1_) audio.playSound(win1_, WinChannel1, WinFadeInMs);
        if (win2_) audio.playSound(win2_, WinChannel2, WinFadeInMs);
    }
}

void ResultOverlay::show(engine::ScenePhase phase, const std::any&) {
    if (phase != engine::ScenePhase::Did || !videoRecording_) return;
    after(recordingDelayMs_, [this] {
        if (finishRecording_) {
            finishRecording_();
        } else {
            engine::log::warn("result: videoRecording is on, but no solution-video recorder is present");
        }
    });
}

void ResultOverlay::close(bool next) {
    flagNextLevel_ = next;
    runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
}

void ResultOverlay::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || handedBack_) return;
    handedBack_ = true;
    if (musicOn_) {
        runtime().audio().stopChannel(WinChannel1);
        runtime().audio().stopChannel(WinChannel2);
    }
    handBack<SceneResultHandler>(runtime().scenes(), OpenFlag,
                                 [this](SceneResultHandler& h) { h.sceneResultHandler(flagNextLevel_); });
}

void ResultOverlay::destroy() {
    engine::Audio& audio = runtime().audio();
    if (win1_) audio.dispose(win1_);
    if (win2_) audio.dispose(win2_);
    win1_ = win2_ = 0;
}

void ResultOverlay::share() {
    logTap("Press button Share", "result_ShareButton");
    engine::Native& native = runtime().native();
    const std::string service = "share";
    if (!native.canShowPopup("social")) {
        native.showAlert("Cannot send " + service + " message.",
                         "Please setup your " + service + " account or check your network connection.", {"OK"},
                         [](int) {});
        return;
    }
    const engine::Installation& inst = runtime().installation();
    const std::string link = app_.device.isDevice && app_.device.isKindleFire
                                 ? inst.text("amazonStoreUrl")
                                 : inst.text("googlePlayUrl") + "&referrer=utm_source%3Din_app_sharing";
    const bool shown = native.showSharePopup(app_.languages.getTextByLanguage("sceneResult", "buttonShareMessage"),
                                             {link});
    engine::log::info(std::string("result: share sheet ") + (shown ? "shown" : "not shown"));
}

void ResultOverlay::rateApp() {
    logTap("Press button rateApp", "result_rateAppButton");
    showStoreRating(app_);
}

void ResultOverlay::logTap(const std::string& action, const std::string& itemId) {
    app_.logAnalyticsEvent("result", action, itemId);
}
