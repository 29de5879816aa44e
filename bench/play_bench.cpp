// The play screen's reaction to one change in the headless backend: the
// chooser hands a value back; the screen stores it, writes the automatic save,
// adds an undo step, evaluates every hint, runs the solved test, rewrites the
// time record, and the next frame is drawn. File writes are included: the
// documents folder is a fresh folder in the system's temporary folder
// ($TMPDIR), and every write is flushed to its disk. The undo history is kept
// between 1 and 60 steps (a player's game), since every step reads and writes
// the whole history file.
#include "PlayHost.hpp"

#include "lib/riddles/Items.hpp"

#include <engine/log.hpp>

#include <benchmark/benchmark.h>

namespace {

// One change as the chooser hands it back, with the history kept to 60 steps.
struct ChangeLoop {
    fixtures::PlayHost ph;
    play::PlayParamsRef params = ph.thematic(1);
    Riddle* r = &ph.open(params);
    int n = 0;

    ChangeLoop() { ph.host().drawFrame(); }

    // Outside the timing: a restart once the history holds 60 steps.
    void keepHistoryShort(benchmark::State& state) {
        if (r->steps().thisStep() < 60) return;
        state.PauseTiming();
        r->dialogOkBackHandler("cleans");
        ph.host().advance(20);
        r = &ph.riddle();
        ph.host().drawFrame();
        state.ResumeTiming();
    }

    // Cell n of rows 1..4 gets its correct value or is emptied again, so the
    // board never becomes solved.
    void change() {
        const int id = n++ % 20 + 1;
        const int row = (id - 1) / 5 + 1, column = (id - 1) % 5 + 1;
        RiddleCell& cell = *r->comboBoxs[static_cast<std::size_t>(id - 1)];
        const int index =
            cell.activityCategory == 1 ? riddles::correctEntry(params->riddleData.categoryes, row, column).index : 1;
        // What the chooser does on a release, then its hand-back.
        r->board.mas_index[static_cast<std::size_t>(id - 1)] = index;
        cell.activityCategory = index;
        cell.position = cell.categoryes[static_cast<std::size_t>(index - 1)].position;
        cell.Txt->setText(cell.categoryes[static_cast<std::size_t>(index - 1)].nameShort);
        {
            // As the chooser's hand-back does: the saves of one move together.
            engine::Files::Batch saves(ph.host().files());
            r->disableValueListUpdate(cell, true, true);
            r->sceneActivityHandler(cell);
        }
        ph.host().flush();
    }
};

// The whole reaction: the change, its files, and the next frame. A player's
// changes lie seconds apart, so the clock moves on a second between them
// (outside the timing) and every check rewrites the time record too.
void BM_PlayOneChange(benchmark::State& state) {
    engine::log::setStderr(false);
    ChangeLoop loop;
    for (auto _ : state) {
        state.PauseTiming();
        loop.ph.host().advance(1000);
        state.ResumeTiming();
        loop.keepHistoryShort(state);
        loop.change();
        loop.ph.host().drawFrame();
    }
    const auto& stats = loop.ph.host().runtime().display().lastFrameStats();
    state.counters["textsRasterised"] = stats.textsRasterised;
    state.counters["texturesUploaded"] = stats.texturesUploaded;
    state.counters["objects"] = stats.objects;
}
BENCHMARK(BM_PlayOneChange)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same reaction to changes made within one second: the time record stays
// as stored and is not written again.
void BM_PlayOneChangeSameSecond(benchmark::State& state) {
    engine::log::setStderr(false);
    ChangeLoop loop;
    for (auto _ : state) {
        loop.keepHistoryShort(state);
        loop.change();
        loop.ph.host().drawFrame();
    }
}
BENCHMARK(BM_PlayOneChangeSameSecond)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The change and its files alone, without drawing.
void BM_PlayOneChangeWithoutFrame(benchmark::State& state) {
    engine::log::setStderr(false);
    ChangeLoop loop;
    for (auto _ : state) {
        loop.keepHistoryShort(state);
        loop.change();
    }
}
BENCHMARK(BM_PlayOneChangeWithoutFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of the play screen with nothing changed: the headless renderer's share.
void BM_PlayUnchangedFrame(benchmark::State& state) {
    engine::log::setStderr(false);
    ChangeLoop loop;
    for (auto _ : state) loop.ph.host().drawFrame();
}
BENCHMARK(BM_PlayUnchangedFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
