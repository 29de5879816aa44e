// Screens of the static symbolic riddles: the details screen of a riddle
// without sentences (its hints in three columns beside their notation), of
// one whose hints are sentences, and the settings screen its edit control
// opens. Each walks there from the static symbolic catalogue as a player
// would, with the symbolic riddle settings written first.
#include "screens.hpp"

#include "app.hpp"
#include "lib/appContext.hpp"
#include "scenes/levels.hpp"

#include <engine/runtime.hpp>
#include <engine/headless.hpp>

#include <functional>

namespace {

constexpr int SymbolicRiddle = 4;

void symbolicSettings(AppContext& app, const engine::Json& settings) {
    engine::Files& files = app.runtime.files();
    files.saveJson(files.documentsPath("symbolicRiddles/settings.json"), settings);
}

// The static symbolic catalogue, then riddle 4's tile.
void openSymbolicDetails(screens::Context& ctx, const engine::Json& settings) {
    AppContext& app = screens::bootGame(ctx, [&](AppContext& a) { symbolicSettings(a, settings); });
    ctx.host.advance(2500);
    Levels::open(app.runtime.scenes(), {false, true, false, false});
    ctx.host.advance(300);
    screens::tap(ctx, "levelTileCard" + std::to_string(SymbolicRiddle), 600);
}

const screens::ScreenRegistration symbolicNotation(
    "detailsRiddle-symbolic", "static symbolic riddle 4 from thematic riddle 12, its hints in three columns (notation where the record has no sentence patterns)",
    [](screens::Context& ctx) {
        openSymbolicDetails(ctx, {{"typeCategories", "thematicsRiddles"}, {"numberCategoryThematicsRiddles", 12}, {"countColumns", 3}});
        // Past the introduction, to the hints.
        engine::testkit::swipe(ctx.host, "detailsTable", 0, -260, 300);
        ctx.host.advance(800);
    });

const screens::ScreenRegistration symbolicSentences(
    "detailsRiddle-symbolicTexts", "static symbolic riddle 4 from the first users' riddle, its hints as sentences",
    [](screens::Context& ctx) {
        openSymbolicDetails(ctx, {{"typeCategories", "usersRiddles"}, {"numberCategoryUsersRiddles", 1}, {"countColumns", 1}});
    });

const screens::ScreenRegistration symbolicTemplate(
    "detailsRiddle-symbolicTemplate", "static symbolic riddle 4 from riddle template 2, its hints in the template's words",
    [](screens::Context& ctx) {
        openSymbolicDetails(ctx, {{"typeCategories", "templateRiddles"}, {"typeSelectTemplateRiddles", 2},
                                  {"numberCategoryTemplateRiddles", 2}, {"countColumns", 1}});
    });

const screens::ScreenRegistration staticSettings(
    "staticSymbolicsRiddles", "the static symbolic riddle settings, opened by riddle 4's edit control (thematic source 12)",
    [](screens::Context& ctx) {
        openSymbolicDetails(ctx, {{"typeCategories", "thematicsRiddles"}, {"numberCategoryThematicsRiddles", 12}, {"countColumns", 2}});
        screens::tap(ctx, "detailsEditButton", 400);
    });

const screens::ScreenRegistration staticSettingsTemplate(
    "staticSymbolicsRiddles-template", "the static symbolic riddle settings of riddle 4 with no source type stored: its template",
    [](screens::Context& ctx) {
        openSymbolicDetails(ctx, {{"countColumns", 1}});
        screens::tap(ctx, "detailsEditButton", 400);
    });

}  // namespace
