// The automatic solver on the play screen, headless on the virtual clock.
#include "SolverRig.hpp"

#include "lib/riddles/Items.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Json;
using fixtures::SolverRig;

// Plays every English riddle from an empty board to its solution; gives the
// number of riddles in which a guess failed and its save was loaded again.
int solveEveryEnglishRiddle(bool shortResult) {
    Json keys = fixtures::noDelays();
    keys["solverAutoNextStepOnShow"] = true;
    keys["showShortCorrectResult"] = shortResult;
    SolverRig rig(keys);
    int reloaded = 0;
    for (int number = 1; number <= 331; ++number) {
        SCOPED_TRACE(number);
        rig.ph.open(rig.ph.thematic(number));
        const bool solved = rig.playOut();
        EXPECT_TRUE(solved) << rig.solver().stopped() << " status " << rig.solver().status();
        if (!solved) break;
        const auto& records = rig.solver().save();
        if (std::any_of(records.begin(), records.end(), [](const console::BranchRecord& r) { return r.loaded; }))
            ++reloaded;
    }
    return reloaded;
}

TEST(Solver, SolvesEveryEnglishRiddleTryingTheCorrectValueFirst) {
    // Each guessed cell still holds its correct value among its two: no load.
    EXPECT_EQ(solveEveryEnglishRiddle(true), 0);
}

TEST(Solver, SolvesEveryEnglishRiddleTryingAWrongValueFirst) {
    EXPECT_GT(solveEveryEnglishRiddle(false), 0);
}

}  // namespace
