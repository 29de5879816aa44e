// Create on the generator screen of dynamic symbolic riddles, as a release of
// the button runs it in the headless backend: a new model from the app's
// generator, its conditions shuffled, the model file and the riddle list
// written (atomically, flushed to the disk of the documents folder, a fresh
// folder in $TMPDIR), and the table of riddles built anew. The list is
// emptied (outside the timing) once it holds 40 riddles, so the table stays
// a player's size. Then the same with the next frame drawn by the headless
// software renderer, and that renderer's frame of the unchanged screen, whose
// cost does not depend on Create.
#include "support/Harness.hpp"

#include "lib/dialogs/overlayParts.hpp"

#include <engine/log.hpp>
#include <engine/headless.hpp>

#include <benchmark/benchmark.h>

namespace {

struct GeneratorScreen {
    harness::BootedGame ph{harness::Setup{.pixelWidth = 1280, .pixelHeight = 720, .captureLog = false}};
    engine::Button* create = nullptr;
    int created = 0;

    GeneratorScreen() {
        engine::log::setStderr(false);
        gotoFreshScene(ph.rt().scenes(), "scenes.dynamicSymbolicsRiddles");
        ph.host().advance(100);
        ph.host().drawFrame();
        create = dynamic_cast<engine::Button*>(engine::testkit::find(ph.rt(), "dynamicCreateButton"));
    }
    ~GeneratorScreen() { engine::log::setStderr(true); }

    void keepListShort(benchmark::State& state, bool draw) {
        if (created < 40) return;
        state.PauseTiming();
        engine::testkit::tap(ph.host(), "dynamicDeleteButton");
        if (draw) ph.host().drawFrame();
        created = 0;
        state.ResumeTiming();
    }
    // What the release of the button runs.
    void release() {
        create->callbacks.onRelease({engine::TouchPhase::Ended, create, {create->x, create->y}});
        ++created;
    }
};

void CreateOnTheDynamicScreen(benchmark::State& state) {
    GeneratorScreen s;
    if (!s.create) return state.SkipWithError("the generator screen has no Create button");
    for (auto _ : state) {
        s.keepListShort(state, false);
        s.release();
    }
}
BENCHMARK(CreateOnTheDynamicScreen)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void CreateAndTheSoftwareFrame(benchmark::State& state) {
    GeneratorScreen s;
    if (!s.create) return state.SkipWithError("the generator screen has no Create button");
    for (auto _ : state) {
        s.keepListShort(state, true);
        s.release();
        s.ph.host().drawFrame();
    }
    state.counters["textsRasterised"] = s.ph.rt().display().lastFrameStats().textsRasterised;
}
BENCHMARK(CreateAndTheSoftwareFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void UnchangedSoftwareFrame(benchmark::State& state) {
    GeneratorScreen s;
    for (int i = 0; i < 6; ++i) s.release();
    s.ph.host().drawFrame();
    for (auto _ : state) s.ph.host().drawFrame();
}
BENCHMARK(UnchangedSoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
