// Frames of the engine gallery in the headless backend: the first frame lays
// out and rasterises every text and shape; an unchanged frame after it reuses
// them all and should cost a small fraction of the first; the window's loop
// finds it unchanged for less still and draws nothing.
#include <engine/headless.hpp>
#include <engine/log.hpp>

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<engine::HeadlessHost> galleryHost() {
    engine::log::setStderr(false);
    engine::HeadlessOptions o;
    o.pixelWidth = 540;
    o.pixelHeight = 960;
    auto host = std::make_unique<engine::HeadlessHost>(o);
    engine::registerGalleryScene(host->runtime());
    host->runtime().scenes().gotoScene("gallery");
    host->advance(50);
    return host;
}

// Each iteration builds the gallery afresh and draws its first frame.
void BM_GalleryFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = galleryHost();
        state.ResumeTiming();
        host->drawFrame();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GalleryFirstFrame)->Unit(benchmark::kMillisecond);

// Each iteration draws the same, unchanged gallery again.
void BM_GalleryUnchangedFrame(benchmark::State& state) {
    auto host = galleryHost();
    host->drawFrame();
    for (auto _ : state) host->drawFrame();
    state.counters["textsRasterised"] = host->runtime().display().lastFrameStats().textsRasterised;
}
BENCHMARK(BM_GalleryUnchangedFrame)->Unit(benchmark::kMillisecond);

// Each iteration is a frame of the window's loop over the unchanged gallery:
// it finds the picture unchanged and draws nothing.
void BM_GalleryUnchangedFrameSkipped(benchmark::State& state) {
    auto host = galleryHost();
    host->runFrameLoop(0);
    for (auto _ : state) {
        if (host->runtime().frameChanged()) state.SkipWithError("the unchanged gallery counts as changed");
    }
}
BENCHMARK(BM_GalleryUnchangedFrameSkipped)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
