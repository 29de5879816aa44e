// Screens of the developer console: the console menu with the step-logging
// switch on, the solver settings with the master switch on, the play screen
// with the solver's buttons and the recorder's controls part-way through a
// solver run, and the solving-steps overlay over it.
#include "screens.hpp"

#include "support/Harness.hpp"

#include "lib/appContext.hpp"
#include "lib/riddles/Items.hpp"

#include <engine/headless.hpp>

#include <memory>

namespace {


// Riddle 1 on the play screen with the solver on and steps recorded, after a
// few values chosen, a tip and some steps of the solver.
harness::Game& solverRun(screens::Context& ctx) {
    harness::Game& ph = screens::bootPlayHost(ctx);
    ph.setSettings(engine::Json{{"checkAllHintsAndUpdateDisableValues", true},
                                {"delaySolverBlinkCell", 300},
                                {"showShortCorrectResult", true}});
    ph.app().flagSaveRiddleSolvingSteps = true;
    auto p = ph.thematic(ctx.riddle ? ctx.riddle : 1);
    Riddle& r = ph.open(p);
    for (int column = 1; column <= 2; ++column)
        r.activityHandler(column, {play::SetCell{column, riddles::correctEntry(p->riddleData.categoryes, 1, column).index}});
    r.updateObod();
    engine::testkit::tap(ph.host(), "cellBackground13");
    ph.host().advance(400);
    engine::testkit::tap(ph.host(), "solverNextStepButton");
    ph.host().advance(4000);
    return ph;
}

void throughTheMenu(screens::Context& ctx, const std::function<void(AppContext&)>& prepare = {}) {
    screens::bootGame(ctx, prepare);
    ctx.host.advance(2500);
    screens::tap(ctx, "menuConsoleButton");
}

const screens::ScreenRegistration consoleFunctional(
    "consoleFunctional", "the console menu, step logging switched on", [](screens::Context& ctx) {
        throughTheMenu(ctx);
        screens::tap(ctx, "consoleStepsSwitch");
    });

const screens::ScreenRegistration consoleSolverRiddleSettings(
    "consoleSolverRiddleSettings", "the solver settings with the master switch on", [](screens::Context& ctx) {
        throughTheMenu(ctx, [](AppContext& app) {
            app.settings.update([](engine::Json& r) {
                r["checkAllHintsAndUpdateDisableValues"] = true;
                r["sortMasTwoSolver"] = true;
                r["delaySolverBlinkCell"] = 400;
                r.erase("delaySolverLoad");
            });
        });
        screens::tap(ctx, "consoleSolverButton");
    });

const screens::ScreenRegistration riddleSolver(
    "riddleSolver", "the play screen with the solver's buttons and the recorder's squares, part-way through a run",
    [](screens::Context& ctx) { solverRun(ctx); });

const screens::ScreenRegistration consoleSaveRiddleSolvingSteps(
    "consoleSaveRiddleSolvingSteps", "the solving-steps overlay over the play screen", [](screens::Context& ctx) {
        harness::Game& ph = solverRun(ctx);
        engine::testkit::tap(ph.host(), "solvingStepsEditButton");
        ph.host().advance(400);
    });

}  // namespace
