#include "lib/dialogs/rateApp.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/kitParts.hpp"
#include "lib/dialogs/mail.hpp"
#include "lib/dialogs/storeRating.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <array>
#include <memory>

using engine::Json;

namespace {

// The Cyrillic small letter es stands in the id where a Latin c would, in
// the analytics texts made from it too.
constexpr const char* CancelId = "Can\u0441el";
constexpr const char* QuestionEvent = "rateAppQuestionsDialog";
constexpr const char* StarsEvent = "rateApp";
constexpr int StarCount = 5;
constexpr std::int64_t BlinkMs = 100;
constexpr int BlinkFirings = 6;  // lit at the odd ones, unlit at the even ones

ImageRectParams labelled(const AppContext& app, const std::string& id, const char* labelKey, double dx, double dy,
                         DialogTapListener listener) {
    return kitButton(app.runtime.screen(), id, app.languages.getTextByLanguage("sceneDialogs", labelKey), dx, dy,
                     std::move(listener));
}

// The stars of the rating dialog: lit when the "on" image is opaque and
// the "off" one transparent. Held by the dialog's listeners; the images
// may go with the dialog at any time, so every access checks them.
struct Stars : std::enable_shared_from_this<Stars> {
    AppContext& app;
    engine::TimerId blink = 0;

    explicit Stars(AppContext& a) : app(a) {}

    static std::string onId(int k) { return "staron" + std::to_string(k); }
    static std::string offId(int k) { return "staroff" + std::to_string(k); }

    void light(int k, bool lit) {
        engine::Image* on = app.dialogs.button(onId(k));
        engine::Image* off = app.dialogs.button(offId(k));
        if (on) on->alpha = lit ? 1 : 0;
        if (off) off->alpha = lit ? 0 : 1;
    }
    bool isLit(int k) const {
        const engine::Image* on = app.dialogs.button(onId(k));
        return on && on->alpha >= 1;
    }
    // Stars 1 to k lit, the others not.
    void lightUpTo(int k) {
        for (int i = 1; i <= StarCount; ++i) light(i, i <= k);
    }
    // Counted from star 1 up to the first unlit one.
    int litCount() const {
        int n = 0;
        while (n < StarCount && isLit(n + 1)) ++n;
        return n;
    }
    bool blinking() const { return blink != 0 && app.runtime.timers().isPending(blink); }
    void stopBlinking() {
        if (blink) app.runtime.timers().cancel(blink);
        blink = 0;
    }
    // Three blinks of all five, ending unlit. Stops by itself when the dialog is gone.
    void startBlinking() {
        std::weak_ptr<void> alive = app.dialogs.dialog()->liveness();
        std::weak_ptr<Stars> self = weak_from_this();
        blink = app.runtime.timers().performWithDelay(
            BlinkMs,
            [self, alive](const engine::TimerEvent& e) {
                auto stars = self.lock();
                if (!stars || alive.expired()) return;
                stars->lightUpTo(e.count % 2 == 1 ? StarCount : 0);
            },
            BlinkFirings);
    }
};

}  // namespace

namespace rateApp {

StatusOutcome applyStatus(Json& record, const LocalTime& today) {
    if (!record.is_object() || !record.contains("status") || !record["status"].is_string())
        return StatusOutcome::Nothing;
    const std::string status = record["status"].get<std::string>();
    if (status == "idle") {
        return Dialogs::getCountFromStatistics(record) >= LaunchThreshold ? StatusOutcome::QuestionDue
                                                                          : StatusOutcome::Nothing;
    }
    if (status == "later") {
        record = Dialogs::removeStatistics();
        return StatusOutcome::Nothing;
    }
    if (status == "rateBad" || status == "rateNo") {
        record = Dialogs::removeStatistics();
        Dialogs::addStatistic(record["table"], today);
        record["table"].back()["count"] = status == "rateBad" ? -2 * LaunchThreshold : LaunchThreshold / 2;
        return StatusOutcome::Nothing;
    }
    if (status == "leave" || status == "rateGood" || status == "rateMax") return StatusOutcome::Nothing;
    return StatusOutcome::StatusNotCorrect;
}

}  // namespace rateApp

void updateStatusStatistic(AppContext& app, engine::SceneManager* sceneManager) {
    Json record = Dialogs::checkedStatistics(app.utility.loadTable(Dialogs::StatisticsFile));
    switch (rateApp::applyStatus(record, app.calendar.localTime())) {
        case rateApp::StatusOutcome::QuestionDue:
            createQuestionsDialog(app, sceneManager);
            break;
        case rateApp::StatusOutcome::StatusNotCorrect:
            engine::log::warn("Status (statistics) is not correct!");
            break;
        case rateApp::StatusOutcome::Nothing:
            break;
    }
    app.utility.saveTable(record, Dialogs::StatisticsFile);
}

void setStatusStatistics(AppContext& app, const std::string& status, engine::SceneManager* sceneManager) {
    Json record = Dialogs::checkedStatistics(app.utility.loadTable(Dialogs::StatisticsFile));
    record["status"] = status;
    app.utility.saveTable(record, Dialogs::StatisticsFile);
    updateStatusStatistic(app, sceneManager);
}

