// Screens of the road from the main menu into a riddle: the main menu, the
// thematic catalogue on its first and its last page, and the details screen
// of a free riddle, of a priced riddle still locked and of the same riddle
// once bought. Each boots the real start-up road in the headless host, with
// the device's language set to the tool's --lang, prepares the player's
// files and then walks there with taps, as a player would.
#include "screens.hpp"

#include "app.hpp"
#include "lib/appContext.hpp"
#include "lib/timeRecords.hpp"

#include <engine/runtime.hpp>

#include <functional>
#include <memory>

namespace {

// A riddle of the priced part of the catalogue (211..331 cost 10 coins).
constexpr int PricedRiddle = 251;

// The road booted and resting on the main menu.
AppContext& bootToMenu(screens::Context& ctx, const std::function<void(AppContext&)>& prepare = {}) {
    AppContext& app = screens::bootGame(ctx, prepare);
    ctx.host.advance(2500);
    return app;
}

// A few solved and unsolved riddles of the first and the last page.
void someTimes(AppContext& app) {
    const engine::Files& files = app.runtime.files();
    const play::KindSettingsFile times(files, app.calendar, files.documentsPath("thematicRiddles/settings.json"));
    struct T {
        int level, seconds;
        bool solved;
    };
    for (const T& t : {T{1, 412, true}, T{2, 1273, true}, T{3, 95, false}, T{7, 3905, true}, T{331, 808, true}})
        times.write(play::LevelKey::number(t.level).value(), t.seconds, t.solved);
}

void openDetails(screens::Context& ctx, int level, const std::function<void(AppContext&)>& prepare) {
    bootToMenu(ctx, [&](AppContext& app) {
        someTimes(app);
        app.settings.set("numberPage", (level - 1) / 15 + 1);
        if (prepare) prepare(app);
    });
    screens::tap(ctx, "menuThematicRiddlesButton");
    screens::tap(ctx, "levelTileCard" + std::to_string(level), 600);
}

const screens::ScreenRegistration menu("menu", "the main menu once the logo screen has handed over",
                                       [](screens::Context& ctx) { bootToMenu(ctx); });

const screens::ScreenRegistration levelsFirst("levels", "the thematic catalogue, page 1 (or the page of --riddle), with times and stamps",
                                              [](screens::Context& ctx) {
                                                  bootToMenu(ctx, [&](AppContext& app) {
                                                      someTimes(app);
                                                      if (ctx.riddle) app.settings.set("numberPage", (ctx.riddle - 1) / 15 + 1);
                                                  });
                                                  screens::tap(ctx, "menuThematicRiddlesButton");
                                              });

const screens::ScreenRegistration levelsLast("levels-last", "the thematic catalogue, its last page (one tile)",
                                             [](screens::Context& ctx) {
                                                 bootToMenu(ctx, [](AppContext& app) {
                                                     someTimes(app);
                                                     app.settings.set("numberPage", 23);
                                                 });
                                                 screens::tap(ctx, "menuThematicRiddlesButton");
                                             });

const screens::ScreenRegistration detailsFree("detailsRiddle", "the details of free riddle 1, solved (or of --riddle)",
                                              [](screens::Context& ctx) { openDetails(ctx, ctx.riddle ? ctx.riddle : 1, {}); });

const screens::ScreenRegistration detailsPriced("detailsRiddle-priced", "the details of a priced riddle, still locked",
                                                [](screens::Context& ctx) { openDetails(ctx, PricedRiddle, {}); });

const screens::ScreenRegistration detailsLocked(
    "detailsRiddle-locked", "the details of a priced riddle, locked, after a try with too few coins",
    [](screens::Context& ctx) {
        openDetails(ctx, PricedRiddle, [](AppContext& app) { app.settings.set("countCoins", 7); });
        screens::tap(ctx, "detailsLock", 400);
    });

const screens::ScreenRegistration detailsUnlocked(
    "detailsRiddle-unlocked", "the same priced riddle right after its unlock", [](screens::Context& ctx) {
        openDetails(ctx, PricedRiddle, [](AppContext& app) { app.settings.set("countCoins", 10); });
        screens::tap(ctx, "detailsLock", 400);
    });

}  // namespace
