// The game booted for a play screen, with the console's solver loaded
// through a loader the test keeps, so that it can read the solver's state
// while the play screen runs it.
#pragma once

#include "support/Harness.hpp"

#include "excludeFiles/apk/lib/solver.hpp"

#include <memory>

namespace harness {

struct SolverRig {
    Game ph;
    std::shared_ptr<console::SolverLoader> loader;

    // `keys`: settings record keys written before the solver is first loaded.
    explicit SolverRig(const engine::Json& keys = engine::Json::object()) {
        ph.boot();
        ph.setSettings(engine::Json{{"checkAllHintsAndUpdateDisableValues", true}});
        ph.setSettings(keys);
        loader = std::make_shared<console::SolverLoader>(ph.app());
        RiddleHooks hooks;
        hooks.makeSolver = console::solverFactory(loader);
        hooks.solvingSteps = &ph.app().riddleSolvingSteps;
        ph.setRiddleHooks(hooks);
    }

    console::Solver& solver() { return *loader->solver(); }

    // Advances the clock until the board is solved or the solver has
    // stopped, `limitMs` at most; true when solved.
    bool playOut(std::int64_t limitMs = 600000) {
        for (std::int64_t t = 0; t < limitMs; t += 500) {
            ph.host().advance(500);
            if (ph.riddle().correctResult()) return true;
            if (!solver().stopped().empty()) return false;
        }
        return ph.riddle().correctResult();
    }
};

// Every delay 0: the solver plays as fast as its fixed waits allow.
inline engine::Json noDelays() {
    return engine::Json{{"delaySolverSave", 0}, {"delaySolverLoad", 0}, {"delaySolverBlinkCell", 0}};
}

}  // namespace harness
