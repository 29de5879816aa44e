// The console's automatic solver. One candidate pass over a board half
// filled with its correct values (rows 1 to 3 and two cells of row 4), as the
// play screen runs it after every check: the combinations are built once
// beforehand, as the solver's init does. Then a whole run of the solver on
// the play screen, headless, from the empty board of riddle 1 to its
// solution with every delay 0: the time of the program's own work, the
// virtual clock making every wait instant (the saves overlay, the undo
// history and the automatic save write their files into a fresh documents
// folder in $TMPDIR).
#include "support/SolverRig.hpp"

#include "excludeFiles/apk/lib/solverCombinations.hpp"
#include "lib/play/gridCells.hpp"
#include "lib/riddles/Items.hpp"

#include <engine/log.hpp>

#include <benchmark/benchmark.h>

namespace {

void BM_SolverOnePass(benchmark::State& state) {
    harness::Game ph(harness::Setup{.captureLog = false});
    ph.boot();
    play::PlayParamsRef params = ph.thematic(1);
    const riddles::RiddleRecord& record = params->riddleData;
    const auto& conditions = record.riddle_model.conditions;
    const console::Combinations combs = console::buildCombs(conditions);
    console::PassBoard board;
    board.cells.fill(1);
    for (int row = 1; row <= 5; ++row) {
        const auto chooser = play::chooserList(record.categoryes, row);
        for (std::size_t k = 0; k < chooser.size(); ++k) board.positions[static_cast<std::size_t>(row - 1)][k] = chooser[k].position;
    }
    for (int id = 1; id <= 17; ++id) {
        const int row = (id - 1) / 5 + 1, column = (id - 1) % 5 + 1;
        board.cells[static_cast<std::size_t>(id - 1)] = riddles::correctEntry(record.categoryes, row, column).index;
    }
    std::vector<play::DisableFlags> flags(25, play::DisableFlags{});
    console::CandidateLists lists;
    for (auto _ : state) {
        console::checkAllHintsAndUpdateDisableValuesToCombinations(combs, conditions, board, flags, lists);
        benchmark::DoNotOptimize(flags.data());
        benchmark::DoNotOptimize(lists.masOne.data());
    }
}
BENCHMARK(BM_SolverOnePass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SolverWholeRun(benchmark::State& state) {
    engine::Json keys = harness::noDelays();
    keys["solverAutoNextStepOnShow"] = true;
    harness::SolverRig rig(keys);
    for (auto _ : state) {
        rig.ph.open(rig.ph.thematic(1));
        if (!rig.playOut()) state.SkipWithError("the solver did not solve riddle 1");
        // Outside the timing: the riddle starts from an empty board again.
        state.PauseTiming();
        rig.ph.riddle().dialogOkBackHandler("cleans");
        rig.ph.host().advance(50);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SolverWholeRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // The solver's and the screens' log lines would drown the figures.
    engine::log::setStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
