// The developer console's translator, its fields filled as a developer left
// them and the report of an export on screen.
#include "screens.hpp"

#include "excludeFiles/apk/scenes/consoleTranslator.hpp"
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

}  // namespace
