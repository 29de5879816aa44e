// The play screen's reaction to one change in the headless backend: the
// chooser hands a value back; the session applies it, evaluates every hint
// and runs the solved test; the screen writes the automatic save, the undo
// history and the time record, and the next frame is drawn. File writes are
// included: the documents folder is a fresh folder in the system's temporary
// folder ($TMPDIR), and every write is flushed to its disk. The undo history
// is kept between 1 and 60 steps (a player's game), or at 1,000 steps for the
// long game, since every change writes the whole history file. Last, the
// session alone: a move and its marks, without files or frames.
#include "support/Harness.hpp"

#include "lib/play/session.hpp"
#include "lib/riddles/Items.hpp"

#include <engine/log.hpp>

#include <benchmark/benchmark.h>

namespace {

// One change as the chooser hands it back, with the history kept to 60 steps.
struct ChangeLoop {
    harness::BootedGame ph{harness::Setup{.captureLog = false}};
    play::PlayParamsRef params = ph.thematic(1);
    Riddle* r = &ph.open(params);
    int n = 0;

    ChangeLoop() { ph.host().drawFrame(); }

    // Outside the timing: a restart once the history holds 60 steps.
    void keepHistoryShort(benchmark::State& state) {
        if (r->session().history().thisStep() < 60) return;
        state.PauseTiming();
        r->dialogOkBackHandler("cleans");
        ph.host().advance(20);
        ph.host().drawFrame();
        state.ResumeTiming();
    }

    // Cell n of rows 1..4 gets its correct value or is emptied again, so the
    // board never becomes solved.
    std::vector<play::Move> nextMove() {
        const int id = n++ % 20 + 1;
        const int row = (id - 1) / 5 + 1, column = (id - 1) % 5 + 1;
        const int index =
            r->session().cell(id) == 1 ? riddles::correctEntry(params->riddleData.categoryes, row, column).index : 1;
        return {play::SetCell{id, index}};
    }

    // What the chooser hands back on a release.
    void change() {
        const std::vector<play::Move> moves = nextMove();
        r->activityHandler(std::get<play::SetCell>(moves.front()).cell, moves);
        ph.host().flush();
    }
};

// The whole reaction: the change, its files, and the next frame. A player's
// changes lie seconds apart, so the clock moves on a second between them
// (outside the timing) and every check rewrites the time record too.
void wholeChange(ChangeLoop& loop, benchmark::State& state) {
    state.PauseTiming();
    loop.ph.host().advance(1000);
    state.ResumeTiming();
    loop.change();
    loop.ph.host().drawFrame();
}

void BM_PlayOneChange(benchmark::State& state) {
    engine::log::setStderr(false);
    ChangeLoop loop;
    for (auto _ : state) {
        loop.keepHistoryShort(state);
        wholeChange(loop, state);
    }
    const auto& stats = loop.ph.host().runtime().display().lastFrameStats();
    state.counters["textsRasterised"] = stats.textsRasterised;
    state.counters["texturesUploaded"] = stats.texturesUploaded;
    state.counters["objects"] = stats.objects;
}
BENCHMARK(BM_PlayOneChange)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same whole reaction in a long game: 1,000 steps of undo history stand
// before every change (an undo outside the timing, and its frame, drop the
// newest step, so the length stays).
void BM_PlayOneChangeLongHistory(benchmark::State& state) {
    engine::log::setStderr(false);
    ChangeLoop loop;
    while (loop.r->session().history().thisStep() < 1000) loop.r->apply(loop.nextMove());
    for (auto _ : state) {
        state.PauseTiming();
        loop.r->apply(play::Undo{});
        loop.ph.host().drawFrame();  // the rebuilt board's first frame
        state.ResumeTiming();
        wholeChange(loop, state);
    }
    state.counters["steps"] = static_cast<double>(loop.r->session().history().steps().size());
}
BENCHMARK(BM_PlayOneChangeLongHistory)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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

// The session alone: one move applied and the marks computed, no files, no
// frame. A restart outside the timing keeps the history to 60 steps.
void BM_SessionOneMove(benchmark::State& state) {
    harness::Game ph(harness::Setup{.captureLog = false});
    ph.boot();
    const play::PlayParamsRef params = ph.thematic(1);
    play::Session session(params->riddleData, {});
    int n = 0;
    for (auto _ : state) {
        if (session.history().thisStep() >= 60) {
            state.PauseTiming();
            session.apply(play::Restart{});
            state.ResumeTiming();
        }
        const int id = n++ % 20 + 1;
        const int index = session.cell(id) == 1 ? session.tipIndex(id) : 1;
        benchmark::DoNotOptimize(session.apply(play::SetCell{id, index}));
    }
}
BENCHMARK(BM_SessionOneMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of the play screen with nothing changed: the headless renderer's share.
void BM_PlayUnchangedFrame(benchmark::State& state) {
    engine::log::setStderr(false);
    ChangeLoop loop;
    for (auto _ : state) loop.ph.host().drawFrame();
}
BENCHMARK(BM_PlayUnchangedFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
