// The play screen's reaction to one change in the headless backend: the
// chooser hands a value back; the screen stores it, writes the automatic save,
// adds an undo step, evaluates every hint, runs the solved test, rewrites the
// time record, and the next frame is drawn. File writes are included. The
// undo history is kept between 1 and 60 steps (a player's game), since every
// step reads and writes the whole history file.
#include "PlayHost.hpp"

#include "lib/riddles/Items.hpp"

#include <engine/log.hpp>

#include <benchmark/benchmark.h>

namespace {

void BM_PlayOneChange(benchmark::State& state) {
    engine::log::setStderr(false);
    fixtures::PlayHost ph;
    auto params = ph.thematic(1);
    const riddles::RiddleRecord record = params->riddleData;
    Riddle* r = &ph.open(params);
    ph.host().renderFrame();
    int n = 0;
    for (auto _ : state) {
        if (r->steps().thisStep() >= 60) {
            state.PauseTiming();
            r->dialogOkBackHandler("cleans");
            ph.host().advance(20);
            r = &ph.riddle();
            ph.host().renderFrame();
            state.ResumeTiming();
        }
        // Cell n of row 1..4 gets its correct value or is emptied again, so the
        // board never becomes solved.
        const int id = n % 20 + 1;
        const int row = (id - 1) / 5 + 1, column = (id - 1) % 5 + 1;
        RiddleCell& cell = *r->comboBoxs[static_cast<std::size_t>(id - 1)];
        const int index = cell.activityCategory == 1 ? riddles::correctEntry(record.categoryes, row, column).index : 1;
        // What the chooser does on a release, then its hand-back.
        r->board.mas_index[static_cast<std::size_t>(id - 1)] = index;
        cell.activityCategory = index;
        cell.position = cell.categoryes[static_cast<std::size_t>(index - 1)].position;
        cell.Txt->setText(cell.categoryes[static_cast<std::size_t>(index - 1)].nameShort);
        r->disableValueListUpdate(cell, true, true);
        r->sceneActivityHandler(cell);
        ph.host().flush();
        benchmark::DoNotOptimize(ph.host().renderFrame());
        ++n;
    }
}
BENCHMARK(BM_PlayOneChange)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