bool createQuestionsDialog(AppContext& app, engine::SceneManager* sceneManager) {
    return app.dialogs.requestDialog([&app, sceneManager] {
        const engine::ScreenBounds& s = app.runtime.screen();
        ShowDialogParams p =
            kitDialogParams(sceneManager, 140, app.languages.getTextByLanguage("sceneDialogs", "textRateOurApp"), 30, 25);

        // A decorative row of stars that only swallows its tap.
        ImageRectParams stars;
        stars.id = "stars";
        stars.filename = "lib/dialogs/res/stars3.png";
        stars.width = 340;
        stars.height = 60;
        stars.x = s.centerX - 170;
        stars.y = s.centerY - 25;
        stars.alpha = 0.2;
        stars.listener = [] { return true; };

        // Each answer lights itself, hides the dialog and stores its status.
        auto answer = [&app, sceneManager](const std::string& id, const char* status, const char* logLine,
                                           const std::string& itemId) {
            return [&app, sceneManager, id, status, logLine, itemId] {
                engine::log::info(logLine);
                app.logAnalyticsEvent(QuestionEvent, std::string("Press button ") + id, itemId);
                app.dialogs.setFocusImageRect(id);
                app.dialogs.hideDialog({300, 1});
                setStatusStatistics(app, status, sceneManager);
                return true;
            };
        };
        const std::string cancelItem = std::string(QuestionEvent) + "_" + CancelId + "Button";
        ImageRectParams ok = labelled(app, "OK", "buttonOkSure", 90, 35, [&app, sceneManager] {
            engine::log::info("Press button OK");
            app.logAnalyticsEvent(QuestionEvent, "Press button OK", "rateAppQuestionsDialog_OKButton");
            app.dialogs.setFocusImageRect("OK");
            app.dialogs.hideDialog({300, 1});
            createStars(app, sceneManager);
            return true;
        });
        ok.focus = true;
        p.buttons = {
            stars,
            labelled(app, CancelId, "buttonLeaveMeAlone", -240, 35,
                      answer(CancelId, "leave", "rateAppQuestionsDialog_Can\u0441elButton", cancelItem)),
            labelled(app, "Later", "buttonAskMeLater", -75, 35,
                      answer("Later", "later", "Press button Later", "rateAppQuestionsDialog_LaterButton")),
            ok,
        };
        app.dialogs.showDialog(p);
    });
}

bool createStars(AppContext& app, engine::SceneManager* sceneManager) {
    return app.dialogs.requestDialog([&app, sceneManager] {
        const engine::ScreenBounds& s = app.runtime.screen();
        auto stars = std::make_shared<Stars>(app);
        ShowDialogParams p =
            kitDialogParams(sceneManager, 180, app.languages.getTextByLanguage("sceneDialogs", "textRateApp"), 25, 20);

        p.buttons.push_back(labelled(app, CancelId, "buttonNo", -240, 55, [&app, sceneManager, stars] {
            stars->stopBlinking();
            app.dialogs.setFocusImageRect(CancelId);
            app.dialogs.hideDialog({300, 1});
            setStatusStatistics(app, "rateNo", sceneManager);
            engine::log::info("Press button No");
            app.logAnalyticsEvent(StarsEvent, "Press button No", "rateApp_NoButton");
            return true;
        }));
        ImageRectParams ok = labelled(app, "OK", "buttonOk", 90, 55, [&app, sceneManager, stars] {
            // The stars blinking for want of a rating are no rating.
            if (stars->blinking()) return false;
            const int n = stars->litCount();
            const std::string count = std::to_string(n);
            if (n == 0) {
                app.logAnalyticsEvent(StarsEvent, "Press button Ok - " + count + " stars",
                                      "rateApp_OkButton" + count + "Stars");
                stars->startBlinking();
                // Not taken: the dialog's tap layer takes it, and the dialog stays.
                return false;
            }
            app.dialogs.setFocusImageRect("OK");
            app.dialogs.hideDialog({300, 1});
            app.logAnalyticsEvent(StarsEvent, "Press button Ok - " + count + " stars",
                                  "rateApp_OkButton" + count + "Stars");
            if (n >= rateApp::RatingThreshold) {
                setStatusStatistics(app, "rateGood", sceneManager);
                showStoreRating(app);
            } else {
                // Shown once this dialog has faded out.
                createFeedback(app, sceneManager);
                setStatusStatistics(app, "rateBad", sceneManager);
            }
            return true;
        });
        ok.focus = true;
        p.buttons.push_back(ok);

        for (int k = 1; k <= StarCount; ++k) {
            for (bool on : {true, false}) {
                ImageRectParams star;
                star.id = on ? Stars::onId(k) : Stars::offId(k);
                star.filename = on ? "lib/dialogs/res/staron.png" : "lib/dialogs/res/staroff.png";
                star.width = 60;
                star.height = 60;
                star.x = s.centerX - 170 + 70 * (k - 1);
                star.y = s.centerY - 5;
                star.alpha = on ? 0 : 1;
                star.listener = [&app, stars, k] {
                    stars->stopBlinking();
                    stars->lightUpTo(k);
                    const std::string n = std::to_string(k);
                    app.logAnalyticsEvent(StarsEvent, "Press button " + n + " Star", "rateApp_" + n + "StarButton");
                    return true;
                };
                p.buttons.push_back(star);
            }
        }
        app.dialogs.showDialog(p);
    });
}
