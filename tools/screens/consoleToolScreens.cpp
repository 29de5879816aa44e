// The developer console's translator, its fields filled as a developer left
// them and the report of an export on screen; and the video settings screen
// with its range and the recorder's answer.
#include "screens.hpp"

#include "excludeFiles/apk/scenes/consoleTranslator.hpp"
#include "excludeFiles/apk/scenes/consoleVideoRecording.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/overlayParts.hpp"

#include <engine/runtime.hpp>

namespace {

const screens::ScreenRegistration translator(
    "consoleTranslator", "the translator console after an export of riddles 120 to 121", [](screens::Context& ctx) {
        AppContext& app = screens::bootGame(ctx, [](AppContext& a) {
            a.settings.set("consoleTranslatorNumberRiddleStart", "120");
            a.settings.set("consoleTranslatorNumberRiddleFinish", "121");
            a.settings.set("consoleTranslatorLangInputCsv", "en");
            a.settings.set("consoleTranslatorLangOutputLua", "pt");
        });
        ctx.host.advance(2500);
        gotoFreshScene(app.runtime.scenes(), ConsoleTranslator::Name);
        ctx.host.advance(300);
        screens::tap(ctx, "consoleTranslatorExportButton", 300);
    });

const screens::ScreenRegistration video(
    "consoleVideoRecordingSettings", "the video settings screen with a range and the record button refused",
    [](screens::Context& ctx) {
        AppContext& app = screens::bootGame(ctx, [](AppContext& a) {
            a.settings.set("videoRecording", true);
            a.settings.set("consoleVideoRecordingRiddleStart", "1");
            a.settings.set("consoleVideoRecordingRiddleFinish", "10");
            a.settings.set("consoleVideoRecordingDelaySceneResultAfterFinishVideo", "3000");
        });
        ctx.host.advance(2500);
        gotoFreshScene(app.runtime.scenes(), ConsoleVideoRecordingSettings::Name);
        ctx.host.advance(300);
        screens::tap(ctx, "consoleVideoRecordingRecordButton", 300);
    });

}  // namespace
