// The developer console's generator, after a batch of three skeletons was
// made, with skeleton 7 chosen (solved once) and riddle 12 lending its names.
#include "screens.hpp"

#include "excludeFiles/apk/lib/generatorSklets.hpp"
#include "excludeFiles/apk/scenes/consoleGeneratorSklets.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/generatorSkletRiddle.hpp"

#include <engine/runtime.hpp>
#include <engine/headless.hpp>
#include <engine/widget_scroll.hpp>

namespace {

void openAfterBatch(screens::Context& ctx) {
    AppContext& app = screens::bootGame(ctx, [](AppContext& a) {
        a.settings.set("consoleGeneratorNumberRiddle", "3301");
        a.settings.set("consoleGeneratorCountSklets", "3");
        const engine::Files& files = a.runtime.files();
        files.makeDir(files.documentsPath("generator"));
        files.makeDir(files.documentsPath("generator/sklets"));
        files.saveJson(files.documentsPath(console::generator::SkletSettingsFile),
                       engine::Json{{"numberCategory", 12},
                                    {"numberAlgorithm", 7},
                                    {"countColumns", 3},
                                    {"timeLevels", engine::Json::array({{{"level", 7}, {"seconds", 95}, {"complited", true}}})}});
    });
    ctx.host.advance(2500);
    gotoFreshScene(app.runtime.scenes(), ConsoleGeneratorSklets::Name);
    ctx.host.advance(300);
    screens::tap(ctx, "consoleGeneratorSkletsCreateButton", 300);
}

const screens::ScreenRegistration generator("consoleGeneratorSklets",
                                            "the generator console after a batch of three skeletons, skeleton 7 solved",
                                            openAfterBatch);

const screens::ScreenRegistration skeletonPlay(
    "generatorSkletRiddle", "skeleton 7 of the console's list played with the names of riddle 12", [](screens::Context& ctx) {
        openAfterBatch(ctx);
        screens::tap(ctx, "consoleGeneratorSkletsPlayButton", 2000);
    });

const screens::ScreenRegistration generatorLower(
    "consoleGeneratorSkletsLower", "the generator console scrolled to its lower rows after the thematic export",
    [](screens::Context& ctx) {
        openAfterBatch(ctx);
        auto& scroll = dynamic_cast<engine::ScrollView&>(engine::testkit::get(ctx.host.runtime(), "consoleGeneratorSkletsRows"));
        scroll.scrollToPosition(std::nullopt, -1000);
        ctx.host.advance(100);
        screens::tap(ctx, "consoleGeneratorSkletsExportButton", 300);
    });

}  // namespace
